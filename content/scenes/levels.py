"""The ten driving levels: layout data per level and the builders that turn it into the level's
prop group (roads, barriers, scenery, checkpoints, goal, intro flight, autoplay route)."""

import math

from lib import Obj, colour
from props import (STREET, box, controller, event, key, look_rotation, shape, state, track,
                   transition, trigger, world_sound)
from streets import along, clear_of_roads, model, pavements, scenery, street_lamps, traffic_body
from vehicles import SEAT_COUNT

ROAD = "#3a3d42"
LINE = "#e8e8e8"
WALL = "#c9c2b0"
INTRO_LENGTH = 6.0
PICKUP_SEQUENCE_LENGTH = 5.0
ENDING_LENGTH = 4.0
BUS_SPEED = 4
END_POINT_SPEED = 12
PICKUP_SPEED = 8


class Level:
    """One level: where it starts, where it ends, its roads and its timing."""

    def __init__(self, kind, objective, spawn, bounds, roads, route, time_limit, second_time,
                 spawn_yaw=0, **details):
        self.kind = kind
        self.objective = objective
        self.spawn = spawn
        self.spawn_yaw = spawn_yaw
        self.bounds = bounds  # (x min, x max, z min, z max)
        self.roads = roads  # ((x0, z0), (x1, z1), width)
        self.route = route  # [(name, (x, z))]
        self.time_limit = time_limit
        self.second_time = second_time
        self.details = details


def straight(x0, z0, x1, z1, width=12):
    return ((x0, z0), (x1, z1), width)


LEVELS = [
    Level("bay",
          "Back the truck onto the trailer until it hitches, then park truck and trailer in the "
          "marked bay at the end of the road.",
          spawn=(0, 0.3, -60), bounds=(-20, 20, -88, 42),
          roads=[straight(0, -85, 0, 40)],
          route=[("P0 reverse", (0, -66.5)), ("P1", (0, -30)), ("P2 slow", (0, 24.5))],
          time_limit=150, second_time=140, trailer=(0, -72), bay=((0, 20), 0),
          checkpoints=[(0, -30, 0), (0, 0, 0)]),
    Level("destination",
          "Drive north, turn right at the crossing and reach the green destination. "
          "Let the cross traffic pass.",
          spawn=(-40, 0.3, -80), bounds=(-60, 60, -95, 45),
          roads=[straight(-40, -92, -40, 26), straight(-46, 20, 55, 20), straight(10, -60, 10, 40)],
          route=[("P0", (-40, 6)), ("P1", (-33, 17)), ("P2", (-20, 20)), ("P3", (40, 20))],
          time_limit=100, second_time=90, destination=((40, 20), 90),
          traffic=[[(10, -55), (10, 38), (14, 38), (14, -55)]],
          checkpoints=[(-40, -20, 0), (0, 20, 90)]),
    Level("ambulance",
          "Pick up the two patients waiting by the road (stop slowly in each marked place), "
          "then deliver them to the hospital.",
          spawn=(0, 0.3, -80), bounds=(-20, 70, -95, 85),
          roads=[straight(0, -92, 0, 26), straight(-6, 20, 56, 20), straight(50, 14, 50, 80)],
          route=[("P0 stop", (0, -35)), ("P1", (0, 6)), ("P2", (7, 17)), ("P3 stop", (25, 20)),
                 ("P4", (43, 22)), ("P5", (50, 32)), ("P6 slow", (50, 62))],
          time_limit=150, second_time=75,
          pickups=[((0, -35), 0), ((25, 20), 90)], end_point=((50, 62), 0),
          checkpoints=[(0, -10, 0), (40, 20, 90)]),
    Level("bus",
          "Stop at each bus stop facing along the road, open the doors, let the passengers "
          "board and leave, close the doors and drive on. Two stops.",
          spawn=(0, 0.3, -80), bounds=(-20, 25, -95, 70),
          roads=[straight(0, -92, 0, 66)],
          route=[("P0", (0, -50)), ("P1 stop", (0, -30)), ("P2", (0, 20)), ("P3 stop", (0, 40))],
          time_limit=150, second_time=140,
          stops=[{"at": ((0, -30), 0), "board": [0, 1], "leave": []},
                 {"at": ((0, 40), 0), "board": [], "leave": [0, 1]}],
          checkpoints=[(0, -5, 0)]),
    Level("end_point",
          "Follow the road through two turns and roll slowly into the blue end point.",
          spawn=(-40, 0.3, -80), bounds=(-60, 50, -95, 72),
          roads=[straight(-40, -92, -40, 6), straight(-46, 0, 36, 0), straight(30, -6, 30, 68)],
          route=[("P0", (-40, -14)), ("P1", (-33, -3)), ("P2", (-20, 0)), ("P3", (16, 0)),
                 ("P4", (27, 7)), ("P5", (30, 20)), ("P6 slow", (30, 52))],
          time_limit=90, second_time=80, end_point=((30, 52), 0),
          checkpoints=[(-40, -40, 0), (0, 0, 90)]),
    Level("bay",
          "Hitch the trailer, take the wide corner to the east yard and park in the bay.",
          spawn=(0, 0.3, -60), bounds=(-22, 84, -88, 24),
          roads=[straight(0, -85, 0, 6, 14), straight(-7, 0, 80, 0, 14)],
          route=[("P0 reverse", (0, -66.5)), ("P1", (0, -28)), ("P2", (2, -14)), ("P3", (9, -4)),
                 ("P4", (22, 0)), ("P5 slow", (64.5, 0))],
          time_limit=120, second_time=110, trailer=(0, -72), bay=((60, 0), 90),
          checkpoints=[(0, -30, 0), (30, 0, 90)]),
    Level("destination",
          "Carry the crate on your roof to the depot without dropping it: mind the buildings "
          "and the traffic at both crossings.",
          spawn=(-50, 0.3, -80), bounds=(-70, 70, -95, 70),
          roads=[straight(-50, -92, -50, -4), straight(-56, -10, 56, -10), straight(50, -16, 50, 66),
                 straight(0, -60, 0, 60)],
          route=[("P0", (-50, -28)), ("P1", (-44, -14)), ("P2", (-32, -10)), ("P3", (34, -10)),
                 ("P4", (45, -4)), ("P5", (50, 8)), ("P6", (50, 45))],
          time_limit=90, second_time=80, destination=((50, 45), 0), cargo=True,
          traffic=[[(-4, -55), (-4, 55), (4, 55), (4, -55)]],
          checkpoints=[(-50, -40, 0), (0, -10, 90), (50, 20, 0)]),
    Level("ambulance",
          "Three patients need you: stop slowly at each marked place to pick them up, then "
          "rush them to the hospital.",
          spawn=(-50, 0.3, -80), bounds=(-70, 70, -95, 82),
          roads=[straight(-50, -92, -50, 6), straight(-56, 0, 56, 0), straight(50, -6, 50, 78)],
          route=[("P0 stop", (-50, -40)), ("P1", (-50, -14)), ("P2", (-43, -3)),
                 ("P3 stop", (-20, 0)), ("P4 stop", (25, 0)), ("P5", (43, 2)), ("P6", (50, 14)),
                 ("P7 slow", (50, 62))],
          time_limit=180, second_time=70,
          pickups=[((-50, -40), 0), ((-20, 0), 90), ((25, 0), 90)], end_point=((50, 62), 0),
          checkpoints=[(-50, -20, 0), (0, 0, 90)]),
    Level("bus",
          "Three stops on the town loop: passengers board at the first, change at the second "
          "and leave at the last. Stop facing along the road and work the doors.",
          spawn=(-40, 0.3, -80), bounds=(-60, 60, -95, 72),
          roads=[straight(-40, -92, -40, 6, 14), straight(-47, 0, 46, 0, 14),
                 straight(40, -7, 40, 68, 14)],
          route=[("P0", (-40, -60)), ("P1 stop", (-40, -40)), ("P2", (-40, -14)),
                 ("P3", (-33, -2)), ("P4", (-20, 0)), ("P5 stop", (0, 0)), ("P6", (26, 0)),
                 ("P7", (37, 8)), ("P8", (40, 20)), ("P9 stop", (40, 40))],
          time_limit=180, second_time=170,
          stops=[{"at": ((-40, -40), 0), "board": [0, 1], "leave": []},
                 {"at": ((0, 0), 90), "board": [2], "leave": [0]},
                 {"at": ((40, 40), 0), "board": [], "leave": [1, 2]}],
          checkpoints=[(-40, -20, 0), (20, 0, 90)]),
    Level("end_point",
          "The long haul: across town through the traffic to the far garage. "
          "Roll slowly into the blue end point.",
          spawn=(50, 0.3, -80), bounds=(-70, 70, -95, 80),
          roads=[straight(50, -92, 50, -14), straight(56, -20, -56, -20), straight(-50, -26, -50, 76),
                 straight(0, -60, 0, 60)],
          route=[("P0", (50, -36)), ("P1", (44, -23)), ("P2", (32, -20)), ("P3", (-34, -20)),
                 ("P4", (-46, -14)), ("P5", (-50, -2)), ("P6 slow", (-50, 60))],
          time_limit=80, second_time=70, end_point=((-50, 60), 0),
          traffic=[[(-4, -55), (-4, 55), (4, 55), (4, -55)]],
          checkpoints=[(50, -40, 0), (0, -20, 90), (-50, 20, 0)]),
]


def rotate(local, yaw):
    """A local (x, z) offset turned by yaw degrees about the vertical axis."""
    x, z = local
    c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    return (x * c + z * s, -x * s + z * c)


def at(origin, yaw, local):
    dx, dz = rotate(local, yaw)
    return (origin[0] + dx, origin[1] + dz)


# ---- shared pieces -----------------------------------------------------------------------


def roads(level):
    group = Obj("Roads")
    for index, ((x0, z0), (x1, z1), width) in enumerate(level.roads):
        others = [other for other in level.roads if other is not level.roads[index]]
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        centre = ((x0 + x1) / 2, 0.02, (z0 + z1) / 2)
        road = group.add(shape("plane", f"Road{index}", centre, (width, 1, length), ROAD,
                               rotation=(0, yaw, 0), surface="asphalt"))
        for dash in range(int(length // 8)):
            offset = -length / 2 + 4 + dash * 8
            # The centre line stops where another road crosses.
            if not clear_of_roads(others, *along(level.roads[index], length / 2 + offset, 0), 2):
                continue
            road.add(shape("plane", f"Line{dash}", (0, 0.01, offset), (0.25, 1, 3), LINE))
    return group


def barriers(level):
    x0, x1, z0, z1 = level.bounds
    group = Obj("Barriers")
    height, thick = 1.4, 1.0
    sides = (("North", ((x0 + x1) / 2, z1 + thick / 2), (x1 - x0 + 2 * thick, thick)),
             ("South", ((x0 + x1) / 2, z0 - thick / 2), (x1 - x0 + 2 * thick, thick)),
             ("West", (x0 - thick / 2, (z0 + z1) / 2), (thick, z1 - z0)),
             ("East", (x1 + thick / 2, (z0 + z1) / 2), (thick, z1 - z0)))
    for name, (x, z), (sx, sz) in sides:
        group.add(box(f"Wall{name}", (x, height / 2, z), (sx, height, sz), WALL, tag="env",
                      solid=True))
    return group


def checkpoints(level, index):
    group = Obj("CheckPoints")
    for number, (x, z, yaw) in enumerate(level.details.get("checkpoints", ()), start=1):
        # The gate's origin is where a reset puts the vehicle: on the road, facing along it.
        gate = trigger(f"CheckPoint{number}", (x, 0.3, z), (14, 4, 2), id=f"m{index}_cp{number}",
                       rotation=(0, yaw, 0)).comp("iAmCheckPoint", mReset="reset_player")
        gate.get("BoxCollider")["center"] = [0, 1.7, 0]
        # The arch, widened to span the road and its pavements, stands on the ground.
        arch = gate.add(model("Arch", "checkpoint_arch", (0, -0.3, 0)))
        arch.scale = (1.5, 1, 1)
        group.add(gate)
    return group


def autoplay_route(level):
    route = Obj("AutoplayRoute", components=[{"type": "WaypointPath", "loop": False}])
    for name, (x, z) in level.route:
        route.add(Obj(name, position=(x, 0, z)))
    return route


def intro_camera(level, index):
    start = intro_path(level)[0]
    return Obj("IntroCamera", id=f"intro{index}", position=start[0], rotation=start[1],
               components=[
                   {"type": "Animator", "enabled": False,
                    "controller": f"animators/intro_level{index}.json"},
                   {"type": "Camera", "depth": 3},
                   {"type": "onEnableDisable", "vehicleCamera": "camera",
                    "hideObjects": ["vehicle_canvas"]},
                   {"type": "offAction", "vehicleCamera": "camera", "actionCamera": f"intro{index}"}])


def intro_path(level):
    """Camera poses from high over the goal back to just behind the vehicle's start."""
    goal = level.route[-1][1]
    spawn = (level.spawn[0], level.spawn[2])
    middle = ((goal[0] + spawn[0]) / 2, (goal[1] + spawn[1]) / 2)
    poses = []
    for (x, z), height, back in ((goal, 18, 30), (middle, 28, 40), (spawn, 8, 16)):
        position = (x, height, z - back)
        poses.append((position, look_rotation(position, (x, 0, z))))
    return poses


def intro_controller(level):
    poses = intro_path(level)
    times = [0, INTRO_LENGTH * 0.5, INTRO_LENGTH]
    return controller("fly", [state("fly", INTRO_LENGTH, [
        track("", "position", [key(t, p) for t, (p, _) in zip(times, poses)]),
        track("", "rotation", [key(t, r) for t, (_, r) in zip(times, poses)]),
    ], [event(INTRO_LENGTH, "ActionOff")])])


def figure(name, position, yaw, tint, id=None, tag=None, active=True):
    """A standing person made of primitives; its origin is at the feet."""
    person = Obj(name, id=id, tag=tag, position=position, rotation=(0, yaw, 0), active=active)
    person.add(shape("box", "Body", (0, 0.85, 0), (0.5, 0.9, 0.3), tint))
    person.add(shape("sphere", "Head", (0, 1.55, 0), (0.35, 0.35, 0.35), "#e0b48c"))
    person.add(shape("box", "Legs", (0, 0.3, 0), (0.4, 0.6, 0.25), "#2d3142"))
    return person


# ---- goals -------------------------------------------------------------------------------


def trailer_goal(level, index):
    tx, tz = level.details["trailer"]
    (bx, bz), bay_yaw = level.details["bay"]
    p = f"m{index}_"
    trailer = Obj("Trailer", id=p + "trailer", tag="Trailer", position=(tx, 0.3, tz), components=[
        {"type": "Rigidbody", "mass": 800, "angularDrag": 0.5},
        {"type": "BoxCollider", "size": [2.4, 1.4, 8], "center": [0, 1.2, 0]},
        {"type": "VehicleController", "wheels": [
            {"position": [-0.94, 0.57, -2.5], "radius": 0.52, "drive": True, "handbrake": True,
             "model": p + "trailer_wheel_l"},
            {"position": [0.94, 0.57, -2.5], "radius": 0.52, "drive": True, "handbrake": True,
             "model": p + "trailer_wheel_r"}],
         "maxMotorForce": 0, "keyboardInput": False, "playerInput": False},
        {"type": "ConfigurableJoint", "anchor": [0, 1.0, 4.2], "angularXMotion": "Locked",
         "angularYMotion": "Limited", "angularYLimit": 70, "angularZMotion": "Locked"},
        {"type": "trailerAttached", "mCamera": {"ref": "camera", "component": "FollowCamera"},
         "height": 9, "distance": 20}])
    trailer.add(Obj("Shell", position=(0, -0.2, 0.3), components=[
        {"type": "MeshRenderer", "mesh": "models/trailer.glb"}]))
    for side in ("l", "r"):
        trailer.add(Obj(f"Wheel{side.upper()}", id=f"{p}trailer_wheel_{side}", components=[
            {"type": "MeshRenderer", "mesh": "models/wheel_truck_dual.glb"}]))
    trailer.add(Obj("Coupling", id=p + "coupling", position=(0, 1.0, 4.8)).comp(
        "BoxCollider", size=[1.4, 1.4, 1.4], isTrigger=True).comp(
        "ZodeRedozJoint", _ConfigurableJoint=p + "trailer",
        parent={"ref": p + "trailer", "component": "trailerAttached"}, arrow=p + "arrow",
        trailer=p + "trailer", boundary=p + "boundary"))
    arrow = Obj("Arrow", id=p + "arrow", position=(tx, 4, tz + 6), rotation=(0, 180, 0)).comp(
        "SnowManMove", Lowerlimit=3.5, Uperlimit=4.5, MoveSpeed=1)
    arrow.add(shape("box", "Shaft", (0, 0, 0), (0.5, 0.5, 1.6), "#ffd600"))
    arrow.add(shape("box", "Tip", (0, 0, 1.0), (1.2, 0.5, 0.5), "#ffd600"))
    boundary = box("Boundary", (tx, 0.5, tz + 9), (6, 1, 0.3), "#ff8000", id=p + "boundary")
    boundary.get("MeshRenderer")["surface"] = "hazard"
    boundary.components.insert(0, {"type": "BoxCollider", "size": [6, 1, 0.3], "isTrigger": True})
    bay = Obj("ParkingBay", id=p + "bay", position=(bx, 0, bz), rotation=(0, bay_yaw, 0),
              components=[{"type": "ParkingManager", "TimerCountMen": "count_panel",
                           "CountDownText": {"ref": "count_text", "component": "Text"},
                           "ParkRenderer": {"ref": p + "marking", "component": "MeshRenderer"},
                           "FinishMenu": "complete_panel"}])
    marking = bay.add(Obj("Marking", id=p + "marking", tag="ParkPlace", position=(0, 0.03, 0),
                          components=[{"type": "MeshRenderer", "shape": "plane", "size": [4.4, 1, 16],
                                       "color": colour("#ff0000")}]))
    lines = marking.add(Obj("Lines"))
    for side in (-2.3, 2.3):
        lines.add(shape("plane", "Edge", (side, 0.01, 0), (0.2, 1, 16.4), LINE))
    lines.add(shape("plane", "End", (0, 0.01, 8.1), (4.8, 1, 0.2), LINE))
    marking.add(box("Sign", (3.4, 1.5, 8), (0.2, 3, 1.2), "#1565c0"))
    marking.add(shape("box", "Guide", (0, 0.05, -10), (1.0, 0.05, 3), "#ffffff"))
    bay.add(trigger("TruckHalf", (0, 1.5, 4.5), (4, 3, 6), id=p + "bay_front").comp(
        "ParkingTrigger", tNum=1, warning={"ref": "warning", "component": "Text"},
        tManager={"ref": p + "bay", "component": "ParkingManager"}))
    bay.add(trigger("TrailerHalf", (0, 1.5, -4), (4, 3, 7), id=p + "bay_back").comp(
        "ParkingTrigger", tNum=2, warning={"ref": "warning", "component": "Text"},
        tManager={"ref": p + "bay", "component": "ParkingManager"}))
    helper = Obj("Helper", position=(0, 4.2, 0), components=[
        {"type": "iamchildof"}, {"type": "Helper", "DistanceToHide": 12}])
    helper.add(shape("box", "Pointer", (0, 0, 0.8), (0.3, 0.3, 1.6), "#00e5ff"))
    return [trailer, arrow, boundary, bay, helper]


def fireworks(p):
    """Three rockets of sparks over the destination, bursting again and again while shown."""
    shells = Obj("FireWorks", id=p + "fireworks")
    for i, (x, z, start, end) in enumerate(((-3, 2, "#ff5252", "#ffd740"),
                                            (3, 2, "#40c4ff", "#e040fb"),
                                            (0, -3, "#69f0ae", "#ffab40"))):
        shells.add(Obj(f"Rocket{i}", position=(x, 7 + i, z), components=[
            {"type": "ParticleSystem", "playOnAwake": True, "loop": True, "rate": 30,
             "burst": 60, "lifetime": 1.4, "speed": 8, "spread": 180, "gravity": 3,
             "drag": 0.8, "startColor": colour(start), "endColor": colour(end, 0),
             "startSize": 0.45, "endSize": 0.15, "maxParticles": 150, "additive": True}]))
    return shells


def destination_goal(level, index):
    (x, z), yaw = level.details["destination"]
    p = f"m{index}_"
    goal = Obj("Destination", id=p + "destination", position=(x, 0, z), rotation=(0, yaw, 0),
               components=[{"type": "BoxCollider", "size": [8, 3, 8], "isTrigger": True},
                           {"type": "DestinationManager", "fireWorks": p + "fireworks",
                            "carCamra": "camera", "DestinationCamra": p + "destination_camera",
                            "Tag": "Player"},
                           {"type": "MeshRenderer", "shape": "plane", "size": [8, 1, 8],
                            "color": colour("#00e676", 0.6), "surface": "goal"}])
    goal.add(fireworks(p))
    camera_at = (10, 7, -12)
    goal.add(Obj("DestinationCamera", id=p + "destination_camera", position=camera_at,
                 rotation=look_rotation(camera_at, (0, 3, 0)), components=[
                     {"type": "Camera", "depth": 4}]))
    for side in (-4.5, 4.5):
        goal.add(shape("cylinder", "Flag", (side, 2, 4), (0.3, 4, 0.3), "#00c853"))
    goal.add(model("Ring", "goal_ring")).scale = (1.3, 1, 1.3)
    pieces = [goal]
    for number, loop in enumerate(level.details.get("traffic", ())):
        pieces.extend(traffic(p, number, loop))
    return pieces


def traffic(p, number, loop):
    path_id, car_id = f"{p}path{number}", f"{p}car{number}"
    path = Obj(f"TrafficPath{number}", id=path_id, components=[{"type": "WaypointPath", "loop": True}])
    for i, (x, z) in enumerate(loop):
        path.add(Obj(f"Point{i}", position=(x, 0, z)))
    x, z = loop[0]
    car = Obj(f"TrafficCar{number}", id=car_id, tag="Traffic", position=(x, 0, z), components=[
        {"type": "BoxCollider", "size": [2, 1.5, 4.5], "center": [0, 0.75, 0]},
        {"type": "PathFollower", "path": {"ref": path_id, "component": "WaypointPath"}, "speed": 8},
        world_sound("horn", STREET)])
    traffic_body(car, number)
    car.add(trigger("StopVolume", (0, 1, 5), (3, 2, 5), id=f"{p}stop{number}").comp(
        "TrafficAI", path={"ref": car_id, "component": "PathFollower"}, speed=8,
        hornSound={"ref": car_id, "component": "AudioSource"}))
    return [path, car]


def end_point(p, position, yaw, active=True):
    x, z = position
    point = Obj("EndPoint", id=p + "end_point", position=(x, 0, z), rotation=(0, yaw, 0),
                active=active, components=[
                    {"type": "BoxCollider", "size": [6, 3, 10], "isTrigger": True},
                    {"type": "levelEndPoint", "busSpeed": END_POINT_SPEED, "endScene": p + "ending"},
                    {"type": "MeshRenderer", "shape": "plane", "size": [6, 1, 10],
                     "color": colour("#2979ff", 0.6), "surface": "goal"}])
    ending = Obj("EndingSequence", id=p + "ending", active=False, position=(x, 0, z),
                 rotation=(0, yaw, 0), components=[
                     {"type": "levelCompletion", "vehicleCamera": "camera",
                      "levelEndingCamera": p + "ending_camera"},
                     {"type": "Animator", "controller": "animators/ending_sequence.json"}])
    camera_at = (0, 8, -16)
    ending.add(Obj("EndingCamera", id=p + "ending_camera", active=False, position=camera_at,
                   rotation=look_rotation(camera_at, (0, 1, 0)),
                   components=[{"type": "Camera", "depth": 4}]))
    garage = Obj("Garage", position=(x, 0, z), rotation=(0, yaw, 0))
    for side in (-3.6, 3.6):
        garage.add(box("Wall", (side, 2, 1), (0.4, 4, 12), "#90a4ae", tag="env", solid=True))
    garage.add(box("Roof", (0, 4.2, 1), (7.6, 0.4, 12), "#607d8b"))
    return [point, ending, garage]


def ending_controller():
    return controller("play", [state("play", ENDING_LENGTH, [
        track("EndingCamera", "position", [key(0, (0, 8, -16)), key(ENDING_LENGTH, (8, 5, -10))]),
        track("EndingCamera", "rotation", [key(0, look_rotation((0, 8, -16), (0, 1, 0))),
                                           key(ENDING_LENGTH, look_rotation((8, 5, -10), (0, 1, 0)))]),
    ], [event(ENDING_LENGTH, "levelComplete")])])


def end_point_goal(level, index):
    (x, z), yaw = level.details["end_point"]
    return end_point(f"m{index}_", (x, z), yaw)


def ambulance_goal(level, index):
    p = f"m{index}_"
    pickups = level.details["pickups"]
    stages = []
    for k, ((x, z), yaw) in enumerate(pickups):
        stage = Obj(f"Stage{k}", id=f"{p}stage{k}", active=(k == 0))
        if k > 0:
            stage.add(pickup_sequence(p, k - 1, pickups[k - 1][0]))
        waiting = stage.add(Obj(f"Waiting{k}", id=f"{p}waiting{k}"))
        wx, wz = at((x, z), yaw, (5, 0))
        waiting.add(figure("Patient", (wx, 0, wz), yaw - 90, "#e57373"))
        waiting.add(figure("Medic", (wx + 0.8, 0, wz + 0.8), yaw - 90, "#fafafa"))
        place = stage.add(Obj(f"PickUp{k}", id=f"{p}pickup{k}", position=(x, 0, z),
                              rotation=(0, yaw, 0), components=[
                                  {"type": "BoxCollider", "size": [6, 3, 10], "isTrigger": True},
                                  {"type": "amublancePark", "busSpeed": PICKUP_SPEED,
                                   "patientIndex": k, "hideThem": f"{p}waiting{k}",
                                   "nextParkPlace": f"{p}stage{k + 1}",
                                   "minimumParkingOffset": 0, "maximumParkingOffset": 30,
                                   "minimumDistance": 2},
                                  {"type": "MeshRenderer", "shape": "plane", "size": [6, 1, 10],
                                   "color": colour("#ff1744", 0.6), "surface": "goal"},
                                  # The "MMItem(Clone)" the pick-up removes once it is done.
                                  {"type": "MinimapMarker", "color": colour("#ff1744")}]))
        place.add(shape("cylinder", "Beacon", (3.4, 2, 0), (0.4, 4, 0.4), "#ff1744"))
        stages.append(stage)
    (x, z), yaw = level.details["end_point"]
    final = Obj(f"Stage{len(pickups)}", id=f"{p}stage{len(pickups)}", active=False)
    final.add(pickup_sequence(p, len(pickups) - 1, pickups[-1][0]))
    for piece in end_point(p, (x, z), yaw):
        final.add(piece)
    hospital = final.add(box("Hospital", (x + 14, 6, z + 4), (12, 12, 16), "#eceff1", tag="env",
                             solid=True))
    hospital.add(box("Cross", (-6.1, 3, 0), (0.2, 3, 1), "#d50000"))
    stages.append(final)
    return stages


def pickup_sequence(p, k, place):
    """Ends the pick-up's action camera: the vehicle's own camera and controls come back. It
    stands at the pick-up `place` (x, z), where its sound is heard."""
    x, z = place
    return Obj(f"PickupSequence{k}", id=f"{p}sequence{k}", position=(x, 0, z), components=[
        world_sound("pickup", STREET, playOnAwake=True),
        {"type": "Animator", "controller": "animators/pickup_sequence.json"},
        {"type": "offAction", "vehicleCamera": "camera"}])


def pickup_controller():
    return controller("play", [state("play", PICKUP_SEQUENCE_LENGTH, [],
                                     [event(PICKUP_SEQUENCE_LENGTH, "ActionOff")])])


def bus_goal(level, index):
    p = f"m{index}_"
    stops = level.details["stops"]
    pieces = []
    riders = {}
    for k, stop in enumerate(stops):
        for rider in stop["board"]:
            riders.setdefault(rider, {})["pick"] = k
        for rider in stop["leave"]:
            riders.setdefault(rider, {})["drop"] = k
    for k, stop in enumerate(stops):
        (x, z), yaw = stop["at"]
        last = k == len(stops) - 1
        volume = Obj(f"Stop{k}", id=f"{p}busstop{k}", position=(x, 0, z), rotation=(0, yaw, 0),
                     active=(k == 0), components=[
                         {"type": "BoxCollider", "size": [7, 3, 14], "isTrigger": True},
                         {"type": "MeshRenderer", "shape": "plane", "size": [6, 1, 14],
                          "color": colour("#ffea00", 0.55), "surface": "goal"},
                         {"type": "parkManager", "completeCheckPoint": last,
                          "vehicleCamera": "camera", "minimumParkingOffset": -1,
                          "maximumParkingOffset": 30, "minimumDistance": 2, "busSpeed": BUS_SPEED,
                          "gateButton": "gate_button",
                          "myallPassanger": [{"ref": f"{p}man{r}", "component": "manController"}
                                             for r in stop["board"]],
                          "myPassanger": len(stop["board"]),
                          "myDropPassanger": len(stop["leave"]),
                          "dropMyPassangerPlz": [f"{p}man{r}" for r in stop["leave"]],
                          **({} if last else {"activeNext": f"{p}busstop{k + 1}"})},
                         # The "MMButtonItem(Clone)" the stop removes when the bus leaves.
                         {"type": "MinimapMarker", "button": True, "color": colour("#ffea00")}])
        volume.add(box("Sign", (4.2, 1.6, 6), (0.2, 3.2, 0.9), "#1565c0"))
        pieces.append(volume)
        # On the pavement, open towards the road.
        sx, sz = at((x, z), yaw, (8.2, 0))
        pieces.append(model(f"Shelter{k}", "bus_shelter", (sx, 0, sz), (0, yaw - 90, 0)))
    for rider, stops_of in sorted(riders.items()):
        pick, drop = stops_of["pick"], stops_of["drop"]
        (x, z), yaw = stops[pick]["at"]
        slot = stops[pick]["board"].index(rider)
        wx, wz = at((x, z), yaw, (6.2, 1.5 - 1.4 * slot))
        person = figure(f"Passenger{rider}", (wx, 0, wz), yaw - 90,
                        ("#8e24aa", "#00897b", "#f4511e", "#3949ab")[rider % 4],
                        id=f"{p}man{rider}", tag="pick")
        person.components = [
            {"type": "BoxCollider", "size": [0.5, 1.8, 0.5], "center": [0, 0.9, 0],
             "isTrigger": True},
            # Before the animator: the "sit" state's event plays the boarding sound.
            world_sound("boarding", STREET),
            {"type": "Animator", "controller": "animators/passenger.json"},
            {"type": "manController", "myState": "idle", "moveSpeed": 1.6,
             "myAnim": {"ref": f"{p}man{rider}", "component": "Animator"},
             "mySeatIndex": rider % SEAT_COUNT,
             "myPickPoint": {"ref": f"{p}busstop{pick}", "component": "parkManager"},
             "myDropPoint": {"ref": f"{p}busstop{drop}", "component": "parkManager"}}]
        pieces.append(person)
    return pieces


def passenger_controller():
    bob = [track("Body", "position", [key(0, (0, 0.85, 0)), key(0.25, (0, 0.92, 0)),
                                      key(0.5, (0, 0.85, 0))])]
    return controller("idle", [
        state("idle", 1, loop=True),
        state("walk", 0.5, bob, loop=True),
        state("sit", 1, [track("Legs", "scale", [key(0, (1, 0.5, 1)), key(1, (1, 0.5, 1))])],
              [event(0, "play")]),
    ])


def skip_button_controller():
    """Grows the skip button in and out; its label is switched with it."""

    def label(shown):
        return track("Label", "active", [{"time": 0, "active": shown}])

    shrink = [track("", "scale", [key(0, (0, 0, 0)), key(0.2, (0, 0, 0))]), label(False)]
    grow = [track("", "scale", [key(0, (0, 0, 0)), key(0.2, (1, 1, 1))]), label(True)]
    return controller("hidden", [state("hidden", 0.2, shrink), state("shown", 0.2, grow)],
                      parameters=["show"],
                      transitions=[transition("hidden", "shown", "show", True),
                                   transition("shown", "hidden", "show", False)])


GOALS = {"bay": trailer_goal, "destination": destination_goal, "end_point": end_point_goal,
         "ambulance": ambulance_goal, "bus": bus_goal}


def level_object(index, level):
    group = Obj(f"Level{index}", id=f"level{index}", active=False)
    group.add(intro_camera(level, index))
    for piece in (roads(level), pavements(level), barriers(level), street_lamps(level),
                  scenery(level, index), checkpoints(level, index)):
        group.add(piece)
    for piece in GOALS[level.kind](level, index):
        group.add(piece)
    group.add(autoplay_route(level))
    return group


def level_assets():
    files = {f"animators/intro_level{i}.json": intro_controller(level)
             for i, level in enumerate(LEVELS)}
    files["animators/ending_sequence.json"] = ending_controller()
    files["animators/pickup_sequence.json"] = pickup_controller()
    files["animators/passenger.json"] = passenger_controller()
    files["animators/skip_button.json"] = skip_button_controller()
    return files
