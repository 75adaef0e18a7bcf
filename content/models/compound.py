"""The enemy compound's cover and camp: sandbag walls, oil drums, a watchtower, an army tent, a
parked army truck and jeep, and bushes. Fronts face +z; the vehicles are parked props, their wheels
part of the model."""

import math

from geometry import box, cone, cylinder, extrude, lathe, merge, sphere
from model import Material, Model, with_stand_ins
import palette
import texture

SANDBAG = Material("Sandbag", "b59f74", roughness=0.95, texture=texture.SPECKLE)
# Drums are painted white and tinted per drum by their renderer's colour.
DRUM_PAINT = Material("DrumPaint", "e4e2dc", roughness=0.55, metallic=0.3)
CANVAS = Material("Canvas", "69693f", roughness=0.95, texture=texture.FOLIAGE)
TIMBER = Material("Timber", "7d5a38", roughness=0.9, texture=texture.PLANKS)
ROOF_IRON = Material("RoofIron", "6e7072", roughness=0.6, metallic=0.4, texture=texture.CORRUGATED)
ARMY_GREEN = Material("Paint", "56603a", roughness=0.7, metallic=0.1, texture=texture.CAMOUFLAGE)
SHRUB = Material("Shrub", "4f7c38", roughness=0.9, texture=texture.FOLIAGE)

BAG_LENGTH, BAG_HEIGHT, BAG_DEPTH = 0.6, 0.22, 0.5
SANDBAG_ROWS = 4
SANDBAG_WALL_LENGTH = 3.0
# (z, y) cross-section of one filled bag: flat where it rests, bulging at the sides.
BAG_PROFILE = [(-0.2, 0.0), (0.2, 0.0), (0.25, 0.07), (0.25, 0.15), (0.2, 0.22), (-0.2, 0.22), (-0.25, 0.15),
               (-0.25, 0.07)]


def bag_row(d, row):
    """One course of bags along x; every other course is set half a bag over, cut at the wall's ends."""
    shift = BAG_LENGTH / 2.0 if row % 2 else 0.0
    half = SANDBAG_WALL_LENGTH / 2.0
    y = row * BAG_HEIGHT
    bags = []
    x = -half - shift
    while x < half - 0.01:
        left, right = max(x, -half), min(x + BAG_LENGTH, half)
        length = right - left - 0.02
        if d.full:
            bag = extrude(BAG_PROFILE, length)
        else:
            bag = box((length, BAG_HEIGHT, BAG_DEPTH), (0.0, BAG_HEIGHT / 2.0, 0.0), ("-y",))
        bags.append(bag.at((left + right) / 2.0, y, 0.0))
        x += BAG_LENGTH
    return merge(*bags)


def sandbag_wall(d):
    """Four staggered courses of bags, 3 m long; the rough stand-in is one slab per course."""
    model = Model("sandbag_wall", "sandbag wall, 3 m long (x), %.2f m high, 0.5 m deep" % (SANDBAG_ROWS * BAG_HEIGHT))
    wall = model.part("Sandbags")
    for row in range(SANDBAG_ROWS):
        if d.level == 2:
            wall.add(SANDBAG, box((SANDBAG_WALL_LENGTH - 0.02 * row, BAG_HEIGHT, BAG_DEPTH),
                                  (0.0, (row + 0.5) * BAG_HEIGHT, 0.0), ("-y",)))
        else:
            wall.add(SANDBAG, bag_row(d, row))
    return model


def oil_drum(d):
    """A 200-litre drum: a steel shell with two rolling hoops and a lid with its bung."""
    model = Model("oil_drum", "oil drum, 0.58 m across and 0.88 m high, white paint to tint")
    drum = model.part("Drum")
    segments = d.pick(16, 10, 6)
    if d.level == 2:
        drum.add(DRUM_PAINT, cylinder(0.29, 0.88, segments).at(0.0, 0.44, 0.0))
        return model
    hoops = [(0.28, 0.0), (0.29, 0.02), (0.29, 0.28), (0.3, 0.3), (0.29, 0.32), (0.29, 0.56), (0.3, 0.58),
             (0.29, 0.6), (0.29, 0.86), (0.27, 0.88), (0.0, 0.88)]
    drum.add(DRUM_PAINT, lathe([(0.0, 0.0)] + hoops, segments, smooth_angle=20.0))
    if d.full:
        drum.add(palette.GUN_METAL, cylinder(0.04, 0.02, 8).at(0.14, 0.89, 0.0))
    return model


def watchtower(d):
    """A timber tower: four braced legs, a platform 4.2 m up behind a plank parapet, a ladder at the
    front and an iron roof. The coarse stand-in has no braces or rungs, the rough one no ladder."""
    model = Model("watchtower", "guard watchtower, 3 m square, platform 4.2 m up")
    frame, roof = model.part("Tower"), model.part("Roof")
    deck, parapet = 4.2, 1.1
    legs = [(x, z) for x in (-1.35, 1.35) for z in (-1.35, 1.35)]
    frame.add(TIMBER, *[box((0.2, deck + parapet + 1.0, 0.2), (x, (deck + parapet + 1.0) / 2.0, z)) for x, z in legs])
    frame.add(TIMBER, box((3.2, 0.16, 3.2), (0.0, deck, 0.0)))
    walls = [((3.2, parapet, 0.08), (0.0, deck + parapet / 2.0, s * 1.56)) for s in (1, -1)]
    walls += [((0.08, parapet, 3.2), (s * 1.56, deck + parapet / 2.0, 0.0)) for s in (1, -1)]
    frame.add(TIMBER, *[box(size, centre) for size, centre in walls])
    if d.full:
        frame.add(TIMBER, *[braces(x, z, deck) for x, z in ((0.0, 1.35), (0.0, -1.35))])
        frame.add(TIMBER, *[braces(x, z, deck).rotated("y", 90.0) for x, z in ((0.0, 1.35), (0.0, -1.35))])
    if d.level < 2:
        frame.add(palette.WOOD, *[box((0.08, deck, 0.08), (x, deck / 2.0, 1.75)) for x in (-0.3, 0.3)])
    if d.full:
        frame.add(palette.WOOD, *[box((0.6, 0.05, 0.05), (0.0, 0.35 * k, 1.75)) for k in range(1, 12)])
    top = deck + parapet + 1.0
    roof.add(ROOF_IRON, cone(2.5, 0.9, 4).rotated("y", 45.0).at(0.0, top, 0.0))
    return model


def braces(x, z, deck):
    """Two crossed diagonals between a pair of legs 2.7 m apart, in the plane z = `z`, from 0.3 m
    above the ground to 0.3 m under the deck."""
    span, rise = 2.7, deck - 0.6
    angle = math.degrees(math.atan2(span, rise))
    return merge(*[box((0.1, math.hypot(span, rise), 0.1)).rotated("z", s * angle).at(x, deck / 2.0, z)
                   for s in (1, -1)])


def army_tent():
    """A ridge tent of olive canvas, its entrance at the +z end: upright side walls, a roof to the
    ridge, a door flap, and a pole at each end of the ridge."""
    model = Model("army_tent", "army ridge tent, 4.2 m wide and 5.6 m long, entrance at +z")
    tent = model.part("Tent")
    profile = [(-2.1, 0.0), (2.1, 0.0), (2.1, 1.3), (0.0, 2.7), (-2.1, 1.3)]  # (z, y) before the turn
    tent.add(CANVAS, extrude(profile, 5.6).rotated("y", 90.0))
    tent.add(palette.PLASTIC, box((1.2, 1.8, 0.04), (0.0, 0.9, 2.82), ("-z",)))
    tent.add(palette.WOOD, *[cylinder(0.05, 0.3, 6).at(0.0, 2.85, z) for z in (2.75, -2.75)])
    return model


def wheel(radius, width, segments, x, z):
    """A tyre with its hub, the axle along x."""
    return (cylinder(radius, width, segments, "x").at(x, radius, z),
            cylinder(radius * 0.55, width + 0.04, max(6, segments // 2), "x").at(x, radius, z))


def wheels_of(d, radius, width, track, axles):
    """The tyres and the hubs of a vehicle's axles; the rough stand-in shows no hubs."""
    tyres, hubs = [], []
    for z in axles:
        for x in (track / 2.0, -track / 2.0):
            tyre, hub = wheel(radius, width, d.pick(16, 10, 6), x, z)
            tyres.append(tyre)
            hubs.append(hub)
    return merge(*tyres), merge(*hubs) if d.level < 2 else None


def army_truck(d):
    """A six-wheeled army lorry: a square cab behind a short bonnet, a canvas tilt over the load bed;
    the rough stand-in's wheels are six-sided and it has no lights or bumper."""
    model = Model("army_truck", "army truck with a canvas-covered load bed, parked; wheels included")
    body, glass, running = model.part("Body"), model.part("Windows"), model.part("Wheels")
    body.add(ARMY_GREEN, box((2.3, 0.9, 1.2), (0.0, 1.25, 2.9)),  # bonnet
             box((2.4, 1.3, 1.6), (0.0, 1.85, 1.55)),  # cab
             box((2.5, 0.3, 4.6), (0.0, 1.15, -1.2)))  # load bed floor
    body.add(CANVAS, extrude([(-2.3, 0.0), (2.3, 0.0), (2.3, 1.5), (1.9, 1.9), (-1.9, 1.9), (-2.3, 1.5)], 2.5)
             .at(0.0, 1.3, -1.2))
    body.add(palette.CHASSIS, box((1.6, 0.35, 7.0), (0.0, 0.75, 0.2)))
    if d.level < 2:
        body.add(palette.GUN_METAL, box((2.4, 0.25, 0.2), (0.0, 0.85, 3.6)))
        body.add(palette.HEADLIGHT, *[cylinder(0.12, 0.06, d.pick(10, 6, None), "z").at(x, 1.4, 3.52)
                                      for x in (0.8, -0.8)])
    glass.add(palette.GLASS, box((2.0, 0.6, 0.04), (0.0, 2.15, 2.36)),
              *[box((0.04, 0.55, 0.8), (s * 1.21, 2.15, 1.75)) for s in (1, -1)])
    tyres, hubs = wheels_of(d, 0.55, 0.4, 2.0, (2.6, -1.2, -2.5))
    running.add(palette.TYRE, tyres)
    if hubs:
        running.add(palette.HUB, hubs)
    return model


def jeep(d):
    """An open army jeep: a low body, a fold-down windscreen, seats, a spare wheel on the back."""
    model = Model("jeep", "open army jeep, parked; wheels included")
    body, glass, running = model.part("Body"), model.part("Windows"), model.part("Wheels")
    body.add(ARMY_GREEN, box((1.7, 0.55, 3.6), (0.0, 0.85, 0.0)),
             box((1.5, 0.25, 1.1), (0.0, 1.2, 1.2)))  # bonnet top
    body.add(palette.PLASTIC, *[box((0.5, 0.5, 0.45), (x, 1.25, -0.2)) for x in (0.4, -0.4)])
    if d.level < 2:
        body.add(palette.PLASTIC, box((1.4, 0.4, 0.45), (0.0, 1.3, -1.2)))
        body.add(palette.HEADLIGHT, *[cylinder(0.09, 0.05, d.pick(10, 6, None), "z").at(x, 1.05, 1.82)
                                      for x in (0.55, -0.55)])
    body.add(palette.GUN_METAL, box((1.6, 0.06, 0.06), (0.0, 1.85, 0.55)),
             *[box((0.06, 0.55, 0.06), (x, 1.6, 0.55)) for x in (0.77, -0.77)])
    glass.add(palette.GLASS, box((1.48, 0.45, 0.03), (0.0, 1.6, 0.55)))
    tyres, hubs = wheels_of(d, 0.4, 0.3, 1.6, (1.2, -1.2))
    spare, spare_hub = wheel(0.38, 0.26, d.pick(16, 10, 6), 0.0, 0.0)
    running.add(palette.TYRE, tyres, spare.rotated("y", 90.0).at(0.0, 0.62, -1.93))
    if hubs:
        running.add(palette.HUB, hubs, spare_hub.rotated("y", 90.0).at(0.0, 0.62, -1.93))
    return model


def bush(d):
    """A low shrub of a few overlapping clumps; the rough stand-in keeps the two biggest."""
    model = Model("bush", "shrub, about 2.2 m across and 1.3 m high")
    shrub = model.part("Bush")
    clumps = ((0.8, (0.0, 0.7, 0.0)), (0.6, (0.55, 0.55, 0.3)), (0.55, (-0.5, 0.5, -0.25)),
              (0.5, (0.15, 0.45, -0.55)), (0.45, (-0.3, 0.42, 0.5)))  # biggest first, none below the ground
    count = d.pick(5, 5, 2)
    segments, rings = d.pick((8, 6), (8, 4), (4, 2))
    shrub.add(SHRUB, *[sphere(radius, segments, rings).scaled(1.0, 0.85, 1.0).at(x, y, z)
                       for radius, (x, y, z) in clumps[:count]])
    return model


def models():
    return [with_stand_ins(build) for build in (sandbag_wall, oil_drum, watchtower, army_truck, jeep, bush)] + [
        army_tent()]
