"""The enemy tank with its separate turret, and the escape helicopter with its separate rotor."""

from geometry import box, cone, cylinder, extrude, lathe, merge, panel, rounded_box, sphere
from model import Material, Model, with_stand_ins
from vehicle_parts import side_glass
import palette
import texture

OLIVE = Material("Paint", "7a8452", roughness=0.75, metallic=0.1, texture=texture.CAMOUFLAGE)
CAMO = Material("Camouflage", "6d6a45", roughness=0.8)
TRACK = Material("Track", "4a4a4c", roughness=0.9, metallic=0.3, texture=texture.TRACK_LINKS)
HELI_GREEN = Material("Paint", "557a4c", roughness=0.5, metallic=0.15)
MARKING = Material("Marking", "f2f2ee", roughness=0.6)
TURRET_RING = 1.6  # height of the turret ring above the ground


def track_side(d, x):
    """One track: a flattened loop of belt with road wheels inside it. The stand-ins show only what
    stands out of the belt on the outer side: the wheels' and hubs' faces as flat discs (coarse)."""
    belt = extrude([(-3.1, 0.45), (-2.85, 0.12), (2.6, 0.12), (3.1, 0.55), (2.95, 0.85), (-2.95, 0.85)], 0.55,
                   bevel=d.bevel(0.04))
    road_wheels = [(0.3, 0.42, z) for z in (-2.3, -1.4, -0.5, 0.4, 1.3, 2.2)]
    end_wheels = [(0.28, 0.55, z) for z in (-2.95, 2.8)]
    if d.full:
        wheels = [cylinder(r, 0.58, 16, "x").at(0.0, y, z) for r, y, z in road_wheels]
        wheels += [cylinder(r, 0.6, 12, "x").at(0.0, y, z) for r, y, z in end_wheels]
        hubs = [cylinder(0.14, 0.62, 10, "x").at(0.0, y, z) for _, y, z in road_wheels + end_wheels]
    elif d.level == 1:
        side = 1.0 if x > 0 else -1.0
        wheels = [outer_disc(r, side * 0.3, y, z, side) for r, y, z in road_wheels + end_wheels]
        hubs = [outer_disc(0.14, side * 0.31, y, z, side) for _, y, z in road_wheels + end_wheels]
    else:
        return belt.at(x, 0.0, 0.0), None, None
    return belt.at(x, 0.0, 0.0), merge(*wheels).at(x, 0.0, 0.0), merge(*hubs).at(x, 0.0, 0.0)


def outer_disc(radius, x, y, z, side, segments=8):
    """A flat disc at (x, y, z) facing +x (side 1) or -x (side -1)."""
    disc = lathe([(radius, 0.0), (0.0, 0.0)], segments, "x")
    return (disc if side > 0 else disc.mirrored_x()).at(x, y, z)


def tank(d):
    model = Model("tank", "enemy battle tank hull with tracks; the turret is tank_turret")
    hull, tracks = model.part("Hull"), model.part("Tracks")
    hull.add(OLIVE, extrude([(-3.2, 0.75), (2.9, 0.75), (3.35, 1.15), (2.4, 1.6), (-3.1, 1.6), (-3.3, 1.25)],
                            2.6, bevel=d.bevel(0.06)),
             *[box((0.7, 0.06, 6.3), (x, 0.9, -0.05)) for x in (1.35, -1.35)])
    hull.add(CAMO, box((1.2, 0.03, 1.6), (0.6, 1.61, 1.3)), box((0.9, 0.03, 1.1), (-0.7, 1.61, -2.2)))
    if d.level < 2:
        hull.add(palette.HEADLIGHT, *[cylinder(0.07, 0.05, d.pick(10, 6, None), "z").at(x, 1.35, 2.98)
                                      for x in (0.9, -0.9)])
    for x in (1.35, -1.35):
        belt, wheels, hubs = track_side(d, x)
        tracks.add(TRACK, belt)
        if wheels:
            tracks.add(palette.CHASSIS, wheels)
            tracks.add(OLIVE, hubs)
    model.mark("Turret", (0.0, TURRET_RING, -0.3), "turret ring: tank_turret's origin goes here, turning about y")
    model.mark("Exhaust", (0.0, 1.4, -3.3), "engine smoke")
    return model


def tank_turret(d):
    model = Model("tank_turret", "tank turret, origin at the turret ring, gun along +z")
    turret, gun = model.part("Turret"), model.part("Gun", (0.0, 0.45, 1.2))
    turret.add(OLIVE, extrude([(-1.6, 0.0), (1.3, 0.0), (1.55, 0.4), (0.9, 0.8), (-1.4, 0.8), (-1.7, 0.35)], 2.2,
                              bevel=d.bevel(0.06)),
               cylinder(0.35, 0.25, d.pick(16, 8, 5), "y", bevel=d.bevel(0.03)).at(0.5, 0.9, -0.4))
    turret.add(CAMO, box((0.8, 0.03, 0.9), (-0.4, 0.81, 0.3)))
    if d.level < 2:
        turret.add(palette.GUN_METAL, cylinder(0.04, 0.6, d.pick(8, 4, None), "y").at(-0.7, 1.1, -0.9))
    round_facets = d.pick(16, 8, 5)
    gun.add(OLIVE, cylinder(0.22, 0.5, round_facets, "z", bevel=d.bevel(0.04)).at(0.0, 0.45, 1.45))
    gun.add(palette.GUN_METAL, cylinder(0.09, 3.6, round_facets, "z").at(0.0, 0.45, 3.4),
            cylinder(0.13, 0.45, round_facets, "z", bevel=d.bevel(0.03)).at(0.0, 0.45, 5.1))
    model.mark("Muzzle", (0.0, 0.45, 5.35), "end of the gun barrel: shell and muzzle flash")
    return model


def helicopter(d):
    model = Model("helicopter", "escape helicopter fuselage with skids; the main rotor is helicopter_rotor")
    body, glass, skids, lights = (model.part(n) for n in ("Fuselage", "Windows", "Skids", "Lights"))
    body.add(HELI_GREEN, rounded_box((2.0, 1.8, 4.4), 0.6, (0.0, 1.75, 0.2), segments=d.pick(3, 1, 1)),
             extrude([(-2.0, 1.7), (-1.6, 2.4), (-6.6, 2.35), (-6.6, 2.1)], 0.5, bevel=d.bevel(0.06)),
             extrude([(-6.7, 2.2), (-6.2, 2.3), (-6.7, 3.4), (-7.1, 3.4)], 0.12, bevel=d.bevel(0.03)),
             d.rounded_box((1.0, 0.5, 1.6), 0.2, (0.0, 2.8, 0.0)),
             box((1.8, 0.06, 0.5), (0.0, 2.3, -5.7)))
    body.add(MARKING, box((2.02, 0.25, 0.25), (0.0, 1.6, -0.6)), box((2.02, 0.6, 0.08), (0.0, 1.6, -0.6)))
    body.add(palette.GUN_METAL, cylinder(0.12, 0.5, d.pick(12, 6, 4), "y").at(0.0, 3.2, 0.0))
    if d.level < 2:
        body.add(palette.GUN_METAL, cylinder(0.1, 0.3, d.pick(12, 6, None), "x").at(-0.3, 2.85, -6.75))
        body.add(palette.CHASSIS, *[box((0.03, 1.0, 0.12)).rotated("x", 90.0 * k).at(-0.34, 2.85, -6.75)
                                    for k in range(2)])
    body.add(palette.INDICATOR, box((0.52, 0.3, 0.5), (0.0, 2.22, -4.6)), box((0.14, 0.3, 0.4), (0.0, 3.0, -6.85)))
    glass.add(palette.GLASS, sphere(1.0, *d.pick((20, 10), (10, 6), (6, 4))).scaled(0.95, 0.8, 1.1).at(0.0, 1.8, 1.55),
              box((2.02, 0.7, 1.0), (0.0, 2.0, 0.2)),
              *side_glass([(1.75, 1.3), (1.75, 2.4), (1.0, 2.4), (0.85, 1.3)], 1.0))
    for x in (0.85, -0.85):
        skids.add(palette.GUN_METAL, cylinder(0.06, 4.0, d.pick(10, 5, 3), "z").at(x, 0.08, 0.2))
        if d.level < 2:
            skids.add(palette.GUN_METAL, cone(0.06, 0.01, d.pick(8, 5, None), "z").at(x, 0.08, 2.2))
        skids.add(palette.GUN_METAL, *[box((0.08, 0.8, 0.08)).rotated("z", 12.0 if x > 0 else -12.0)
                                       .at(x * 0.93, 0.48, z) for z in (1.2, -0.8)])
    if d.level < 2:
        lights.add(palette.BEACON_RED, sphere(0.08, *d.pick((8, 4), (4, 3), None)).at(0.0, 3.45, -6.9))
        lights.add(palette.HEADLIGHT, sphere(0.1, *d.pick((8, 4), (4, 3), None)).at(0.0, 0.9, 2.3))
    model.mark("Rotor", (0.0, 3.45, 0.0), "main rotor hub: helicopter_rotor's origin goes here, spinning about y")
    model.mark("Boarding", (-1.6, 0.0, 0.2), "where the hostage walks to board, beside the left-hand (-x) door")
    model.mark("Camera_Escape", (8.0, 4.0, 10.0), "camera for the escape sequence, looking at the fuselage")
    return model


def helicopter_rotor(d):
    """Four blades round a hub; the stand-ins' blades are flat sheets, the rough one has no tip marks."""
    model = Model("helicopter_rotor", "four-blade main rotor, origin at the hub, spins about y")
    rotor = model.part("Rotor")
    blade = box((0.34, 0.04, 5.2), (0.0, 0.0, 2.8)) if d.full else flat_panel(0.34, 5.2, (0.0, 0.0, 2.8)).two_sided()
    rotor.add(palette.CHASSIS, *[blade.rotated("y", 90.0 * k) for k in range(4)])
    if d.level < 2:
        tip = (box((0.35, 0.05, 0.3), (0.0, 0.0, 5.2)) if d.full
               else flat_panel(0.35, 0.3, (0.0, 0.001, 5.2)).two_sided())
        rotor.add(palette.INDICATOR, *[tip.rotated("y", 90.0 * k) for k in range(4)])
    rotor.add(palette.GUN_METAL, cylinder(0.22, 0.2, d.pick(16, 6, 4), "y", bevel=d.bevel(0.04)))
    return model


def flat_panel(width, length, center):
    """A flat rectangle facing +y, `width` along x and `length` along z."""
    x, y, z = center
    w, l = width / 2.0, length / 2.0
    return panel([(x - w, y, z - l), (x - w, y, z + l), (x + w, y, z + l), (x + w, y, z - l)], (0.0, 1.0, 0.0))


def models():
    return [with_stand_ins(build) for build in (tank, tank_turret, helicopter, helicopter_rotor)]
