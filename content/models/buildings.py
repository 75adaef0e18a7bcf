"""Buildings: two houses, a warehouse and shipping containers; fronts face +z."""

import math

from geometry import box, cylinder, extrude, merge, panel
from model import Material, Model, with_stand_ins
import palette
import texture

WINDOW_FRAME = Material("WindowFrame", "f4f2ec", roughness=0.6)
DOOR = Material("Door", "a0603a", roughness=0.6)
ROLLER = Material("RollerDoor", "c4cace", roughness=0.5, metallic=0.2, texture=texture.ROLLER_SLATS)
PLINTH = Material("Plinth", "a9a6a0", roughness=0.95, texture=texture.SPECKLE)
GUTTER = Material("Gutter", "e8e8e4", roughness=0.5)
SAFETY_YELLOW = Material("SafetyYellow", "f2c230", roughness=0.6)
SIGN = Material("Sign", "2f5f8a", roughness=0.5)
SKYLIGHT = Material("Skylight", "d4e6ee", roughness=0.3)
TURNS = {1: 0.0, -1: 180.0, 2: 90.0, -2: -90.0}  # wall facing +z, -z, +x, -x: yaw from a front wall


def gable(width, depth, wall_top, ridge):
    """The triangular gable ends and attic block under a roof whose ridge runs along x."""
    return extrude([(-depth / 2.0, wall_top), (depth / 2.0, wall_top), (0.0, ridge)], width)


def roof_slope(depth, wall_top, ridge, overhang):
    """Half-length, rise and angle of one roof slab reaching `overhang` past the wall."""
    half = depth / 2.0 + overhang
    rise = (ridge - wall_top) * half / (depth / 2.0)
    return half, rise, math.degrees(math.atan2(rise, half))


def roof(width, depth, wall_top, ridge, overhang=0.4, thickness=0.15):
    """Two roof slabs meeting at the ridge, overhanging the walls."""
    half, rise, slope = roof_slope(depth, wall_top, ridge, overhang)
    length = math.hypot(half, rise)
    slabs = []
    for side in (1, -1):
        slab = box((width + 2 * overhang, thickness, length), (0.0, 0.0, side * length / 2.0))
        slabs.append(slab.rotated("x", side * slope).at(0.0, ridge + thickness / 2.0, 0.0))
    return merge(*slabs)


def skylights(xs, depth, wall_top, ridge, width=1.0, thickness=0.24):
    """Strips of roof light down both slopes at each x, from 1 m below the ridge to 1 m above the
    eaves, standing a few centimetres proud of a 0.2 m roof."""
    half, rise, slope = roof_slope(depth, wall_top, ridge, 0.0)
    length = math.hypot(half, rise) - 2.0
    strips = []
    for side in (1, -1):
        strip = box((width, thickness, length), (0.0, 0.0, side * (1.0 + length / 2.0)))
        strips += [strip.rotated("x", side * slope).at(x, ridge + thickness / 2.0, 0.0) for x in xs]
    return merge(*strips)


def roof_trim(width, depth, wall_top, ridge, overhang=0.4, barges=True):
    """Fascia boards along both eaves, barge boards up the gables (unless left out) and a ridge capping."""
    half, rise, slope = roof_slope(depth, wall_top, ridge, overhang)
    eave_y = ridge - rise
    length = math.hypot(half, rise)
    trims = [box((width + 2 * overhang, 0.2, 0.05), (0.0, eave_y + 0.02, s * (half - 0.03))) for s in (1, -1)]
    for sx in (1, -1) if barges else ():
        for sz in (1, -1):
            board = box((0.05, 0.2, length - 0.1), (0.0, 0.05, sz * (length - 0.1) / 2.0)).rotated("x", sz * slope)
            trims.append(board.at(sx * (width / 2.0 + overhang - 0.03), ridge, 0.0))
    trims.append(box((width + 2 * overhang, 0.1, 0.24), (0.0, ridge + 0.17, 0.0)))
    return merge(*trims)


def gutters(width, depth, wall_top, ridge, overhang=0.4):
    """Half-round gutters under both eaves and a downpipe at each front and back corner."""
    half, rise, _ = roof_slope(depth, wall_top, ridge, overhang)
    eave_y = ridge - rise
    runs = [cylinder(0.06, width + 2 * overhang - 0.1, 8, "x").at(0.0, eave_y - 0.1, s * (half - 0.1))
            for s in (1, -1)]
    pipes = [cylinder(0.04, eave_y - 0.3, 8, "y").at(sx * (width / 2.0 + 0.08), (eave_y - 0.2) / 2.0 + 0.1,
                                                      sz * (depth / 2.0 + 0.08))
             for sx in (1, -1) for sz in (1, -1)]
    return merge(*runs, *pipes)


def window(d, x, y, z, facing, size=(1.2, 1.3)):
    """A window on a wall facing +z (1), -z (-1), +x (2) or -x (-2): (trim, glass) geometries.

    The trim is the frame, a cross of glazing bars and a sill that sheds rain past the wall; a coarse
    stand-in has a flat frame behind flat glass, a rough one the glass alone (and no trim)."""
    w, h = size
    if d.full:  # without the faces in the wall and those against another piece of the frame
        frame = merge(*[box((w + 0.16, 0.08, 0.08), (0.0, s * (h + 0.08) / 2.0, 0.0), ("-z",)) for s in (1, -1)],
                      *[box((0.08, h, 0.08), (s * (w + 0.08) / 2.0, 0.0, 0.0), ("-z", "+y", "-y")) for s in (1, -1)],
                      box((0.05, h, 0.06), (0.0, 0.0, 0.02), ("-z",)),
                      box((w, 0.05, 0.06), (0.0, h * 0.15, 0.02), ("-z",)),
                      box((w + 0.3, 0.06, 0.16), (0.0, -h / 2.0 - 0.1, 0.06), ("-z",)))
        glass = box((w, h, 0.04), (0.0, 0.0, -0.01), ("-z", "+x", "-x", "+y", "-y"))
    else:
        # Stood well off the wall so that far away, where depth is coarse, the panes do not flicker.
        frame = front_panel(w + 0.16, h + 0.16, 0.03) if d.level == 1 else None
        glass = front_panel(w, h, d.pick(None, 0.06, 0.1))
    turn = TURNS[facing]
    return (frame and frame.rotated("y", turn).at(x, y, z), glass.rotated("y", turn).at(x, y, z))


def front_panel(width, height, offset):
    """A flat rectangle facing +z, centred on the z axis `offset` in front of the origin."""
    w, h = width / 2.0, height / 2.0
    return panel([(-w, -h, offset), (w, -h, offset), (w, h, offset), (-w, h, offset)], (0.0, 0.0, 1.0))


def windows(d, model, placements):
    part = model.part("Windows")
    for x, y, z, facing in placements:
        frame, glass = window(d, x, y, z, facing)
        if frame:
            part.add(WINDOW_FRAME, frame)
        part.add(palette.GLASS, glass)


def front_door(d, x, front):
    """A panelled front door in its frame, with a handle, a canopy on brackets and a lamp beside it, as
    (material, geometry) pairs; a coarse stand-in keeps the plain leaf and the canopy, a rough one the leaf."""
    plain = box((1.0, 2.1, 0.06), (x, 1.35, front + 0.02))
    canopy = box((1.6, 0.08, 0.7), (x, 2.75, front + 0.35))
    if not d.full:
        return [(DOOR, plain)] + ([(WINDOW_FRAME, canopy)] if d.level == 1 else [])
    leaf = merge(plain, *[box((0.34, 0.7, 0.03), (x + sx * 0.22, y, front + 0.065)) for sx in (1, -1)
                          for y in (0.95, 1.85)])
    trim = merge(*[box((0.1, 2.25, 0.1), (x + s * 0.55, 1.42, front + 0.03)) for s in (1, -1)],
                 box((1.2, 0.1, 0.1), (x, 2.5, front + 0.03)), canopy,
                 *[box((0.06, 0.3, 0.5), (x + s * 0.7, 2.58, front + 0.27)) for s in (1, -1)])
    handle = box((0.04, 0.04, 0.08), (x + 0.38, 1.35, front + 0.09))
    return [(DOOR, leaf), (WINDOW_FRAME, trim), (palette.CHROME, handle),
            (palette.GUN_METAL, box((0.14, 0.22, 0.1), (x + 0.8, 2.1, front + 0.06))),
            (palette.LAMP_LIGHT, box((0.1, 0.14, 0.04), (x + 0.8, 2.1, front + 0.12)))]


def house(d, name, description, size, storeys, wall_hex, roof_hex, wall_pattern):
    """A gabled house; its stand-ins lose the gutters, corner trims and barge boards (coarse) and all
    the trim, the door's canopy and the chimney's cap (rough)."""
    width, depth = size
    wall_top = 3.0 * storeys
    ridge = wall_top + depth * 0.35
    model = Model(name, description)
    walls = Material("Walls", wall_hex, roughness=0.9, texture=wall_pattern)
    tiles = Material("Roof", roof_hex, roughness=0.8, texture=texture.ROOF_TILES)
    chimney = Material("Chimney", "a0503a", roughness=0.9, texture=texture.BRICK)
    body = model.part("House")
    body.add(walls, box((width, wall_top, depth), (0.0, wall_top / 2.0, 0.0)), gable(width, depth, wall_top, ridge))
    body.add(tiles, roof(width, depth, wall_top, ridge))
    if d.full:
        body.add(WINDOW_FRAME, roof_trim(width, depth, wall_top, ridge),
                 *[box((0.12, wall_top, 0.12), (sx * width / 2.0, wall_top / 2.0, sz * depth / 2.0))
                   for sx in (1, -1) for sz in (1, -1)])
        body.add(GUTTER, gutters(width, depth, wall_top, ridge))
    elif d.level == 1:
        body.add(WINDOW_FRAME, roof_trim(width, depth, wall_top, ridge, barges=False))
    body.add(PLINTH, box((width + 0.2, 0.3, depth + 0.2), (0.0, 0.15, 0.0)),
             box((1.6, 0.15, 1.0), (width * 0.2, 0.08, depth / 2.0 + 0.5)))
    for material, geometry in front_door(d, width * 0.2, depth / 2.0):
        body.add(material, geometry)
    body.add(chimney, box((0.7, 1.4, 0.7), (-width * 0.3, ridge - 0.3, -depth * 0.1)))
    if d.level < 2:
        body.add(palette.CONCRETE, box((0.8, 0.08, 0.8), (-width * 0.3, ridge + 0.36, -depth * 0.1)))
    placements = []
    for storey in range(storeys):
        y = 1.6 + 3.0 * storey
        front = (-width * 0.25, width * 0.2) if storey else (-width * 0.25,)  # the door is under the second
        placements += [(x, y, depth / 2.0, 1) for x in front]
        placements += [(x, y, -depth / 2.0, -1) for x in (-width * 0.25, width * 0.25)]
        placements += [(s * width / 2.0, y, 0.0, 2 * s) for s in (1, -1)]
    windows(d, model, placements)
    model.mark("Door", (width * 0.2, 0.0, depth / 2.0 + 1.0), "in front of the front door")
    return model


def roller_door(x, front, width=5.0, height=5.0, sill=1.2):
    """A slatted roller door with its guide rails, the coil box above and a kick plate at the foot."""
    door = box((width, height, 0.1), (x, sill + height / 2.0, front + 0.03))
    rails = [box((0.16, height + 0.3, 0.16), (x + s * (width / 2.0 + 0.08), sill + height / 2.0 + 0.15, front + 0.08))
             for s in (1, -1)]
    coil = box((width + 0.5, 0.55, 0.4), (x, sill + height + 0.3, front + 0.2))
    kick = box((width, 0.25, 0.04), (x, sill + 0.13, front + 0.1))
    return door, rails, coil, kick


def warehouse(d):
    """A steel-clad shed with its loading dock. Stand-ins lose the pilasters, downpipes, guide rails,
    kick plates and bumpers, their windows and sign letters are flat, their dock steps one block; the
    rough one keeps the shed, the roof, the doors, the sign and the dock."""
    width, depth, height = 24.0, 30.0, 8.0
    front = depth / 2.0
    model = Model("warehouse", "warehouse, corrugated walls, two roller doors and a loading dock at the front")
    cladding = Material("Cladding", "8fa3b0", roughness=0.55, metallic=0.4, texture=texture.CORRUGATED)
    roofing = Material("Roofing", "2f5f8a", roughness=0.5, metallic=0.3, texture=texture.CORRUGATED)
    trim = Material("Trim", "2f5f8a", roughness=0.5, metallic=0.3)
    shed = model.part("Warehouse")
    shed.add(cladding, box((width, height, depth), (0.0, height / 2.0, 0.0)), gable(width, depth, height, height + 2.0))
    if d.full:
        shed.add(trim, *[box((0.12, height, 0.12), (s * width / 2.0, height / 2.0, z))
                         for s in (1, -1) for z in frange(-depth / 2.0 + 1.5, depth / 2.0, 1.5)])
    if d.level < 2:
        shed.add(trim, *[box((width, 0.3, 0.12), (0.0, height - 0.15, s * depth / 2.0)) for s in (1, -1)],
                 *[box((0.3, height, 0.3), (sx * (width / 2.0 - 0.1), height / 2.0, sz * (depth / 2.0 - 0.1)))
                   for sx in (1, -1) for sz in (1, -1)],
                 box((width, 0.5, 0.1), (0.0, 0.25, front + 0.05)))
    shed.add(roofing, roof(width, depth, height, height + 2.0, overhang=0.3, thickness=0.2))
    if d.level < 2:
        shed.add(SKYLIGHT, skylights((-7.5, -2.5, 2.5, 7.5), depth, height, height + 2.0))
        shed.add(trim, box((width + 0.6, 0.2, 0.5), (0.0, height + 2.1, 0.0)))
    if d.full:
        shed.add(trim, *[cylinder(0.1, height - 0.2, 8, "y").at(sx * (width / 2.0 + 0.12), height / 2.0,
                                                                 sz * (depth / 2.0 - 0.5))
                         for sx in (1, -1) for sz in (1, -1)])
    for x in (-6.0, 6.0):
        door, rails, coil, kick = roller_door(x, front)
        shed.add(ROLLER, door)
        if d.full:
            shed.add(trim, *rails, coil)
            shed.add(SAFETY_YELLOW, kick)
        elif d.level == 1:
            shed.add(trim, coil)
    side_windows = [(s * width / 2.0, 5.6, z, 2 * s) for s in (1, -1) for z in (-10.5, -5.25, 0.0, 5.25)]
    back_windows = [(x, 5.6, -front, -1) for x in (-8.0, -3.0, 3.0)]
    if d.full:
        shed.add(palette.GLASS, *[box((0.06, 0.9, 1.6), (x, y, z)) for x, y, z, _ in side_windows],
                 box((1.0, 1.0, 0.06), (0.0, 3.0, front + 0.03)))
    else:
        shed.add(palette.GLASS, front_panel(1.0, 1.0, 0.1).at(0.0, 3.0, front),
                 *[front_panel(1.6, 0.9, 0.1).rotated("y", TURNS[facing]).at(x, y, z)
                   for x, y, z, facing in side_windows + back_windows])
    shed.add(DOOR, box((1.0, 2.2, 0.06), (0.0, 1.1 + 1.2, front + 0.03)),
             box((1.0, 2.2, 0.06), (8.0, 1.1, -front - 0.03)))
    if d.full:
        shed.add(palette.GLASS, *[box((1.6, 0.9, 0.06), (x, y, z)) for x, y, z, _ in back_windows])
    shed.add(SIGN, box((6.0, 1.0, 0.1), (0.0, 7.0, front + 0.08)))
    if d.level < 2:
        letter_faces = () if d.full else ("-x", "+x", "-y", "+y", "-z")
        shed.add(palette.WHITE_PAINT, *[box((0.5, 0.5, 0.04), (-2.0 + 1.0 * k, 7.0, front + 0.14), letter_faces)
                                        for k in range(5)])
    steps = ([box((0.3, 1.2 - 0.2 * k, 2.0), (10.15 + 0.3 * k, 0.6 - 0.1 * k, front + 1.5)) for k in range(5)]
             if d.full else [box((1.5, 0.8, 2.0), (10.75, 0.4, front + 1.5))])
    shed.add(PLINTH, box((width + 0.1, 0.5, depth + 0.1), (0.0, 0.25, 0.0)),
             box((20.0, 1.2, 3.0), (0.0, 0.6, front + 1.5)), *steps)
    if d.level < 2:
        shed.add(SAFETY_YELLOW, box((20.0, 0.04, 0.15), (0.0, 1.21, front + 2.9)),
                 *[box((0.2, 1.0, 0.2), (x, 0.5, front + 2.8)) for x in (-10.5, 11.8)])
    if d.full:
        shed.add(palette.PLASTIC, *[box((0.3, 0.5, 0.3), (x, 0.9, front + 3.1)) for x in (-8.5, -3.5, 3.5, 8.5)])
    if d.level < 2:
        shed.add(palette.LAMP_LIGHT, *[box((0.6, 0.2, 0.3), (x, 6.6, front + 0.2)) for x in (-9.5, 9.5)])
    for index, x in enumerate((-6.0, 6.0)):
        model.mark("Dock_%02d" % (index + 1), (x, 0.0, front + 6.0),
                   "where a vehicle backs up to roller door %d (dock edge at z = %.1f)" % (index + 1, front + 3.0))
    return model


def frange(start, stop, step):
    values, v = [], start
    while v < stop - 1e-9:
        values.append(v)
        v += step
    return values


def container(d, name, hex_colour):
    """A 20 ft shipping container: 2.44 x 2.59 x 6.06 m, ribbed sides, doors at the rear (-z). Stand-ins
    keep the ribs' outer faces (the rough one every other rib's) and the frame, with the door bars on
    the coarse one and only the rails on the rough one."""
    w, h, l = 2.44, 2.59, 6.06
    model = Model(name, "20 ft shipping container, %s" % name.split("_")[1])
    paint = Material("Paint", hex_colour, roughness=0.6, metallic=0.3, texture=texture.CORRUGATED)
    shade = Material("Ribs", "".join("%02x" % int(int(hex_colour[i:i + 2], 16) * 0.75) for i in (0, 2, 4)),
                     roughness=0.6, metallic=0.3)
    shell = model.part("Container")
    shell.add(paint, box((w, h, l), (0.0, h / 2.0, 0.0)))
    ribs = frange(-l / 2.0 + 0.3, l / 2.0 - 0.2, 0.3)
    if d.full:
        shell.add(shade, *[box((w + 0.06, h - 0.3, 0.08), (0.0, h / 2.0, z)) for z in ribs])
    else:  # the ribs' outer faces draw the stripes on the long sides; every other one keeps the shade far off
        shell.add(shade, *[front_panel(0.08, h - 0.3, w / 2.0 + 0.03).rotated("y", TURNS[2 * s]).at(0.0, h / 2.0, z)
                           for z in (ribs if d.level == 1 else ribs[::2]) for s in (1, -1)])
    shell.add(palette.CHASSIS, *[box((w + 0.08, 0.15, l + 0.04), (0.0, y, 0.0)) for y in (0.07, h - 0.08)])
    if d.level == 2:
        return model
    shell.add(palette.CHASSIS, *[box((0.15, h, 0.15), (sx * (w / 2.0 - 0.03), h / 2.0, sz * (l / 2.0 - 0.03)))
                                 for sx in (1, -1) for sz in (1, -1)])
    bars = (-0.9, -0.35, 0.35, 0.9)
    shell.add(palette.STEEL, *[box((0.05, h - 0.4, 0.05), (x, h / 2.0, -l / 2.0 - 0.05)) for x in bars])
    if not d.full:
        return model
    shell.add(palette.STEEL, *[box((0.25, 0.05, 0.05), (x + 0.12, 1.2, -l / 2.0 - 0.05)) for x in bars],
              *[box((0.1, 0.12, 0.03), (x, y, -l / 2.0 - 0.03)) for x in bars for y in (0.35, h - 0.35)])
    shell.add(palette.CHASSIS, box((0.03, h - 0.3, 0.04), (0.0, h / 2.0, -l / 2.0 - 0.02)),
              *[box((0.06, 0.18, 0.05), (sx * 1.12, y, -l / 2.0 - 0.02)) for sx in (1, -1) for y in (0.5, 1.3, 2.1)])
    shell.add(palette.WHITE_PAINT, box((0.3, 0.2, 0.02), (-0.62, 1.9, -l / 2.0 - 0.02)))
    return model


def models():
    return [with_stand_ins(house, "house_small", "single-storey house, cream walls, red roof", (8.0, 6.0), 1,
                           "efe3c8", "a8452e", texture.WEATHERBOARD),
            with_stand_ins(house, "house_large", "two-storey house, pale blue walls, grey roof", (10.0, 8.0), 2,
                           "c9dbe6", "6a747e", texture.BRICK),
            with_stand_ins(warehouse),
            *[with_stand_ins(container, name, colour) for name, colour in (
                ("container_red", "b8322a"), ("container_blue", "2a5f9e"), ("container_green", "3f7d4a"))]]
