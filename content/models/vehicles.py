"""The six player vehicles and the semi-trailer, bodies without wheels (wheels are their own models).

Each vehicle has the parts "Body" (painted shell, material "Paint"), "Cab" (bumpers, trim, the
driver's area), "Windows" (glass) and "Lights" (emissive head and tail lights), plus markers for
its wheel centres, the coupling point "Joint_01" and its camera spots.
"""

from geometry import box, cylinder, extrude, merge
from model import Material, Model, with_stand_ins
from vehicle_parts import (bumper, door_seams, fender, grille, lamps, mirrors, number_plates, pair, side_glass,
                           side_profile, slanted_glass, wheel_markers)
import palette
import texture
import wheels


def paint(hex_colour, pattern=None):
    return Material("Paint", hex_colour, roughness=0.35, metallic=0.2, texture=pattern)


def vehicle(name, description, extra_parts=()):
    """A model with the parts every vehicle has, returned as (model, body, cab, glass, lights, ...)."""
    model = Model(name, description)
    return (model, *(model.part(n) for n in ("Body", "Cab", "Windows", "Lights", *extra_parts)))


def attachments(model, axles, joint, joint_note, length, height):
    """Wheel centres, the coupling point and the camera spots; returns the finished model."""
    wheel_markers(model, axles)
    model.mark("Joint_01", joint, joint_note)
    model.mark("Camera_Follow", (0.0, height + 2.5, -length / 2.0 - 6.0), "behind and above, looking forward")
    model.mark("Camera_Driver", (-0.45, height * 0.8, length * 0.12), "driver's eye point (left-hand drive)")
    return model


def truck(d):
    """Heavy tractor unit: long bonnet, sleeper cab with roof fairing, twin exhaust stacks, fifth wheel."""
    model, body, cab, glass, lights = vehicle("truck", "heavy tractor truck, red, bonnet cab with sleeper fairing")
    red = paint("c8281e")
    body.add(red, extrude([(-0.45, 0.95), (1.1, 0.95), (1.1, 1.95), (0.85, 2.95), (0.7, 3.05), (-0.45, 3.05)],
                          2.4, bevel=d.bevel(0.06)))
    body.add(red, extrude([(-0.45, 3.0), (0.55, 3.0), (0.0, 3.55), (-0.45, 3.6)], 2.3, bevel=d.bevel(0.05)))
    body.add(red, extrude([(1.05, 1.0), (3.05, 1.0), (3.1, 1.65), (2.85, 1.8), (1.05, 1.95)], 1.9, bevel=d.bevel(0.08)))
    wing = extrude(side_profile(d, 1.25, 3.1, 0.85, [(3.1, 1.15), (2.75, 1.3), (1.6, 1.32), (1.25, 1.15)],
                                [(2.15, 0.52, 0.62)]), 0.36, bevel=d.bevel(0.03))
    body.add(red, wing.at(1.0, 0.0, 0.0), wing.at(-1.0, 0.0, 0.0))
    cab.add(palette.CHASSIS, box((1.0, 0.28, 6.2), (0.0, 0.78, -0.15)),
            cylinder(0.55, 0.1, d.pick(24, 12, 8), "y").at(0.0, 1.12, FIFTH_WHEEL))
    cab.add(palette.CHROME, box((1.3, 0.55, 0.05), (0.0, 1.35, 3.11)), bumper(d, 2.5, 0.72, 3.18, 0.3),
            *[cylinder(0.09, 2.5, d.pick(12, 6, 4), "y").at(x, 2.45, -0.58) for x in (1.05, -1.05)],
            *[cylinder(0.3, 1.1, d.pick(16, 8, 6), "z", bevel=d.bevel(0.03)).at(x, 0.78, 0.2) for x in (0.95, -0.95)])
    cab.add(palette.PLASTIC, *[fender(d, x, (-1.35, -2.65), 0.52, 0.6) for x in (0.94, -0.94)],
            box((2.3, 0.16, 0.12), (0.0, 0.86, -3.2)))
    if d.level < 2:
        cab.add(palette.PLASTIC, *grille(1.2, 0.5, 1.35, 3.15, bars=6), *mirrors(d, 1.15, 2.45, 0.85, 0.07))
    if d.level < 2:
        cab.add(palette.PLASTIC, *door_seams(d, 1.2, 0.95, -0.15, 1.0, 1.95))
    number_plates(d, cab, (0.72, 3.29), (0.62, -3.2))
    if d.full:
        cab.add(palette.CHROME, *[box((0.05, 1.1, 0.05), (x, 2.1, -0.5)) for x in (0.95, -0.95)])
        cab.add(palette.PLASTIC, *[box((2.3, 0.02, 0.01), (0.0, y, -0.455)) for y in (1.55, 2.35)])
    if d.level < 2:
        cab.add(palette.PLASTIC, *[box((0.6, 0.28, 0.02), (x, 0.64, -3.34)) for x in (0.94, -0.94)])
    if d.full:
        body.add(red, air_line(0.25))
        cab.add(palette.PLASTIC, air_line(-0.25))
    glass.add(palette.GLASS, slanted_glass((1.1, 2.02), (0.86, 2.88), 1.1, 1),
              *side_glass([(0.95, 1.98), (0.76, 2.82), (-0.15, 2.82), (-0.15, 1.98)], 1.2))
    lights.add(palette.HEADLIGHT, *pair(d, (0.3, 0.16, 0.06), 0.98, 1.12, 3.1))
    lights.add(palette.TAILLIGHT, *lamps(d, 1.15, 0.86, -3.27, (0.26, 0.12, 0.04)))
    if d.level < 2:
        lights.add(palette.INDICATOR, *[d.rounded_box((0.12, 0.07, 0.07), 0.02, (x * 0.3, 3.05, 0.72))
                                        for x in (-2, -1, 0, 1, 2)])
    axles = [("F", 2.15, 2.05, "wheel_truck"), ("M", -1.35, 1.88, "wheel_truck_dual"),
             ("R", -2.65, 1.88, "wheel_truck_dual")]
    return attachments(model, axles, (0.0, 1.2, FIFTH_WHEEL),
                       "fifth-wheel coupling point, where the trailer's kingpin sits", 6.4, 3.6)


def air_line(x):
    """A trailer brake hose: from the back of the cab down and back to the fifth wheel's front."""
    hose = cylinder(0.025, 0.7, 8, "y").rotated("x", -40.0).at(x, 1.75, -0.72)
    drop = cylinder(0.025, 0.4, 8, "y").at(x, 2.2, -0.5)
    return merge(drop, hose)


BED_LINER = Material("BedLiner", "5a5d62", roughness=0.8, texture=texture.CORRUGATED)


# The fifth wheel sits far enough behind the cab that the trailer's front corners, which swing
# sqrt(KINGPIN_SETBACK^2 + 1.25^2) = 1.6 m about the kingpin, clear the cab at any angle.
FIFTH_WHEEL = -2.1
KINGPIN_SETBACK = 1.0  # from the trailer's front wall


def pickup(d):
    """Light tow truck: two-door pickup cab, short bed with a tow boom, wheel-lift and a roof beacon bar."""
    model, body, cab, glass, lights = vehicle("pickup", "light tow truck, orange, pickup cab with tow boom")
    orange = paint("e8891c")
    body.add(orange, extrude(side_profile(d, -2.65, 2.65, 0.42, [(2.65, 0.85), (2.5, 1.05), (1.0, 1.12), (-2.65, 1.12)],
                                          [(1.7, 0.4, 0.48), (-1.55, 0.4, 0.48)]), 2.0, bevel=d.bevel(0.05)),
             extrude([(-0.55, 1.1), (0.95, 1.1), (0.36, 1.78), (-0.5, 1.8)], 1.86, bevel=d.bevel(0.05)),
             *[box((0.08, 0.3, 2.05), (x, 1.26, -1.62)) for x in (0.96, -0.96)],
             box((2.0, 0.3, 0.08), (0.0, 1.26, -2.61)))
    cab.add(BED_LINER, box((1.82, 0.02, 2.0), (0.0, 1.13, -1.6)))
    cab.add(palette.PLASTIC, box((1.2, 0.22, 0.04), (0.0, 0.8, 2.66)))
    cab.add(palette.CHROME, bumper(d, 2.0, 0.52, 2.7), bumper(d, 1.9, 0.52, -2.7, 0.18))
    if d.level < 2:
        cab.add(palette.CHROME, *grille(1.1, 0.2, 0.8, 2.69, bars=3))
        cab.add(palette.PLASTIC, *mirrors(d, 0.93, 1.3, 0.75, 0.04))
    if d.level < 2:
        cab.add(palette.PLASTIC, *door_seams(d, 1.0, 0.8, -0.42, 0.5, 1.1))
    number_plates(d, cab, (0.52, 2.81), (0.52, -2.79))
    if d.full:
        cab.add(palette.PLASTIC, box((0.3, 0.06, 0.02), (0.0, 1.3, -2.655)),
                *[box((1.7, 0.02, 0.01), (0.0, y, -2.655)) for y in (1.15, 1.37)])
    cab.add(palette.STEEL, *[box((0.1, 0.8, 0.1), (x, 1.55, -0.95)) for x in (0.45, -0.45)],
            box((1.0, 0.1, 0.1), (0.0, 1.95, -0.95)),
            box((0.16, 0.16, 2.1), (0.0, 0.0, 0.0)).rotated("x", -22.0).at(0.0, 1.6, -1.9),
            box((1.4, 0.1, 0.12), (0.0, 0.5, -2.98)), box((0.14, 0.1, 0.5), (0.0, 0.5, -2.75)))
    if d.level < 2:
        cab.add(palette.CHASSIS, cylinder(0.02, 0.55, 6 if d.full else 3, "y").at(0.0, 1.0, -2.85),
                box((0.12, 0.12, 0.05), (0.0, 0.7, -2.85)))
    glass.add(palette.GLASS, slanted_glass((0.92, 1.15), (0.39, 1.74), 0.85, 1),
              slanted_glass((-0.55, 1.18), (-0.5, 1.74), 0.78, -1),
              *side_glass([(0.8, 1.17), (0.37, 1.7), (-0.42, 1.7), (-0.42, 1.17)], 0.93))
    lights.add(palette.HEADLIGHT, *lamps(d, 1.0, 0.8, 2.65, (0.3, 0.14, 0.04)))
    lights.add(palette.TAILLIGHT, *lamps(d, 1.0, 0.95, -2.66, (0.1, 0.25, 0.04)))
    lights.add(palette.INDICATOR, d.rounded_box((1.1, 0.1, 0.22), 0.03, (0.0, 1.85, -0.1)))
    return attachments(model, [("F", 1.7, 1.72, "wheel_light"), ("R", -1.55, 1.72, "wheel_light")],
                       (0.0, 0.55, -3.0), "tow hitch on the wheel-lift bar", 5.4, 1.9)


def flatbed(d):
    """Cab-over flatbed lorry: flat cab front, headboard rack, wooden deck on a steel frame."""
    model, body, cab, glass, lights = vehicle("flatbed", "flatbed lorry, green cab-over with wooden deck")
    green = paint("2f8f4e")
    body.add(green, extrude(side_profile(d, 1.65, 3.55, 0.75, [(3.55, 1.9), (3.42, 2.95), (3.22, 3.05), (1.65, 3.05)],
                                         [(2.55, 0.52, 0.62)]), 2.35, bevel=d.bevel(0.07)))
    cab.add(palette.CHASSIS, box((0.95, 0.26, 6.8), (0.0, 0.8, -0.1)), box((2.4, 0.18, 5.1), (0.0, 1.2, -1.05)),
            *[fender(d, x, (-1.6,), 0.52, 0.6) for x in (0.94, -0.94)])
    cab.add(palette.WOOD, box((2.3, 0.05, 5.0), (0.0, 1.31, -1.05)))
    cab.add(palette.STEEL, *[box((0.1, 1.5, 0.1), (x, 2.05, 1.5)) for x in (1.1, 0.0, -1.1)],
            *[box((2.3, 0.08, 0.08), (0.0, 1.6 + 0.42 * k, 1.5)) for k in range(4)])
    if d.full:
        cab.add(palette.STEEL, *[box((0.06, 0.22, 0.06), (x, 1.45, z)) for x in (1.18, -1.18)
                                 for z in (-3.4, -2.2, -1.0, 0.2)])
    cab.add(palette.PLASTIC, bumper(d, 2.4, 0.88, 3.6, 0.3), box((1.6, 0.5, 0.03), (0.0, 1.55, 3.56)))
    if d.level < 2:
        cab.add(palette.PLASTIC, *mirrors(d, 1.175, 2.45, 3.2, 0.07))
    if d.level < 2:
        cab.add(palette.PLASTIC, *door_seams(d, 1.175, 3.3, 2.3, 0.8, 1.95))
    if d.level < 2:
        cab.add(palette.STEEL, *grille(1.5, 0.44, 1.55, 3.585, bars=5))
    number_plates(d, cab, (0.88, 3.71), (0.95, -3.55))
    glass.add(palette.GLASS, slanted_glass((3.56, 1.97), (3.43, 2.88), 1.05, 1),
              *side_glass([(3.32, 1.97), (3.22, 2.86), (2.3, 2.86), (2.3, 1.97)], 1.175))
    lights.add(palette.HEADLIGHT, *lamps(d, 1.2, 0.95, 3.68, (0.3, 0.14, 0.05)))
    lights.add(palette.TAILLIGHT, *lamps(d, 1.2, 1.1, -3.62, (0.28, 0.12, 0.04)))
    if d.level < 2:
        lights.add(palette.INDICATOR, *[d.rounded_box((0.12, 0.07, 0.07), 0.02, (x * 0.35, 3.1, 3.15))
                                        for x in (-1, 0, 1)])
    model.mark("Deck", (0.0, 1.34, -1.05), "top of the load deck, 2.3 x 5.0 m")
    return attachments(model, [("F", 2.55, 2.0, "wheel_truck"), ("R", -1.6, 1.84, "wheel_truck_dual")],
                       (0.0, 0.8, -3.7), "tow hitch under the deck's rear edge", 7.2, 3.1)


def offroad(d):
    """Short-wheelbase 4x4: boxy shell, roof rack, bull bar, snorkel and a spare wheel on the tailgate."""
    model, body, cab, glass, lights = vehicle("offroad", "4x4 off-roader, sand, boxy with roof rack and spare wheel")
    sand = paint("c9a85c")
    body.add(sand, extrude(side_profile(d, -2.2, 2.25, 0.62, [(2.25, 1.1), (2.15, 1.3), (0.9, 1.38), (-2.2, 1.38)],
                                        [(1.4, 0.46, 0.56), (-1.4, 0.46, 0.56)]), 1.96, bevel=d.bevel(0.06)),
             extrude([(-2.2, 1.36), (0.95, 1.36), (0.56, 2.0), (-2.15, 2.02)], 1.86, bevel=d.bevel(0.06)))
    cab.add(palette.PLASTIC, *[box((0.1, 0.12, 1.7), (x, 0.68, 0.0)) for x in (1.0, -1.0)],
            bumper(d, 2.0, 0.68, 2.3, 0.24), bumper(d, 2.0, 0.68, -2.26, 0.2),
            cylinder(0.06, 1.1, d.pick(10, 5, 4), "y").at(0.98, 1.62, 0.72), box((0.9, 0.3, 0.03), (0.0, 1.05, 2.26)))
    if d.level < 2:
        cab.add(palette.PLASTIC, *mirrors(d, 0.93, 1.62, 0.8, 0.09))
    if d.level < 2:
        cab.add(palette.PLASTIC, *door_seams(d, 0.98, 0.85, -0.36, 0.66, 1.35),
                *door_seams(d, 0.98, -0.42, -1.6, 0.66, 1.35))
    if d.level < 2:
        cab.add(palette.STEEL, *grille(0.84, 0.26, 1.05, 2.285, bars=4))
    number_plates(d, cab, (0.68, 2.41), (0.68, -2.37))
    cab.add(palette.STEEL, *[box((0.06, 0.08, 2.3), (x, 2.12, -0.75)) for x in (0.8, -0.8)],
            *[box((1.66, 0.06, 0.06), (0.0, 2.12, z)) for z in (0.35, -0.4, -1.15, -1.85)],
            *[cylinder(0.045, 0.75, d.pick(10, 5, 4), "y").at(x, 1.05, 2.42) for x in (0.55, -0.55)],
            cylinder(0.045, 1.2, d.pick(10, 5, 4), "x").at(0.0, 1.38, 2.42))
    for material, geometry in wheels.pieces("wheel_offroad", d):
        cab.add(material, geometry.rotated("y", 90.0).at(0.0, 1.12, -2.42))
    glass.add(palette.GLASS, slanted_glass((0.92, 1.42), (0.59, 1.94), 0.82, 1),
              slanted_glass((-2.2, 1.5), (-2.16, 1.92), 0.45, -1),
              *side_glass([(0.85, 1.42), (0.58, 1.92), (-0.3, 1.92), (-0.3, 1.42)], 0.93),
              *side_glass([(-0.42, 1.42), (-0.42, 1.92), (-2.05, 1.92), (-2.05, 1.42)], 0.93))
    lights.add(palette.HEADLIGHT, *[cylinder(0.12, 0.04, d.pick(16, 8, 6), "z").at(x, 1.08, 2.26)
                                    for x in (0.68, -0.68)])
    lights.add(palette.TAILLIGHT, *lamps(d, 0.98, 1.1, -2.22, (0.1, 0.22, 0.04)))
    return attachments(model, [("F", 1.4, 1.7, "wheel_offroad"), ("R", -1.4, 1.7, "wheel_offroad")],
                       (0.0, 0.6, -2.45), "tow hitch under the rear bumper", 4.6, 2.1)


def ambulance(d):
    """Box ambulance on a van front: white with a red band and crosses, blue and red beacon bar."""
    model, body, cab, glass, lights = vehicle("ambulance", "ambulance, white box body on a van cab, red band, beacons")
    white = paint("e6eaea")
    body.add(white, extrude(side_profile(d, -3.1, 1.0, 0.5, [(1.0, 2.95), (-3.1, 2.95)], [(-1.6, 0.4, 0.48)]),
                            2.3, bevel=d.bevel(0.08)),
             extrude(side_profile(d, 0.9, 3.1, 0.5, [(3.1, 0.95), (2.95, 1.15), (2.3, 1.3), (1.55, 2.35), (1.0, 2.45)],
                                  [(2.05, 0.4, 0.48)]), 2.1, bevel=d.bevel(0.08)))
    cab.add(palette.RED_STRIPE, box((2.32, 0.24, 4.08), (0.0, 1.45, -1.05)), box((2.12, 0.14, 1.2), (0.0, 1.02, 1.55)),
            box((2.32, 0.56, 0.16), (0.0, 2.25, -1.1)), box((2.32, 0.16, 0.56), (0.0, 2.25, -1.1)))
    cab.add(palette.PLASTIC, bumper(d, 2.2, 0.55, 3.12, 0.24), bumper(d, 2.3, 0.55, -3.12, 0.2))
    if d.full:
        cab.add(palette.PLASTIC, box((0.03, 2.1, 0.03), (0.0, 1.65, -3.11)))
    cab.add(palette.PLASTIC, box((0.9, 0.2, 0.03), (0.0, 0.82, 3.11)), box((1.3, 0.08, 0.32), (0.0, 2.47, 1.3)))
    if d.level < 2:
        cab.add(palette.PLASTIC, *mirrors(d, 1.05, 1.95, 1.9, 0.08))
    if d.level < 2:
        cab.add(palette.PLASTIC, *door_seams(d, 1.05, 2.1, 1.12, 0.55, 1.35))
    if d.level < 2:
        cab.add(palette.RED_STRIPE, box((0.4, 0.12, 0.02), (0.0, 2.72, 1.0)), box((0.12, 0.4, 0.02), (0.0, 2.72, 1.0)))
    cab.add(palette.RED_STRIPE, box((2.3, 0.24, 0.02), (0.0, 1.45, -3.11)))
    if d.level < 2:
        cab.add(palette.RED_STRIPE, box((1.2, 0.004, 0.36), (0.0, 2.952, -1.1)),
                box((0.36, 0.004, 1.2), (0.0, 2.952, -1.1)))
        body.add(white, *grille(0.84, 0.16, 0.82, 3.135, bars=3))
    number_plates(d, cab, (0.55, 3.23), (0.55, -3.23))
    glass.add(palette.GLASS, slanted_glass((2.25, 1.36), (1.6, 2.28), 0.95, 1),
              *side_glass([(2.15, 1.36), (1.62, 2.2), (1.12, 2.2), (1.12, 1.36)], 1.05),
              *pair_glass_rear(-3.1))
    lights.add(palette.HEADLIGHT, *lamps(d, 1.05, 0.85, 3.08, (0.32, 0.16, 0.05)))
    lights.add(palette.TAILLIGHT, *lamps(d, 1.15, 1.0, -3.11, (0.12, 0.3, 0.04)))
    lights.add(palette.BEACON_RED, d.rounded_box((0.5, 0.14, 0.24), 0.04, (0.4, 2.52, 1.3)),
               d.rounded_box((0.14, 0.14, 0.14), 0.04, (1.05, 3.0, -3.0)))
    lights.add(palette.BEACON_BLUE, d.rounded_box((0.5, 0.14, 0.24), 0.04, (-0.4, 2.52, 1.3)),
               d.rounded_box((0.14, 0.14, 0.14), 0.04, (-1.05, 3.0, -3.0)))
    model.mark("Bed", (0.0, 0.62, -1.6), "floor of the patient box where ambulance_bed stands")
    model.mark("Camera_Action", (3.5, 2.6, -7.5), "pick-up sequence camera, looking at the rear doors")
    return attachments(model, [("F", 2.05, 1.86, "wheel_light"), ("R", -1.6, 1.86, "wheel_light")],
                       (0.0, 0.5, -3.25), "tow hitch under the rear step", 6.2, 3.0)


def pair_glass_rear(z):
    """The two small windows of a pair of rear doors."""
    return [slanted_glass((z, 1.9), (z, 2.55), 0.35, -1).at(x, 0.0, 0.0) for x in (0.55, -0.55)]


def bus(d):
    """City bus: low floor, blue skirt under a white window band, doors on the right (+x)."""
    model, body, cab, glass, lights = vehicle("bus", "city bus, blue and white, two doors on the right side")
    blue = paint("1f6fb2")
    body.add(blue, extrude(side_profile(d, -5.5, 5.5, 0.35, [(5.5, 1.4), (-5.5, 1.4)],
                                        [(3.55, 0.52, 0.62), (-2.4, 0.52, 0.62)]), 2.55, bevel=d.bevel(0.08)))
    body.add(BUS_WHITE, extrude([(-5.45, 1.38), (5.5, 1.38), (5.4, 2.9), (5.2, 3.1), (-5.3, 3.1),
                                (-5.45, 2.95)], 2.55, bevel=d.bevel(0.08)))
    if d.level < 2:
        body.add(BUS_WHITE, *[p for z in (3.6, 2.35, 1.1, -1.5, -2.75, -4.0)
                              for p in pair(d, (0.03, 1.2, 0.14), 1.29, 2.12, z, 0.01)])
    cab.add(palette.PLASTIC, bumper(d, 2.55, 0.45, 5.55, 0.3), bumper(d, 2.55, 0.45, -5.55, 0.3),
            *[box((0.02, 2.3, 1.0), (1.285, 1.6, z - 0.5)) for z in BUS_DOOR_HINGES],
            box((1.4, 0.4, 0.03), (0.0, 0.95, -5.51)))
    if d.level < 2:
        body.add(BUS_WHITE, *grille(1.3, 0.34, 0.95, -5.535, bars=4))
    number_plates(d, cab, (0.45, 5.66), (0.45, -5.66))
    glass.add(palette.GLASS, slanted_glass((5.5, 1.52), (5.4, 2.82), 1.18, 1),
              *side_glass([(4.65, 1.55), (4.65, 2.72), (-5.1, 2.72), (-5.1, 1.55)], 1.275),
              slanted_glass((-5.45, 2.05), (-5.45, 2.8), 1.05, -1))
    cab.add(palette.PLASTIC, box((1.5, 0.004, 2.6), (0.0, 3.102, 0.6)))
    if d.level < 2:
        cab.add(palette.PLASTIC, *[box((0.7, 0.004, 0.7), (0.0, 3.102, z)) for z in (3.2, -2.6)])
    lights.add(palette.INDICATOR, box((1.6, 0.2, 0.03), (0.0, 2.97, 5.37)), box((0.9, 0.14, 0.02), (0.0, 2.88, -5.46)))
    lights.add(palette.HEADLIGHT, *lamps(d, 1.27, 0.8, 5.51, (0.36, 0.16, 0.05)))
    lights.add(palette.TAILLIGHT, *lamps(d, 1.27, 1.0, -5.47, (0.16, 0.4, 0.05)))
    for index, z in enumerate(BUS_DOOR_HINGES):
        model.mark("Door_%02d_Hinge" % (index + 1), (1.3, 0.4, z),
                   "bus_door hinge; turned -90 deg about y the door stands open")
    for index, (x, z) in enumerate((x, z) for z in (2.4, 1.5, -1.3, -2.2, -3.1, -4.0) for x in (0.72, -0.72)):
        model.mark("Seat_%02d" % (index + 1), (x, 0.6, z), "bus_seat on the floor, facing +z")
    return attachments(model, [("F", 3.55, 2.1, "wheel_truck"), ("R", -2.4, 1.9, "wheel_truck_dual")],
                       (0.0, 0.45, -5.72), "tow eye under the rear bumper", 11.0, 3.1)


BUS_WHITE = Material("BusWhite", "cdd4d6", roughness=0.6, metallic=0.1)
BUS_DOOR_HINGES = (5.0, 0.8)  # z of each door's front edge on the right-hand (+x) side


def trailer(d):
    """Box semi-trailer: kingpin under the front, landing legs, tandem rear axle, rear doors."""
    model = Model("trailer", "box semi-trailer, light grey with an orange band")
    grey = paint("dfe3e6", texture.BODY_PANELS)
    body, chassis, lights = (model.part(n) for n in ("Body", "Chassis", "Lights"))
    length = 9.0
    body.add(grey, d.rounded_box((2.5, 2.7, length), 0.06, (0.0, 2.7, 0.0)))
    body.add(palette.INDICATOR, box((2.52, 0.3, 8.6), (0.0, 1.75, 0.0)))
    kingpin = length / 2.0 - KINGPIN_SETBACK
    chassis.add(palette.CHASSIS, box((1.0, 0.25, 8.8), (0.0, 1.22, 0.0)), box((2.4, 0.06, 1.4), (0.0, 1.16, kingpin)))
    if d.full:
        chassis.add(palette.CHASSIS, cylinder(0.06, 0.12, 10, "y").at(0.0, 1.1, kingpin))
    chassis.add(palette.CHASSIS, *[fender(d, x, (-2.9, -4.0), 0.52, 0.62) for x in (0.94, -0.94)],
                box((2.3, 0.12, 0.12), (0.0, 0.55, -4.45)),
                *[box((0.1, 0.6, 0.1), (x, 0.85, -4.45)) for x in (0.9, -0.9)])
    legs = kingpin - 1.6  # behind the towing truck's rear wheels
    chassis.add(palette.STEEL, *[box((0.14, 1.0, 0.14), (x, 0.7, legs)) for x in (0.9, -0.9)])
    if d.level < 2:
        chassis.add(palette.STEEL, *[box((0.3, 0.05, 0.3), (x, 0.2, legs)) for x in (0.9, -0.9)])
    if d.full:
        chassis.add(palette.STEEL, box((0.03, 2.5, 0.03), (0.0, 2.7, -4.51)))
    if d.level < 2:
        chassis.add(palette.STEEL, *[box((0.05, 2.4, 0.05), (x, 2.7, -4.53)) for x in (-0.85, -0.3, 0.3, 0.85)])
    if d.full:
        chassis.add(palette.STEEL, *[box((0.22, 0.05, 0.05), (x + 0.1, 2.2, -4.53)) for x in (-0.85, -0.3, 0.3, 0.85)],
                    *[box((0.06, 0.16, 0.04), (sx * 1.15, y, -4.52)) for sx in (1, -1) for y in (1.7, 2.7, 3.7)])
    lights.add(palette.TAILLIGHT, *lamps(d, 1.25, 0.55, -4.52, (0.3, 0.1, 0.04)))
    if d.level < 2:
        lights.add(palette.INDICATOR, *[d.rounded_box((0.06, 0.06, 0.1), 0.02, (x, 1.45, z)) for x in (1.26, -1.26)
                                        for z in (-3.0, 0.0, 3.0)])
    wheel_markers(model, [("M", -2.9, 1.88, "wheel_truck_dual"), ("R", -4.0, 1.88, "wheel_truck_dual")])
    model.mark("Kingpin", (0.0, 1.2, kingpin), "kingpin; put it on the towing vehicle's Joint_01")
    return model


def models():
    return [with_stand_ins(build) for build in (truck, pickup, flatbed, offroad, ambulance, bus, trailer)]
