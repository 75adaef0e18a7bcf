"""Pieces every vehicle body is made of: side profiles with wheel arches, glass, lights, bumpers.

A side profile is a polygon of (z, y) points, counter-clockwise with +z to the right; it is
extruded across the vehicle's width.
"""

import math

from geometry import box, cross, extrude, merge, normalize, panel, sub
import palette
import wheels


def arch(z_centre, axle_height, radius, bottom, count=9):
    """`count` points of a wheel arch from its rear foot over the top to its front foot, cut at the sill."""
    rise = max(-1.0, min(1.0, (bottom - axle_height) / radius))
    start = math.degrees(math.asin(rise))
    points = []
    for k in range(count):
        angle = math.radians(180.0 - start - (180.0 - 2.0 * start) * k / (count - 1))
        points.append((z_centre + radius * math.cos(angle), axle_height + radius * math.sin(angle)))
    return points


def side_profile(d, rear, front, bottom, top_front_to_back, arches):
    """A body side: sill from rear to front with wheel arches cut in, then the roof line back."""
    points = [(rear, bottom)]
    for z_centre, axle_height, radius in sorted(arches):
        points.extend(arch(z_centre, axle_height, radius, bottom, d.pick(9, 7, 5)))
    points.append((front, bottom))
    points.extend(top_front_to_back)
    return points


def oriented_panel(corners, normal, offset=0.012):
    """A flat polygon pushed off its surface along the normal, wound to face that normal."""
    moved = [tuple(c[i] + normal[i] * offset for i in range(3)) for c in corners]
    if sum(a * b for a, b in zip(cross(sub(moved[1], moved[0]), sub(moved[2], moved[0])), normal)) < 0:
        moved.reverse()
    return panel(moved, normal)


def slanted_glass(low, high, half_width, facing):
    """Glass on a front (facing +1) or rear (facing -1) face spanning two (z, y) profile points."""
    dz, dy = high[0] - low[0], high[1] - low[1]
    normal = normalize((0.0, -dz, dy))
    if normal[2] * facing < 0:
        normal = (0.0, -normal[1], -normal[2])
    corners = [(-half_width, low[1], low[0]), (half_width, low[1], low[0]),
               (half_width, high[1], high[0]), (-half_width, high[1], high[0])]
    return oriented_panel(corners, normal)


def side_glass(outline, half_width):
    """Side windows on both flanks from one (z, y) outline."""
    right = [(half_width, y, z) for z, y in outline]
    left = [(-half_width, y, z) for z, y in outline]
    return [oriented_panel(right, (1.0, 0.0, 0.0)), oriented_panel(left, (-1.0, 0.0, 0.0))]


def pair(d, size, x, y, z, radius=0.02):
    """Two mirrored rounded boxes at x and -x, e.g. a pair of lamps."""
    return [d.rounded_box(size, radius, (x, y, z)), d.rounded_box(size, radius, (-x, y, z))]


def lamps(d, half_width, y, z, size=(0.28, 0.18, 0.06)):
    return pair(d, size, half_width - size[0] / 2.0 - 0.08, y, z)


def bumper(d, width, y, z, height=0.22, depth=0.22):
    return d.rounded_box((width, height, depth), 0.05, (0.0, y, z))


def wheel_markers(model, axles):
    """Wheel centres as markers, "Wheel_<axle><L|R>": R is +x, the right-hand side facing +z."""
    for label, z, track, wheel in axles:
        height = wheels.radius(wheel)
        note = "%s, radius %.2f m, width %.2f m" % (wheel, height, wheels.width(wheel))
        model.mark("Wheel_%sL" % label, (-track / 2.0, height, z), note)
        model.mark("Wheel_%sR" % label, (track / 2.0, height, z), note)


def number_plates(d, cab, front, rear, width=0.52, height=0.12):
    """Plates with dark rims on the front and rear faces, each given as (y, z) of the face; a coarse
    stand-in has the plates without rims, a rough one none."""
    for (y, z), facing in ((front, 1), (rear, -1)) if d.level < 2 else ():
        if d.full:
            cab.add(palette.PLASTIC, box((width + 0.04, height + 0.04, 0.01), (0.0, y, z + facing * 0.005)))
        cab.add(palette.PLATE, box((width, height, 0.01), (0.0, y, z + facing * 0.01)))


def mirrors(d, x, y, z, reach):
    """Door mirrors on both sides: an arm from the door at (±x, y, z) and a head `reach` out."""
    parts = []
    for side in (1, -1):
        parts.append(box((reach, 0.04, 0.04), (side * (x + reach / 2.0), y - 0.08, z)))
        parts.append(d.rounded_box((0.05, 0.24, 0.14), 0.015, (side * (x + reach), y, z)))
    return parts


def grille(width, height, y, z, bars=4):
    """Horizontal dark bars across a grille opening on a front face at z."""
    step = height / bars
    return [box((width, step * 0.45, 0.03), (0.0, y - height / 2.0 + step * (k + 0.5), z)) for k in range(bars)]


def door_seams(d, half_width, front, rear, bottom, top):
    """The shut lines of a side door on both flanks, from `front` back to `rear` (z), and its handle,
    painted 1 mm proud of a flank at ±half_width; on a stand-in only their outer faces, 4 mm proud so
    that far away, where depth is coarse, they do not flicker."""
    parts = []
    for side in (1, -1):
        x = side * (half_width + (0.001 if d.full else 0.004))
        hidden = () if d.full else tuple(face for face in ("+x", "-x", "+y", "-y", "+z", "-z")
                                         if face != ("+x" if side > 0 else "-x"))
        parts += [box((0.002, top - bottom, 0.02), (x, (top + bottom) / 2.0, z), hidden) for z in (front, rear)]
        parts.append(box((0.002, 0.02, front - rear), (x, bottom + 0.01, (front + rear) / 2.0), hidden))
        parts.append(box((0.002, 0.04, 0.16), (x, top - 0.1, rear + 0.18), hidden))
    return parts


def fender(d, x, axle_zs, axle_height, radius, width=0.72, thickness=0.05):
    """Mudguards over a row of wheels at (x, axle_height, z): an arched band over each wheel,
    bridged by a flat top between neighbouring wheels; on the rough stand-in one flat top over all."""
    outer, inner = radius + thickness, radius
    if d.level == 2:
        reach = outer * math.cos(math.radians(15.0))
        front, rear = max(axle_zs) + reach, min(axle_zs) - reach
        return box((width, thickness, front - rear), (x, axle_height + inner + thickness / 2.0, (front + rear) / 2.0))
    step = d.pick(15, 30, 50)
    band = [(outer * math.cos(math.radians(a)), outer * math.sin(math.radians(a))) for a in range(15, 166, step)]
    band += [(inner * math.cos(math.radians(a)), inner * math.sin(math.radians(a))) for a in range(165, 14, -step)]
    arches = [extrude(band, width).at(x, axle_height, z) for z in axle_zs]
    bridges = [box((width, thickness, abs(a - b)), (x, axle_height + inner + thickness / 2.0, (a + b) / 2.0))
               for a, b in zip(axle_zs, axle_zs[1:])]
    return merge(*arches, *bridges)
