"""Traffic cars: a sedan, a hatchback and a taxi, with the parts of the player vehicles. Like them
the bodies carry no wheels: put wheel_car at each `Wheel_*` marker and turn it as the car moves."""

from geometry import box, extrude
from vehicle_parts import (bumper, door_seams, grille, lamps, mirrors, number_plates, side_glass, side_profile,
                           slanted_glass, wheel_markers)
from model import with_stand_ins
from vehicles import paint, vehicle
import palette
import wheels

WHEEL = "wheel_car"
TRACK = 1.56  # between the wheel centres across the car


class Shape:
    """The numbers that make one car body: length, wheelbase, roof line and glass."""

    def __init__(self, half_length, axle, sill_top, cabin, windshield, rear_glass, side_window):
        self.half_length = half_length
        self.axle = axle
        self.sill_top = sill_top  # (z, y) points of the bonnet and boot line, front to back
        self.cabin = cabin  # greenhouse outline (z, y)
        self.windshield = windshield
        self.rear_glass = rear_glass
        self.side_window = side_window


SEDAN = Shape(2.25, 1.4, [(2.25, 0.65), (2.1, 0.8), (0.9, 0.88), (-1.9, 0.9), (-2.25, 0.82)],
              [(-1.45, 0.86), (0.85, 0.86), (0.25, 1.38), (-1.0, 1.4)],
              ((0.82, 0.9), (0.28, 1.34)), ((-1.42, 0.9), (-1.02, 1.36)),
              [(0.72, 0.9), (0.27, 1.32), (-0.98, 1.34), (-1.3, 0.9)])
HATCHBACK = Shape(1.95, 1.25, [(1.95, 0.62), (1.8, 0.8), (0.9, 0.88), (-1.95, 0.9)],
                  [(-1.9, 0.86), (0.85, 0.86), (0.2, 1.42), (-1.8, 1.45)],
                  ((0.82, 0.9), (0.23, 1.38)), ((-1.9, 0.95), (-1.81, 1.4)),
                  [(0.72, 0.9), (0.22, 1.36), (-1.7, 1.4), (-1.78, 0.9)])


def car(d, name, description, colour, shape, taxi=False):
    model, body, cab, glass, lights = vehicle(name, description)
    radius, half = wheels.radius(WHEEL), shape.half_length
    arches = [(z, radius, radius + 0.06) for z in (shape.axle, -shape.axle)]
    body.add(paint(colour),
             extrude(side_profile(d, -half, half, 0.3, shape.sill_top, arches), 1.8, bevel=d.bevel(0.03)),
             extrude(shape.cabin, 1.6, bevel=d.bevel(0.05)))
    cab.add(palette.PLASTIC, bumper(d, 1.82, 0.38, half, 0.18, 0.16), bumper(d, 1.82, 0.4, -half, 0.18, 0.16))
    if d.level < 2:
        cab.add(palette.PLASTIC, *mirrors(d, 0.8, 0.98, shape.windshield[0][0] - 0.1, 0.07),
                *grille(0.9, 0.12, 0.55, half + 0.005, bars=2))
    if d.level < 2:
        cab.add(palette.PLASTIC, *door_seams(d, 0.9, shape.windshield[0][0] - 0.05, -0.25, 0.36, 0.86),
                *door_seams(d, 0.9, -0.3, -shape.axle + radius + 0.1, 0.36, 0.86))
    number_plates(d, cab, (0.38, half + 0.08), (0.4, -half - 0.08), width=0.46, height=0.11)
    glass.add(palette.GLASS, slanted_glass(*shape.windshield, 0.72, 1), slanted_glass(*shape.rear_glass, 0.68, -1),
              *side_glass(shape.side_window, 0.8))
    lights.add(palette.HEADLIGHT, *lamps(d, 0.9, 0.62, half - 0.02, (0.3, 0.1, 0.04)))
    lights.add(palette.TAILLIGHT, *lamps(d, 0.9, 0.72, -half + 0.02, (0.3, 0.1, 0.04)))
    if taxi:
        lights.add(palette.LAMP_LIGHT, box((0.5, 0.16, 0.2), (0.0, 1.48, -0.35)))
        cab.add(palette.PLASTIC, *[box((1.82, 0.08, 0.3), (0.0, 0.75, z)) for z in (0.3, -0.3)])
    wheel_markers(model, [("F", shape.axle, TRACK, WHEEL), ("R", -shape.axle, TRACK, WHEEL)])
    model.mark("Horn", (0.0, 0.6, half), "front of the car, for the horn's sound")
    return model


def models():
    return [with_stand_ins(car, "car_sedan", "traffic sedan, blue-grey", "5b7fa8", SEDAN),
            with_stand_ins(car, "car_hatchback", "traffic hatchback, cherry red", "c23b4a", HATCHBACK),
            with_stand_ins(car, "car_taxi", "traffic taxi, yellow with a roof sign", "f2c230", SEDAN, True)]
