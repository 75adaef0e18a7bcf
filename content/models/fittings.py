"""Vehicle fittings that are their own models: the ambulance's stretcher bed, bus seats and doors."""

from geometry import box, cylinder
from model import Material, Model, with_stand_ins
import palette

MATTRESS = Material("Mattress", "e9eef2", roughness=0.85)
BLANKET = Material("Blanket", "5a8fc4", roughness=0.9)
DOOR_FRAME = Material("DoorFrame", "2b2d30", roughness=0.6, metallic=0.3)


def ambulance_bed(d):
    """Wheeled stretcher, 0.62 x 2.0 m, origin on the floor under its centre, head towards +z."""
    model = Model("ambulance_bed", "ambulance stretcher bed on wheels")
    bed = model.part("Bed")
    bed.add(palette.STEEL, box((0.6, 0.05, 1.95), (0.0, 0.55, 0.0)),
            *[cylinder(0.02, 0.5, d.pick(8, 4, 3), "y").at(x, 0.3, z) for x in (0.25, -0.25) for z in (0.8, -0.8)])
    if d.level < 2:
        bed.add(palette.STEEL, *[cylinder(0.018, 1.9, d.pick(8, 4, None), "z").at(x, 0.68, 0.0) for x in (0.31, -0.31)])
    if d.level < 2:
        bed.add(palette.TYRE, *[cylinder(0.05, 0.04, d.pick(12, 6, None), "x").at(x, 0.05, z)
                                for x in (0.25, -0.25) for z in (0.8, -0.8)])
    bed.add(MATTRESS, d.rounded_box((0.56, 0.1, 1.9), 0.04, (0.0, 0.63, 0.0)),
            d.rounded_box((0.4, 0.08, 0.3), 0.04, (0.0, 0.72, 0.72)))
    bed.add(BLANKET, d.rounded_box((0.58, 0.03, 1.1), 0.01, (0.0, 0.69, -0.35)))
    model.mark("Patient", (0.0, 0.68, 0.0), "top of the mattress, where the patient figure lies (head to +z)")
    return model


def bus_seat(d):
    """Double bus seat, 0.95 m wide, facing +z, origin on the floor under its centre."""
    model = Model("bus_seat", "double bus seat on a steel pedestal")
    seat = model.part("Seat")
    seat.add(palette.SEAT_FABRIC, d.rounded_box((0.95, 0.12, 0.46), 0.04, (0.0, 0.45, 0.02)),
             d.rounded_box((0.95, 0.6, 0.1), 0.04, (0.0, 0.78, -0.2)))
    seat.add(palette.STEEL, box((0.1, 0.4, 0.1), (0.2, 0.2, 0.0)), box((0.5, 0.04, 0.34), (0.2, 0.02, 0.0)))
    if d.level < 2:
        seat.add(palette.STEEL, cylinder(0.02, 0.95, d.pick(8, 4, None), "x").at(0.0, 1.1, -0.22))
    for index, x in enumerate((0.24, -0.24)):
        model.mark("Sit_%02d" % (index + 1), (x, 0.51, 0.02), "where a seated passenger's hips go")
    return model


def bus_door():
    """One door leaf, hinged at the origin along y; the leaf runs 1.0 m towards -z and 2.3 m up, its
    outer face (with the handle) towards +x, so on the bus's right-hand side it opens outwards when
    turned -90 degrees about y."""
    model = Model("bus_door", "bus door leaf with glass, hinge at the origin")
    door = model.part("Door")
    door.add(DOOR_FRAME, box((0.05, 2.3, 0.06), (0.0, 1.15, -0.03)), box((0.05, 2.3, 0.06), (0.0, 1.15, -0.97)),
             box((0.05, 0.06, 1.0), (0.0, 0.03, -0.5)), box((0.05, 0.06, 1.0), (0.0, 2.27, -0.5)),
             box((0.05, 0.08, 1.0), (0.0, 1.0, -0.5)))
    door.add(palette.GLASS, box((0.03, 0.9, 0.88), (0.0, 0.5, -0.5)), box((0.03, 1.2, 0.88), (0.0, 1.64, -0.5)))
    door.add(palette.CHROME, cylinder(0.015, 0.6, 8, "y").at(0.05, 1.3, -0.85))
    return model


def models():
    return [with_stand_ins(ambulance_bed), with_stand_ins(bus_seat), bus_door()]
