"""Road tiles, 12 x 12 m, that join edge to edge: an 8 m carriageway of two 4 m lanes with
pavements either side; parking bay markings.

Tiles lie on y = 0: asphalt up to 0.03 m, markings up to 0.04 m, pavements up to 0.12 m.
The straight tile runs along z; the corner turns from the -z edge to the +x edge.
"""

import math

from geometry import arc_points, box, merge, slab
from detail import COARSE, FULL
from model import Material, Model, with_stand_ins
import palette

TILE = 12.0
HALF = TILE / 2.0
LANE = 4.0
ROAD_HALF = LANE  # two lanes, one each side of the centre line
ASPHALT_TOP, MARK_TOP, PAVEMENT_TOP = 0.03, 0.04, 0.12
LINE = 0.15
MARKING = Material("Marking", "f4f4f0", roughness=0.7)


def rect(x0, z0, x1, z1):
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


def asphalt(outline):
    return slab(outline, 0.0, ASPHALT_TOP)


def pavement(d, outline):
    return slab(outline, 0.0, PAVEMENT_TOP, bevel=d.bevel(0.02))


def line(x, z, length, along_z=True, width=LINE):
    size = (width, MARK_TOP - ASPHALT_TOP, length) if along_z else (length, MARK_TOP - ASPHALT_TOP, width)
    return box(size, (x, (ASPHALT_TOP + MARK_TOP) / 2.0, z))


def dashes(along_z=True, offset=0.0, start=-HALF, end=HALF):
    """A dashed centre line: 3 m dashes every 6 m, placed so that tiles continue the rhythm."""
    parts, z = [], -HALF + 1.5
    while z < HALF:
        if start <= z - 1.5 and z + 1.5 <= end:
            parts.append(line(offset, z, 3.0) if along_z else line(z, offset, 3.0, along_z=False))
        z += 6.0
    return merge(*parts)


def tile(name, description):
    model = Model(name, description)
    return model, model.part("Road")


def road_straight(d):
    model, road = tile("road_straight", "straight road tile along z")
    road.add(palette.ASPHALT, asphalt(rect(-ROAD_HALF, -HALF, ROAD_HALF, HALF)))
    road.add(palette.KERB, *[pavement(d, rect(s * ROAD_HALF, -HALF, s * HALF, HALF)) for s in (1, -1)])
    road.add(MARKING, dashes(), *[line(s * (ROAD_HALF - 0.3), 0.0, TILE) for s in (1, -1)])
    road.add(palette.CONCRETE, side_kerb(1), side_kerb(-1))
    return model


KERB_WIDTH = 0.3


def kerb(x0, z0, x1, z1):
    """Kerbstones edging a pavement: a pale band over the rectangle, laid flush on the paving."""
    return box((abs(x1 - x0), 0.004, abs(z1 - z0)), ((x0 + x1) / 2.0, PAVEMENT_TOP, (z0 + z1) / 2.0))


def side_kerb(sx):
    """The kerb along the whole tile on the -x (sx = -1) or +x (1) side of the road along z."""
    return kerb(sx * ROAD_HALF, -HALF, sx * (ROAD_HALF + KERB_WIDTH), HALF)


def corner_kerbs(corners):
    """The kerbs on both road-facing edges of each corner pavement block."""
    return [kerb(sx * ROAD_HALF, sz * ROAD_HALF, sx * HALF, sz * (ROAD_HALF + KERB_WIDTH)) for sx, sz in corners] + \
        [kerb(sx * ROAD_HALF, sz * ROAD_HALF, sx * (ROAD_HALF + KERB_WIDTH), sz * HALF) for sx, sz in corners]


def arc_kerb(centre, radius):
    """A kerb along a quarter circle, its pieces kept inside the tile's edges."""
    return along_arc(centre, radius, lambda length: kerb(-KERB_WIDTH / 2.0, 0.03 - length / 2.0, KERB_WIDTH / 2.0,
                                                           length / 2.0 - 0.03), count=16)


def road_corner(d):
    """The corner; its stand-ins have coarser curves and no kerbs, the rough one no markings either."""
    model, road = tile("road_corner", "quarter-turn road tile from the -z edge to the +x edge")
    centre = (HALF, -HALF)
    outer_count, inner_count = d.pick((16, 8), (8, 4), (6, 3))
    outer = arc_points(centre, HALF + ROAD_HALF, 90.0, 180.0, outer_count)
    inner = arc_points(centre, HALF - ROAD_HALF, 180.0, 90.0, inner_count)
    road.add(palette.ASPHALT, asphalt(outer + inner))
    road.add(palette.KERB, pavement(d, [centre] + arc_points(centre, HALF - ROAD_HALF, 90.0, 180.0, inner_count)),
             pavement(d, [(-HALF, HALF), (-HALF, -HALF)] + outer[::-1] + [(HALF, HALF)]))
    if d.level < 2:
        pieces = d.pick(12, 6, None)
        road.add(MARKING, curved_line(centre, HALF, pieces, dashed=True),
                 *[curved_line(centre, HALF + s * (ROAD_HALF - 0.3), pieces) for s in (1, -1)])
    if d.full:
        road.add(palette.CONCRETE, *[arc_kerb(centre, HALF + s * (ROAD_HALF + KERB_WIDTH / 2.0)) for s in (1, -1)])
    return model


def along_arc(centre, radius, piece, count=12, every=1):
    """Short straight pieces along the corner's quarter circle; piece(length) lies along z at the origin."""
    pieces = []
    for k in range(0, count, every):
        angle = 90.0 + 90.0 * (k + 0.5) / count
        x = centre[0] + radius * math.cos(math.radians(angle))
        z = centre[1] + radius * math.sin(math.radians(angle))
        length = 2.0 * radius * math.sin(math.radians(90.0 / count / 2.0)) + 0.02
        pieces.append(piece(length).rotated("y", -angle).at(x, 0.0, z))
    return merge(*pieces)


def curved_line(centre, radius, count=12, dashed=False):
    """A marking along a quarter circle in `count` pieces (every other one when dashed)."""
    return along_arc(centre, radius, lambda length: line(0.0, 0.0, length), count, every=2 if dashed else 1)


def corner_pavements(d, corners):
    """Square pavement blocks in the given corners ((+1 or -1, +1 or -1) for x and z)."""
    return [pavement(d, rect(sx * ROAD_HALF, sz * ROAD_HALF, sx * HALF, sz * HALF)) for sx, sz in corners]


def stop_line(approach):
    """A stop line across the right-hand lane of the approach from the -z, +z, -x or +x edge."""
    d = ROAD_HALF + 0.3
    return {"-z": line(ROAD_HALF / 2.0, -d, ROAD_HALF, along_z=False, width=0.4),
            "+z": line(-ROAD_HALF / 2.0, d, ROAD_HALF, along_z=False, width=0.4),
            "+x": line(d, ROAD_HALF / 2.0, ROAD_HALF, width=0.4),
            "-x": line(-d, -ROAD_HALF / 2.0, ROAD_HALF, width=0.4)}[approach]


def road_t(d):
    """The T junction; its stand-in has no kerbs and square-edged pavements."""
    model, road = tile("road_t", "T junction tile: the road along z with a branch to the +x edge")
    road.add(palette.ASPHALT, asphalt(rect(-ROAD_HALF, -HALF, ROAD_HALF, HALF)),
             asphalt(rect(ROAD_HALF, -ROAD_HALF, HALF, ROAD_HALF)))
    road.add(palette.KERB, pavement(d, rect(-HALF, -HALF, -ROAD_HALF, HALF)), *corner_pavements(d, [(1, 1), (1, -1)]))
    if d.full:
        road.add(palette.CONCRETE, side_kerb(-1), *corner_kerbs([(1, 1), (1, -1)]))
    road.add(MARKING, dashes(start=-HALF, end=HALF), line(-(ROAD_HALF - 0.3), 0.0, TILE), stop_line("+x"),
             dashes(along_z=False, start=ROAD_HALF + 0.5, end=HALF))
    return model


def road_cross(d):
    """The crossroads; its stand-in has no kerbs and square-edged pavements."""
    model, road = tile("road_cross", "crossroads tile joining all four edges")
    road.add(palette.ASPHALT, asphalt(rect(-ROAD_HALF, -HALF, ROAD_HALF, HALF)),
             *[asphalt(rect(s * ROAD_HALF, -ROAD_HALF, s * HALF, ROAD_HALF)) for s in (1, -1)])
    road.add(palette.KERB, *corner_pavements(d, [(1, 1), (1, -1), (-1, 1), (-1, -1)]))
    road.add(MARKING, *[stop_line(a) for a in ("-z", "+z", "-x", "+x")])
    if d.full:
        road.add(palette.CONCRETE, *corner_kerbs([(1, 1), (1, -1), (-1, 1), (-1, -1)]))
    return model


def parking_bay(name, width, length, description):
    """A bay outline with a thick stop bar at the +z end; material "Marking" is what the game tints."""
    model = Model(name, description)
    bay = model.part("Marking")
    hw, hl = width / 2.0, length / 2.0
    bay.add(MARKING, line(hw, 0.0, length), line(-hw, 0.0, length), line(0.0, -hl, width + LINE, along_z=False),
            line(0.0, hl, width + LINE, along_z=False, width=0.5),
            *[line(0.0, 0.0, 1.2, along_z=False).rotated("y", 45.0).at(0.0, 0.0, hl - 1.0 - 0.9 * k)
              for k in range(3)])
    model.mark("Stop", (0.0, 0.0, hl - 0.5), "the front of the parked vehicle goes here")
    return model


def models():
    return [road_straight(FULL), with_stand_ins(road_corner), with_stand_ins(road_t, levels=(COARSE,)),
            with_stand_ins(road_cross, levels=(COARSE,)),
            parking_bay("parking_bay", 4.0, 18.0, "parking bay outline for a truck with its trailer, 4 x 18 m"),
            parking_bay("parking_bay_short", 3.6, 12.0, "parking bay outline for a single vehicle, 3.6 x 12 m")]
