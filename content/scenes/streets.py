"""What lines a level's roads: pavements, street lamps, houses, container stacks, trees and the
traffic cars, all from the generated models (docs/models.md). Nothing here stands on a road, a
junction or next to a point of the level's route, so the goals stay reachable."""

import math

from lib import Obj, colour

PAVEMENT = "#8d8a84"
KERB = "#c4c0b6"
PAVEMENT_WIDTH = 2.6
LAMP_SPACING = 22
# Lamps and scenery keep this far from every point of the route (stops, pick-ups, bays).
ROUTE_CLEARANCE = 7
# (model, footprint width x height x depth) of the buildings that line the streets.
HOUSES = (("house_small", (8.8, 5.5, 7.44)), ("house_large", (10.8, 9.2, 9.44)))
CONTAINERS = ("container_red", "container_blue", "container_green")
CONTAINER_SIZE = (2.53, 2.59, 6.18)
TREES = ("tree_round", "tree_pine")
# (model, wheelbase half length) of the traffic cars; wheels at x = +-0.78, axle 0.34 m high.
TRAFFIC_CARS = (("car_sedan", 1.40), ("car_hatchback", 1.25), ("car_taxi", 1.40))
CAR_WHEEL_X, CAR_WHEEL_RADIUS = 0.78, 0.34


def model(name, file, position=(0, 0, 0), rotation=None):
    return Obj(name, position=position, rotation=rotation, components=[
        {"type": "MeshRenderer", "mesh": f"models/{file}.glb"}])


def solid_model(name, file, position, yaw, size):
    """A model standing on the ground with a box collider over its footprint."""
    piece = model(name, file, position, (0, yaw, 0))
    piece.tag = "env"
    piece.components.insert(0, {"type": "BoxCollider", "size": list(size),
                                "center": [0, size[1] / 2, 0]})
    return piece


def distance_to_road(road, x, z):
    (x0, z0), (x1, z1), _ = road
    dx, dz = x1 - x0, z1 - z0
    t = max(0.0, min(1.0, ((x - x0) * dx + (z - z0) * dz) / (dx * dx + dz * dz)))
    return math.hypot(x - (x0 + t * dx), z - (z0 + t * dz)), (x0 + t * dx, z0 + t * dz)


def clear_of_roads(roads, x, z, margin):
    return all(distance_to_road(road, x, z)[0] >= road[2] / 2 + margin for road in roads)


def clear_of_route(level, x, z):
    return all(math.hypot(x - px, z - pz) >= ROUTE_CLEARANCE for _, (px, pz) in level.route)


def along(road, distance, offset):
    """The point `distance` metres from the road's start, `offset` metres to its right."""
    (x0, z0), (x1, z1), _ = road
    length = math.hypot(x1 - x0, z1 - z0)
    ux, uz = (x1 - x0) / length, (z1 - z0) / length
    return x0 + ux * distance + uz * offset, z0 + uz * distance - ux * offset


def road_yaw(road):
    (x0, z0), (x1, z1), _ = road
    return math.degrees(math.atan2(x1 - x0, z1 - z0))


def pavement_runs(level, road, offset):
    """(start, end) distances along `road` where its side strip at `offset` crosses no other road."""
    (x0, z0), (x1, z1), _ = road
    others = [other for other in level.roads if other is not road]
    runs, start = [], None
    length = int(math.hypot(x1 - x0, z1 - z0))
    for step in range(length + 1):
        free = clear_of_roads(others, *along(road, step, offset), PAVEMENT_WIDTH / 2)
        if free and start is None:
            start = step
        if start is not None and (not free or step == length):
            if step - start >= 3:
                runs.append((start, step))
            start = None
    return runs


def pavements(level):
    group = Obj("Pavements")
    for index, road in enumerate(level.roads):
        width = road[2]
        for side in (-1, 1):
            offset = side * (width / 2 + PAVEMENT_WIDTH / 2)
            for run, (start, end) in enumerate(pavement_runs(level, road, offset)):
                x, z = along(road, (start + end) / 2, offset)
                strip = group.add(Obj(f"Pavement{index}_{side + 1}_{run}", position=(x, 0.012, z),
                                      rotation=(0, road_yaw(road), 0), components=[
                                          {"type": "MeshRenderer", "shape": "plane",
                                           "size": [PAVEMENT_WIDTH, 1, end - start],
                                           "color": colour(PAVEMENT)}]))
                strip.add(Obj("Kerb", position=(-side * (PAVEMENT_WIDTH / 2 - 0.15), 0.004, 0),
                              components=[{"type": "MeshRenderer", "shape": "plane",
                                           "size": [0.3, 1, end - start],
                                           "color": colour(KERB)}]))
    return group


def street_lamps(level):
    """Lamps on alternate sides of every road, arms over the carriageway, none at a junction."""
    group = Obj("StreetLamps")
    count = 0
    for road in level.roads:
        others = [other for other in level.roads if other is not road]
        length = math.hypot(road[1][0] - road[0][0], road[1][1] - road[0][1])
        for number, distance in enumerate(range(8, int(length) - 6, LAMP_SPACING)):
            side = 1 if number % 2 else -1
            x, z = along(road, distance, side * (road[2] / 2 + 1.0))
            if not clear_of_roads(others, x, z, 6) or not clear_of_route(level, x, z):
                continue
            yaw = road_yaw(road) - side * 90
            group.add(solid_model(f"Lamp{count}", "street_lamp", (x, 0, z), yaw, (0.3, 7, 0.3)))
            count += 1
    return group


def facing_road(level, x, z):
    """Yaw that turns a building's front (+z) towards the nearest road."""
    _, (rx, rz) = min(distance_to_road(road, x, z) for road in level.roads)
    return round(math.degrees(math.atan2(rx - x, rz - z)) / 90) * 90


def container_stack(name, x, z, yaw, seed):
    """Two containers side by side and a third on top."""
    width, height, _ = CONTAINER_SIZE
    stack = Obj(name, tag="env", position=(x, 0, z), rotation=(0, yaw, 0), components=[
        {"type": "BoxCollider", "size": [2 * width + 0.2, 2 * height, CONTAINER_SIZE[2]],
         "center": [0, height, 0]}])
    for slot, (cx, cy) in enumerate(((-width / 2 - 0.1, 0), (width / 2 + 0.1, 0),
                                     (width / 2 + 0.1, height))):
        stack.add(model(f"Container{slot}", CONTAINERS[(seed + slot) % 3], (cx, cy, 0)))
    return stack


def tree(name, x, z, seed):
    return solid_model(name, TREES[seed % 2], (x, 0, z), seed * 37 % 360, (0.6, 3, 0.6))


def scenery(level, index):
    """Houses, container stacks and trees on a grid, wherever they stand clear of every road."""
    x0, x1, z0, z1 = level.bounds
    group = Obj("Scenery")
    count = 0
    for gx in range(int(x0) + 7, int(x1) - 3, 14):
        for gz in range(int(z0) + 7, int(z1) - 3, 14):
            if not clear_of_roads(level.roads, gx, gz, 8) or not clear_of_route(level, gx, gz):
                continue
            # Neighbouring cells along either axis differ in kind.
            seed = abs(gx // 14 * 5 + gz // 14 * 3 + index)
            kind = seed % 7
            yaw = facing_road(level, gx, gz)
            if kind < 3:
                file, size = HOUSES[kind % 2]
                group.add(solid_model(f"House{count}", file, (gx, 0, gz), yaw, size))
            elif kind == 3:
                group.add(container_stack(f"Containers{count}", gx, gz, yaw, seed))
            else:
                group.add(tree(f"Tree{count}", gx, gz, seed))
                group.add(tree(f"Tree{count}b", gx + 4.5, gz - 3.5, seed + 1))
            count += 1
    return group


def traffic_body(car, number):
    """The traffic car's model and its four wheels, rolling as it drives."""
    file, half_base = TRAFFIC_CARS[number % len(TRAFFIC_CARS)]
    car.add(model("Body", file))
    for label, x, z in (("FL", -CAR_WHEEL_X, half_base), ("FR", CAR_WHEEL_X, half_base),
                        ("RL", -CAR_WHEEL_X, -half_base), ("RR", CAR_WHEEL_X, -half_base)):
        wheel = car.add(model(f"Wheel{label}", "wheel_car", (x, CAR_WHEEL_RADIUS, z)))
        wheel.comp("RollingWheel", radius=CAR_WHEEL_RADIUS)
