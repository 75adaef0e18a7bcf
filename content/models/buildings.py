"""Buildings: two houses, a warehouse and shipping containers; fronts face +z."""

import math

from geometry import box, extrude, merge
from model import Material, Model
import palette

WINDOW_FRAME = Material("WindowFrame", "f4f2ec", roughness=0.6)
DOOR = Material("Door", "7a4a2a", roughness=0.7)
ROLLER = Material("RollerDoor", "6e747a", roughness=0.5, metallic=0.5)


def gable(width, depth, wall_top, ridge):
    """The triangular gable ends and attic block under a roof whose ridge runs along x."""
    return extrude([(-depth / 2.0, wall_top), (depth / 2.0, wall_top), (0.0, ridge)], width)


def roof(width, depth, wall_top, ridge, overhang=0.4, thickness=0.15):
    """Two roof slabs meeting at the ridge, overhanging the walls."""
    half = depth / 2.0 + overhang
    rise = (ridge - wall_top) * half / (depth / 2.0)
    slope = math.degrees(math.atan2(rise, half))
    length = math.hypot(half, rise)
    slabs = []
    for side in (1, -1):
        slab = box((width + 2 * overhang, thickness, length), (0.0, 0.0, side * length / 2.0))
        slabs.append(slab.rotated("x", side * slope).at(0.0, ridge + thickness / 2.0, 0.0))
    return merge(*slabs)


def window(x, y, z, facing, size=(1.2, 1.3)):
    """A framed window on a wall facing +z (1), -z (-1), +x (2) or -x (-2)."""
    w, h = size
    frame, glass = box((w + 0.16, h + 0.16, 0.06)), box((w, h, 0.08))
    turn = {1: 0.0, -1: 180.0, 2: 90.0, -2: -90.0}[facing]
    return (frame.rotated("y", turn).at(x, y, z), glass.rotated("y", turn).at(x, y, z))


def windows(model, placements):
    part = model.part("Windows")
    for x, y, z, facing in placements:
        frame, glass = window(x, y, z, facing)
        part.add(WINDOW_FRAME, frame)
        part.add(palette.GLASS, glass)


def house(name, description, size, storeys, wall_hex, roof_hex):
    width, depth = size
    wall_top = 3.0 * storeys
    ridge = wall_top + depth * 0.35
    model = Model(name, description)
    walls = Material("Walls", wall_hex, roughness=0.9)
    tiles = Material("Roof", roof_hex, roughness=0.8)
    body = model.part("House")
    body.add(walls, box((width, wall_top, depth), (0.0, wall_top / 2.0, 0.0)), gable(width, depth, wall_top, ridge))
    body.add(tiles, roof(width, depth, wall_top, ridge))
    body.add(palette.CONCRETE, box((width + 0.2, 0.3, depth + 0.2), (0.0, 0.15, 0.0)),
             box((1.6, 0.15, 1.0), (width * 0.2, 0.08, depth / 2.0 + 0.5)))
    body.add(DOOR, box((1.0, 2.1, 0.08), (width * 0.2, 1.35, depth / 2.0 + 0.02)))
    body.add(palette.CONCRETE, box((0.7, 1.4, 0.7), (-width * 0.3, ridge - 0.3, -depth * 0.1)))
    placements = []
    for storey in range(storeys):
        y = 1.6 + 3.0 * storey
        front = (-width * 0.25, width * 0.2) if storey else (-width * 0.25,)  # the door is under the second
        placements += [(x, y, depth / 2.0, 1) for x in front]
        placements += [(x, y, -depth / 2.0, -1) for x in (-width * 0.25, width * 0.25)]
        placements += [(s * width / 2.0, y, 0.0, 2 * s) for s in (1, -1)]
    windows(model, placements)
    model.mark("Door", (width * 0.2, 0.0, depth / 2.0 + 1.0), "in front of the front door")
    return model


def warehouse():
    width, depth, height = 24.0, 30.0, 8.0
    model = Model("warehouse", "warehouse, corrugated walls, two roller doors and a loading dock at the front")
    cladding = Material("Cladding", "8fa3b0", roughness=0.55, metallic=0.4)
    trim = Material("Trim", "2f5f8a", roughness=0.5, metallic=0.3)
    shed = model.part("Warehouse")
    shed.add(cladding, box((width, height, depth), (0.0, height / 2.0, 0.0)), gable(width, depth, height, height + 2.0))
    shed.add(trim, *[box((0.12, height, 0.12), (s * width / 2.0, height / 2.0, z))
                     for s in (1, -1) for z in frange(-depth / 2.0 + 1.5, depth / 2.0, 1.5)],
             *[box((width, 0.3, 0.12), (0.0, height - 0.15, s * depth / 2.0)) for s in (1, -1)],
             roof(width, depth, height, height + 2.0, overhang=0.3, thickness=0.2))
    shed.add(ROLLER, *[box((5.0, 5.0, 0.1), (x, 2.5 + 1.2, depth / 2.0 + 0.03)) for x in (-6.0, 6.0)])
    shed.add(palette.PLASTIC, *[box((5.0, 0.06, 0.12), (x, 1.2 + 0.6 * k, depth / 2.0 + 0.09))
                                for x in (-6.0, 6.0) for k in range(1, 9)])
    shed.add(palette.CONCRETE, box((20.0, 1.2, 3.0), (0.0, 0.6, depth / 2.0 + 1.5)))
    shed.add(palette.PLASTIC, *[box((0.3, 0.5, 0.3), (x, 0.9, depth / 2.0 + 3.1)) for x in (-8.5, -3.5, 3.5, 8.5)])
    shed.add(palette.LAMP_LIGHT, *[box((0.6, 0.2, 0.3), (x, 7.0, depth / 2.0 + 0.2)) for x in (-6.0, 6.0)])
    for index, x in enumerate((-6.0, 6.0)):
        model.mark("Dock_%02d" % (index + 1), (x, 0.0, depth / 2.0 + 6.0),
                   "where a vehicle backs up to roller door %d (dock edge at z = %.1f)" % (index + 1, depth / 2.0 + 3.0))
    return model


def frange(start, stop, step):
    values, v = [], start
    while v < stop - 1e-9:
        values.append(v)
        v += step
    return values


def container(name, hex_colour):
    """A 20 ft shipping container: 2.44 x 2.59 x 6.06 m, ribbed sides, doors at the rear (-z)."""
    w, h, l = 2.44, 2.59, 6.06
    model = Model(name, "20 ft shipping container, %s" % name.split("_")[1])
    paint = Material("Paint", hex_colour, roughness=0.6, metallic=0.3)
    shade = Material("Ribs", "".join("%02x" % int(int(hex_colour[i:i + 2], 16) * 0.75) for i in (0, 2, 4)),
                     roughness=0.6, metallic=0.3)
    shell = model.part("Container")
    shell.add(paint, box((w, h, l), (0.0, h / 2.0, 0.0)))
    ribs = frange(-l / 2.0 + 0.3, l / 2.0 - 0.2, 0.3)
    shell.add(shade, *[box((w + 0.06, h - 0.3, 0.08), (0.0, h / 2.0, z)) for z in ribs])
    shell.add(palette.CHASSIS, *[box((w + 0.08, 0.15, l + 0.04), (0.0, y, 0.0)) for y in (0.07, h - 0.08)],
              *[box((0.15, h, 0.15), (sx * (w / 2.0 - 0.03), h / 2.0, sz * (l / 2.0 - 0.03)))
                for sx in (1, -1) for sz in (1, -1)])
    shell.add(palette.STEEL, *[box((0.05, h - 0.4, 0.05), (x, h / 2.0, -l / 2.0 - 0.05))
                               for x in (-0.9, -0.35, 0.35, 0.9)])
    return model


def models():
    return [house("house_small", "single-storey house, cream walls, red roof", (8.0, 6.0), 1, "efe3c8", "a8452e"),
            house("house_large", "two-storey house, pale blue walls, grey roof", (10.0, 8.0), 2, "c9dbe6", "505860"),
            warehouse(),
            container("container_red", "b8322a"), container("container_blue", "2a5f9e"),
            container("container_green", "3f7d4a")]
