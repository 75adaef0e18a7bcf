"""Wheels: one model per size, centred on the axle, axle along x, the same from both sides."""

import math

from geometry import box, cylinder, lathe, merge
from detail import FULL
from model import Model, with_stand_ins
import palette

SIZES = {  # name: (radius, width, tread blocks, description)
    "wheel_car": (0.34, 0.22, 0, "traffic car wheel"),
    "wheel_light": (0.40, 0.26, 0, "light vehicle wheel (pickup, ambulance)"),
    "wheel_offroad": (0.46, 0.34, 20, "chunky off-road wheel (4x4)"),
    "wheel_truck": (0.52, 0.32, 0, "truck and bus wheel (steering and trailer axles)"),
    "wheel_truck_dual": (0.52, 0.62, 0, "twin truck wheel (driven rear axles)"),
}


def tyre(d, radius, width, rim_radius):
    """The tyre's tread and sidewalls; stand-ins have fewer facets and a chamfered (coarse) or square
    (rough) shoulder."""
    half, shoulder = width / 2.0, min(0.06, width / 4.0) + radius * 0.05
    near = [(radius, -half)]  # the shoulder nearer -x, from the sidewall to the tread
    if d.level < 2:
        steps = d.pick(4, 2, None) - 1
        angles = [math.radians(90.0 * k / steps) for k in range(steps + 1)]
        near = [(radius - shoulder + shoulder * math.sin(a), -half + shoulder - shoulder * math.cos(a)) for a in angles]
    profile = [(rim_radius, -half * 0.92)] + near + [(r, -y) for r, y in reversed(near)] + [(rim_radius, half * 0.92)]
    return lathe(profile, d.pick(24, 16, 10), "x", smooth_angle=40.0)


def tread(d, radius, width, blocks):
    """Raised blocks across the tread, alternating in offset so the wheel's turning reads clearly; a
    stand-in's blocks have no face against the tyre."""
    parts = []
    for k in range(blocks):
        offset = width * (0.12 if k % 2 else -0.12)
        hidden = () if d.full else ("-y",)
        block = box((width * 0.62, 0.04, radius * 0.16), hidden=hidden).at(offset, radius - 0.005, 0.0)
        parts.append(block.rotated("x", 360.0 * k / blocks))
    return merge(*parts)


def rim_face(d, rim_radius, half):
    """The rim disc, seen from one side at x = half: a lip, a shallow dish and a raised hub; a coarse
    stand-in's hub is a low cone, a rough one's disc is flat."""
    lip = [(rim_radius, half * 0.92), (rim_radius * 0.97, half * 0.5)]
    dish = d.pick([(rim_radius * 0.84, half * 0.5), (rim_radius * 0.32, half * 0.5), (rim_radius * 0.26, half * 0.68),
                   (0.0, half * 0.68)],
                  [(rim_radius * 0.32, half * 0.5), (0.0, half * 0.68)],
                  [(0.0, half * 0.5)])
    return lathe(lip + dish, d.pick(24, 16, 10), "x", smooth_angle=30.0)


def vents(d, rim_radius, half, count=6):
    """Dark openings between the spokes, so that a turning wheel is seen to turn."""
    parts = []
    for k in range(count):
        vent = lathe([(rim_radius * 0.15, 0.0), (0.0, 0.0)], d.pick(10, 6, None), "x").at(half * 0.5 + 0.004,
                                                                                        rim_radius * 0.58, 0.0)
        parts.append(vent.rotated("x", 360.0 * k / count + 30.0))
    return merge(*parts)


def lug_nuts(rim_radius, half, count=6):
    parts = []
    for k in range(count):
        nut = cylinder(rim_radius * 0.045, 0.03, 6, "x").at(half * 0.68, rim_radius * 0.16, 0.0)
        parts.append(nut.rotated("x", 360.0 * k / count))
    return merge(*parts)


def both_sides(geometry):
    return merge(geometry, geometry.mirrored_x())


def wheel(d, name, radius, width, blocks, description):
    """A wheel; its stand-ins leave out the lug nuts, the rough one also the vents and tread blocks."""
    rim_radius = radius * 0.62
    half = width / 2.0
    model = Model(name, description)
    part = model.part("Wheel")
    part.add(palette.TYRE, tyre(d, radius, width, rim_radius))
    if blocks and d.level < 2:
        part.add(palette.TYRE, tread(d, radius, width, blocks))
    part.add(palette.RIM, both_sides(rim_face(d, rim_radius, half)))
    if d.full:
        part.add(palette.HUB, both_sides(vents(d, rim_radius, half)), both_sides(lug_nuts(rim_radius, half)))
    elif d.level == 1:
        part.add(palette.HUB, both_sides(vents(d, rim_radius, half)))
    return model


def models():
    return [with_stand_ins(wheel, name, *size) for name, size in SIZES.items()]


def pieces(name, d=FULL):
    """(material, geometry) pairs of a wheel at a detail, for models that carry a wheel in their own mesh."""
    built = wheel(d, name, *SIZES[name])
    return [(material, geometry) for part in built.parts for material, geometry in part.groups.items()]


def radius(name):
    return SIZES[name][0]


def width(name):
    return SIZES[name][1]
