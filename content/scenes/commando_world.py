"""The commando missions' world: dirt ground with an asphalt yard, the compound's
fence line, the buildings, trees and lamps around it, and the models that dress
each mission's walls. Every wall keeps its own box collider; the models here
stand inside it, so routes, sight lines and the navigation mesh are the walls'."""

import random

from lib import Obj, colour, component

GROUND_SIZE = 200
# Half the side of the fenced compound; every mission plays inside it.
COMPOUND = 56
# Half the side of the trodden dirt round the fence.
SURROUNDINGS = 80
FENCE_PANEL = 4.0
FENCE_HEIGHT = 1.9
# Bounds of the models dressing the walls (docs/models.md).
CONTAINER = (2.53, 2.59, 6.18)
HOUSE = (8.8, 5.5, 7.44)
CONTAINERS = ("container_red", "container_blue", "container_green")


def mesh(name, position, yaw=0, scale=None, obj_name="Model", tint=None):
    """A model; `tint` (#rrggbb) multiplies its colours."""
    fields = {"mesh": f"models/{name}.glb"}
    if tint:
        fields["color"] = colour(tint)
    return Obj(obj_name, position=list(position), rotation=[0, yaw, 0] if yaw else None,
               scale=list(scale) if scale else None,
               components=[component("MeshRenderer", **fields)])


def solid_mesh(name, position, size, yaw=0):
    """A model with a box collider of its footprint (`size` along its own axes)."""
    obj = mesh(name, position, yaw, obj_name=name.title().replace("_", ""))
    obj.comp("BoxCollider", size=list(size), center=[0, size[1] / 2, 0])
    return obj


def ground():
    """Grass far out, trodden dirt round the fence, the compound's gravel inside it and
    an asphalt yard in its middle; one collider under them all."""
    return [
        Obj("Ground", components=[
            component("MeshRenderer", shape="plane", size=[GROUND_SIZE, 1, GROUND_SIZE],
                      surface="grass"),
            component("BoxCollider", size=[GROUND_SIZE, 0.2, GROUND_SIZE],
                      center=[0, -0.1, 0])]),
        Obj("Surroundings", position=[0, 0.01, 0], components=[
            component("MeshRenderer", shape="plane", size=[2 * SURROUNDINGS, 1, 2 * SURROUNDINGS],
                      surface="dirt")]),
        Obj("Compound", position=[0, 0.02, 0], components=[
            component("MeshRenderer", shape="plane", size=[2 * COMPOUND, 1, 2 * COMPOUND],
                      surface="gravel")]),
        Obj("Yard", position=[0, 0.04, 0], components=[
            component("MeshRenderer", shape="plane", size=[36, 1, 36], surface="asphalt")]),
    ]


def fence_side(name, centre, yaw):
    """One side of the compound: palisade panels over its length, one collider."""
    length = 2 * COMPOUND
    panels = int(length / FENCE_PANEL)
    side = Obj(name, position=list(centre), rotation=[0, yaw, 0], components=[
        component("BoxCollider", size=[length, FENCE_HEIGHT, 0.3],
                  center=[0, FENCE_HEIGHT / 2, 0])])
    for i in range(panels):
        x = -length / 2 + FENCE_PANEL * (i + 0.5)
        side.add(mesh("fence", (x, 0, 0)))
    return side


def fence_line():
    return Obj("Fence", children=[
        fence_side("North", (0, 0, COMPOUND), 0),
        fence_side("South", (0, 0, -COMPOUND), 0),
        fence_side("East", (COMPOUND, 0, 0), 90),
        fence_side("West", (-COMPOUND, 0, 0), 90),
    ])


def lamps():
    """Lamps just inside the corners, their arms over the compound."""
    inset = COMPOUND - 2
    corners = [(inset, inset, 225), (-inset, inset, 135), (inset, -inset, -45),
               (-inset, -inset, 45)]
    return Obj("Lamps", children=[solid_mesh("street_lamp", (x, 0, z), (0.4, 7.2, 0.4), yaw)
                                  for x, z, yaw in corners])


def outside():
    """What stands beyond the fence: the depot's warehouses to the north, the
    village's houses to the west, stacked containers to the east, trees all round."""
    far = COMPOUND + 20
    parts = [
        solid_mesh("warehouse", (-20, 0, far + 4), (24.6, 10.2, 33.6), 180),
        solid_mesh("warehouse", (20, 0, far + 4), (24.6, 10.2, 33.6), 180),
        solid_mesh("house_small", (-far, 0, -24), HOUSE, 90),
        solid_mesh("house_large", (-far, 0, 0), (10.8, 9.2, 9.44), 90),
        solid_mesh("house_small", (-far, 0, 24), HOUSE, 90),
    ]
    for i, z in enumerate((-30, -20, 20, 30)):
        parts.append(solid_mesh(CONTAINERS[i % 3], (far - 8, 0, z), CONTAINER))
        parts.append(mesh(CONTAINERS[(i + 1) % 3], (far - 8, CONTAINER[1], z)))
    for i, (x, z) in enumerate([(-40, -far), (-10, -far - 4), (18, -far), (44, -far - 2),
                                (far, 50), (far + 4, -52), (-far - 6, 48), (-far, -50)]):
        parts.append(solid_mesh("tree_pine" if i % 2 else "tree_round", (x, 0, z),
                                (0.8, 6.4, 0.8), i * 37))
    return Obj("Outside", children=parts + greenery())


# Where the buildings beyond the fence stand (x, z, half x, half z), kept free of greenery.
BUILT_UP = [(-20, 80, 15, 20), (20, 80, 15, 20), (-76, 0, 8, 32), (68, 0, 5, 36)]
TREES, BUSHES = 36, 44


def greenery():
    """Trees and bushes scattered over the ground round the fence, none on the buildings:
    the same every time (a fixed seed)."""
    rng = random.Random(COMPOUND)
    spots = []
    while len(spots) < TREES + BUSHES:
        x, z = rng.uniform(-SURROUNDINGS, SURROUNDINGS), rng.uniform(-SURROUNDINGS, SURROUNDINGS)
        outside_fence = max(abs(x), abs(z)) > COMPOUND + 4
        if outside_fence and not any(abs(x - bx) < hx and abs(z - bz) < hz
                                     for bx, bz, hx, hz in BUILT_UP):
            spots.append((round(x, 2), round(z, 2), round(rng.uniform(0, 360))))
    trees = [solid_mesh("tree_pine" if i % 3 else "tree_round", (x, 0, z), (0.8, 6.4, 0.8), yaw)
             for i, (x, z, yaw) in enumerate(spots[:TREES])]
    bushes = [mesh("bush", (x, 0, z), yaw, obj_name="Bush") for x, z, yaw in spots[TREES:]]
    return trees + bushes


def world():
    """The scenery every mission shares."""
    return ground() + [fence_line(), lamps(), outside()]


def wall_models(index, width, height, depth):
    """The models dressing a wall of this size: a row of containers along a long
    wall, a hut on a square block; scaled to fit the wall's box, standing on the
    ground under its centre (-height / 2)."""
    base = -height / 2
    if min(width, depth) >= 4:
        return [mesh("house_small", (0, base, 0),
                     scale=(width / HOUSE[0], height * 1.2 / HOUSE[1], depth / HOUSE[2]))]
    length, thickness = max(width, depth), min(width, depth)
    yaw = 90 if width > depth else 0
    count = max(1, round(length / CONTAINER[2]))
    step = length / count
    scale = (thickness / CONTAINER[0], height / CONTAINER[1], step / CONTAINER[2])
    models = []
    for i in range(count):
        offset = -length / 2 + step * (i + 0.5)
        position = (offset, base, 0) if yaw else (0, base, offset)
        models.append(mesh(CONTAINERS[(index + i) % 3], position, yaw, scale))
    return models


def dressed_wall(name, index, position, size):
    wall = Obj(name, position=list(position),
               components=[component("BoxCollider", size=list(size))])
    for part in wall_models(index, *size):
        wall.add(part)
    return wall
