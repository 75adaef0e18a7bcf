"""The six player vehicles: one prefab each, used by the level scene and the shop preview.

Every vehicle carries the whole kit a level may ask for, in this child order:
  0 Body (child 0: Seats, seat i carries a pleaseSit trigger), 1 Joint_01 (coupling point),
  2 TrailerPoint (towing pose), 3 Lights (siren), 4 Bed (child 1: Patients, one figure per
  pick-up place), 5 ActionCamera, 6 Cargo (one load per level index), 7 Wheels, 8 Dust,
  9 FrontDoor, 10 BackDoor (door animators), 11 BusPath (boarding and leaving waypoints),
  then the sounds the vehicle package plays: Engine, Screech, Impact and, on the trucks and the
  bus, ReverseBeeper."""

from lib import Obj, colour, data_asset, prefab
from props import (OWN_VEHICLE, box, controller, event, key, look_rotation, shape, state, track,
                   transition, trigger, png, world_sound)

LEVEL_COUNT = 10
# Level indexes whose vehicle carries a load that must not fall.
CARGO_LEVELS = (6,)
SEAT_COUNT = 4
PATIENT_COUNT = 3


class VehicleData:
    """Size and physics of one vehicle; every number the shop shows comes from here. Sizes,
    axles and wheels follow the vehicle's model (docs/models.md)."""

    def __init__(self, name, model, size, axles, wheels, mass, motor, top_speed, brake, steer,
                 door_hinges=None):
        self.name = name
        self.model = model
        self.width, self.height, self.length = size
        # (z, half track) of the front and the rear axle.
        self.front, self.rear_axle = axles
        # (model, radius) of the front and the rear wheels.
        self.front_wheel, self.rear_wheel = wheels
        self.mass = mass
        self.motor = motor
        self.top_speed = top_speed
        self.brake = brake
        self.steer = steer
        # (x, z) of the front and the back door's hinge on a model with doors of its own (the
        # bus: right-hand side, leaves running towards -z); None leaves the doors unseen.
        self.door_hinges = door_hinges

    @property
    def heavy(self):
        """The trucks and the bus, on truck wheels: they beep while reversing."""
        return self.front_wheel == TRUCK

    @property
    def file(self):
        return f"prefabs/vehicles/{self.name}.json"

    @property
    def rear(self):
        return -self.length / 2

    @property
    def door_z(self):
        return self.length / 2 - 1.6

    @property
    def boarding_z(self):
        """Where passengers step in and out: the middle of the front doorway."""
        return self.door_hinges[0][1] - 0.5 if self.door_hinges else self.door_z


# The sideways pull in m/s² (about 1 g) a turn at speed may ask of every vehicle's tyres: a
# quick full turn on the keys or the touch arrows then bends the path without sliding the
# front wheels, which would screech and barely turn any sharper.
CORNERING_GRIP = 10
# How fast the front wheels turn, degrees per second: full lock from straight in about a
# quarter of a second, and a swerve's reversal at speed gradual enough not to slide them.
STEER_SPEED = 150
LIGHT = ("wheel_light", 0.40)
TRUCK = ("wheel_truck", 0.52)
DUAL = ("wheel_truck_dual", 0.52)
VEHICLES = [
    VehicleData("Hauler", "truck", (2.60, 3.22, 6.64), ((2.15, 1.02), (-2.0, 0.94)), (TRUCK, DUAL),
         1500, 9000, 90, 8000, 35),
    VehicleData("Roadster", "pickup", (2.00, 1.66, 5.85), ((1.70, 0.86), (-1.55, 0.86)), (LIGHT, LIGHT),
         1150, 8000, 115, 7000, 38),
    VehicleData("Titan", "flatbed", (2.60, 2.47, 7.35), ((2.55, 1.00), (-1.60, 0.92)), (TRUCK, DUAL),
         2600, 15500, 75, 14000, 31),
    VehicleData("Ambulance", "ambulance", (2.32, 2.64, 6.46), ((2.05, 0.93), (-1.60, 0.93)),
         (LIGHT, LIGHT), 1600, 9800, 100, 9000, 36),
    VehicleData("CityBus", "bus", (2.61, 2.80, 11.32), ((3.55, 1.05), (-2.40, 0.95)), (TRUCK, DUAL),
         3000, 17000, 72, 15000, 34, door_hinges=((1.30, 5.00), (1.30, 0.80))),
    VehicleData("Monarch", "offroad", (2.10, 1.61, 5.05), ((1.40, 0.85), (-1.40, 0.85)),
         (("wheel_offroad", 0.46), ("wheel_offroad", 0.46)), 2000, 14000, 105, 11000, 35),
]
# The stripe along both sides of every vehicle; ChangeMaterialOfTruck gives it the picture of
# the equipped weapon's index (one per weapon of the commando store).
LIVERY_MATERIAL = "materials/truck_livery.json"
LIVERY_COLOURS = ("#ffffff", "#ffd600", "#00e5ff", "#ff1744", "#76ff03", "#ff9100", "#d500f9",
                  "#1de9b6")


def livery_file(index):
    return f"pictures/livery/livery_{index}.png"


def livery_picture(tint):
    """A stripe with a chevron band: the tint on a dark edge."""
    r, g, b = (int(tint[i:i + 2], 16) for i in (1, 3, 5))

    def pixel(x, y):
        edge = y < 2 or y > 13
        chevron = (x + abs(y - 8)) % 16 < 4
        if edge:
            return (30, 30, 30, 255)
        return (r // 2, g // 2, b // 2, 255) if chevron else (r, g, b, 255)

    return png(64, 16, pixel)


# The chassis origin rides this far above the ground at rest (suspension and tyre).
RIDE_HEIGHT = 0.2


def ratings(entry):
    """Shop bars in 0..1: top speed, power (force per mass) and handling (steering and brakes)."""
    speed = entry.top_speed / 120
    power = (entry.motor / entry.mass) / 8
    handling = (entry.steer / 40 + min(1.0, entry.brake / entry.mass / 6)) / 2
    return {name: round(min(1.0, value), 2)
            for name, value in (("speed", speed), ("power", power), ("handling", handling))}


def _wheels(entry):
    wheels, models = [], []
    for label, (z, half_track), (model, radius), front in (
            ("FL", entry.front, entry.front_wheel, True), ("FR", entry.front, entry.front_wheel, True),
            ("RL", entry.rear_axle, entry.rear_wheel, False),
            ("RR", entry.rear_axle, entry.rear_wheel, False)):
        side = -half_track if label.endswith("L") else half_track
        model_id = f"wheel_{label.lower()}"
        # Placed at rest on the ground, so a vehicle shown without its physics
        # (the shop's turntable) still stands on its wheels.
        models.append(Obj(f"Wheel{label}", id=model_id, position=[side, radius, z], components=[
            {"type": "MeshRenderer", "mesh": f"models/{model}.glb"}]))
        wheels.append({"position": [side, radius + 0.05, z], "radius": radius, "steer": front,
                       "drive": not front, "handbrake": not front, "model": model_id})
    return wheels, models


def _dust(wheels):
    """Names a dust system for each wheel (docs/rendering.md's preset) and returns
    their objects: the controller plays one while its wheel brakes hard."""
    systems = []
    for index, wheel in enumerate(wheels):
        dust_id = f"dust_{index}"
        wheel["dust"] = {"ref": dust_id, "component": "ParticleSystem"}
        systems.append(Obj(f"Dust{index}", id=dust_id, components=[
            {"type": "ParticleSystem", "playOnAwake": False, "rate": 40, "lifetime": 1.4,
             "speed": 1.2, "spread": 60, "gravity": -0.3, "drag": 1.5,
             "startColor": [0.62, 0.55, 0.45, 0.55], "endColor": [0.7, 0.65, 0.55, 0],
             "startSize": 0.5, "endSize": 2.0, "maxParticles": 120}]))
    return systems


def _body(entry):
    body = Obj("Body")
    seats = body.add(Obj("Seats"))
    for i in range(SEAT_COUNT):
        seat = trigger(f"Seat{i}", (-0.7, 0.5, entry.door_z - 1.6 - 1.5 * i), (0.5, 2.5, 0.5))
        seat.comp("pleaseSit")
        seats.add(seat)
    body.add(Obj("Shell", position=(0, -RIDE_HEIGHT, 0), components=[
        {"type": "MeshRenderer", "mesh": f"models/{entry.model}.glb"}]))
    for side, x in (("Left", -1), ("Right", 1)):
        body.add(Obj(f"Livery{side}", position=(x * (entry.width / 2 + 0.01), entry.height * 0.42, 0),
                     components=[{"type": "MeshRenderer", "shape": "box",
                                  "size": [0.02, 0.35, entry.length * 0.55],
                                  "materials": [LIVERY_MATERIAL]}]))
    return body


def _bed():
    bed = Obj("Bed", id="bed", active=False, position=(0, 0, -1.2))
    bed.add(box("Stretcher", (0, 1.1, 0), (0.7, 0.15, 2.0), "#c8c8c8"))
    patients = bed.add(Obj("Patients").comp("activePatients"))
    for i in range(PATIENT_COUNT):
        patients.add(box(f"Patient{i}", (0, 1.35, -0.1), (0.45, 0.3, 1.7),
                         ("#3d7dd8", "#d83d6a", "#4caf50")[i], active=False))
    return bed


def _cargo(entry):
    """One load per level index; cargo levels carry a loose crate in a low rack on the roof,
    held by its rails through normal driving and thrown out by a crash or a roll."""
    cargo = Obj("Cargo", components=[{"type": "cargoManager"}])
    roof = entry.height - RIDE_HEIGHT
    for level in range(LEVEL_COUNT):
        load = cargo.add(Obj(f"Load{level}", active=False))
        if level not in CARGO_LEVELS:
            continue
        z = -entry.length / 4
        rack = load.add(Obj("Rack", position=(0, roof, z)))
        for name, position, size in (("Front", (0, 0.2, 1.0), (1.9, 0.4, 0.1)),
                                     ("Back", (0, 0.2, -1.0), (1.9, 0.4, 0.1)),
                                     ("Left", (-0.95, 0.2, 0), (0.1, 0.4, 2.1)),
                                     ("Right", (0.95, 0.2, 0), (0.1, 0.4, 2.1)),
                                     ("Floor", (0, 0.02, 0), (1.9, 0.04, 2.1))):
            rack.add(box(name, position, size, "#37474f", solid=True))
        load.add(Obj("Crate", tag="cargo", position=(0, roof + 0.65, z)).comp(
            "Rigidbody", mass=60).comp("BoxCollider", size=[1.4, 1.2, 1.6]).comp("iamDown").comp(
            "MeshRenderer", shape="box", size=[1.4, 1.2, 1.6], color=colour("#9a6b3a")))
    return cargo


def _door(name, number, entry, clip, controller_file):
    """A door hinge on the kerb (+x) side; its animator swings it and its event plays the door's
    sound. A vehicle whose model has doors shows the door leaf there."""
    if entry.door_hinges is None:
        x, z = entry.width / 2, entry.door_z + 0.5 - 3.2 * number
    else:
        x, z = entry.door_hinges[number]
    hinge = Obj(name, id=name.lower(), position=(x, 0.40 - RIDE_HEIGHT, z),
                components=[world_sound(clip, OWN_VEHICLE),
                            {"type": "Animator", "controller": controller_file}])
    if entry.door_hinges is not None:
        hinge.add(Obj("Leaf", components=[{"type": "MeshRenderer", "mesh": "models/bus_door.glb"}]))
    return hinge


def _bus_path(entry):
    """Boarding and leaving waypoints on the door side; each carries the trigger of its index."""
    path = Obj("BusPath")
    outside, inside = entry.width / 2 + 0.8, entry.width / 2 - 0.7
    z = entry.boarding_z
    board = [(f"Board{i}", (x, 0, z)) for i, x in enumerate((outside, inside))]
    for i, (name, position) in enumerate(board):
        path.add(trigger(name, position, (1.0, 3, 1.0), id=name.lower()).comp(
            "indexChanger", index=i, myTag="pick"))
    leave_x = (inside, outside, outside + 2.5, outside + 7)
    for i, x in enumerate(leave_x):
        point = trigger(f"Leave{i}", (x, 0, z), (1.0, 3, 1.0), id=f"leave{i}")
        if i < 2:
            point.comp("dropIndexChanger", index=i, myTag="drop")
        elif i == 2:
            point.comp("indexChanger", index=i, myTag="drop", thisIsDroper=True)
        else:
            point.comp("destroyMan", myTag="change")
        path.add(point)
    return path, [f"board{i}" for i in range(2)], [f"leave{i}" for i in range(len(leave_x))]


def vehicle(entry):
    wheels, wheel_models = _wheels(entry)
    dust = _dust(wheels)
    bus_path, board_ids, leave_ids = _bus_path(entry)
    action_position = (entry.width / 2 + 5, 3.5, entry.length / 2 + 4)
    root = Obj(entry.name, tag="Player", components=[
        {"type": "Rigidbody", "mass": entry.mass, "angularDrag": 0.5},
        {"type": "BoxCollider", "size": [entry.width, entry.height - 0.8, entry.length],
         "center": [0, 0.6 + (entry.height - 0.8) / 2 - RIDE_HEIGHT, 0]},
        {"type": "VehicleController", "wheels": wheels, "maxMotorForce": entry.motor,
         "maxBrakeForce": entry.brake, "maxSteerAngle": entry.steer,
         "corneringGrip": CORNERING_GRIP, "steerSpeed": STEER_SPEED, "maxSpeed": entry.top_speed,
         "engineSound": {"ref": "engine", "component": "AudioSource"},
         "engineIdlePitch": round(0.9 - entry.mass / 10000, 2), "engineTopPitch": 2.0,
         "screechSound": {"ref": "screech", "component": "AudioSource"}, "screechVolume": 0.8,
         "impactSound": {"ref": "impact", "component": "AudioSource"},
         **({"reverseSound": {"ref": "reverse_beeper", "component": "AudioSource"}}
            if entry.heavy else {})},
        {"type": "myWayPoints", "allWayPoints": board_ids, "dropWayPoints": leave_ids},
    ], children=[
        _body(entry),
        Obj("Joint_01", tag="Joint_01", position=(0, 1.0, entry.rear - 0.2)).comp(
            "BoxCollider", size=[0.4, 0.4, 0.4]),
        Obj("TrailerPoint", position=(0, 0, entry.rear - 4.4)),
        box("Lights", (0, entry.height - RIDE_HEIGHT + 0.1, entry.length / 2 - 1.0), (1.6, 0.2, 0.3),
            "#ff2020", id="lights", active=False),
        _bed(),
        Obj("ActionCamera", id="action_camera", active=False, position=action_position,
            rotation=look_rotation(action_position, (0, 1, 0))).comp(
            "Camera", depth=5).comp("Animator", controller="animators/action_camera.json"),
        _cargo(entry),
        Obj("Wheels", children=wheel_models),
        Obj("Dust", children=dust),
        _door("FrontDoor", 0, entry, "door_open", "animators/front_door.json"),
        _door("BackDoor", 1, entry, "door_close", "animators/back_door.json"),
        bus_path,
        *_sounds(entry),
    ])
    return root


def _sounds(entry):
    """The engine, tyre, crash and reverse sounds, heard from where the vehicle is."""
    sounds = [("Engine", "engine", world_sound("engine_loop", OWN_VEHICLE, loop=True,
                                               playOnAwake=True, volume=0.5)),
              ("Screech", "screech", world_sound("tyre_screech", OWN_VEHICLE, loop=True)),
              ("Impact", "impact", world_sound("impact", OWN_VEHICLE))]
    if entry.heavy:
        sounds.append(("ReverseBeeper", "reverse_beeper",
                       world_sound("reverse_beeper", OWN_VEHICLE, loop=True, volume=0.5)))
    return [Obj(name, id=id, components=[source]) for name, id, source in sounds]


def door_controller(sound_state):
    """Swings the door out and back; `sound_state` ("opening" or "closing") plays its sound.
    The leaf runs towards -z from its hinge on the +x side, so it opens outwards turning by a
    negative yaw."""
    swing = -95

    def swing_state(name, start, end):
        events = [event(0, "play")] if name == sound_state else []
        return state(name, 0.6, [track("", "rotation", [key(0, (0, start, 0)),
                                                         key(0.6, (0, end, 0))])], events)

    return controller("shut", [
        state("shut", 1, loop=True),
        swing_state("opening", 0, swing),
        swing_state("closing", swing, 0),
    ], parameters=["open", "close"], transitions=[
        transition("shut", "opening", "open"),
        transition("closing", "opening", "open"),
        transition("opening", "closing", "close"),
    ])


def action_camera_controller():
    """A slow half orbit around the vehicle while a pick-up or a stop holds it."""
    points = [(8, 3.5, 7), (10, 4, 0), (8, 4.5, -7), (0, 5, -10)]
    keys_position = [key(i * 2.0, p) for i, p in enumerate(points)]
    keys_rotation = [key(i * 2.0, look_rotation(p, (0, 1, 0))) for i, p in enumerate(points)]
    return controller("orbit", [
        state("orbit", 6, [track("", "position", keys_position),
                           track("", "rotation", keys_rotation)]),
    ])


def build():
    files = {entry.file: prefab(vehicle(entry)) for entry in VEHICLES}
    files["animators/front_door.json"] = door_controller("opening")
    files["animators/back_door.json"] = door_controller("closing")
    files["animators/action_camera.json"] = action_camera_controller()
    files[LIVERY_MATERIAL] = data_asset("Material", {"color": colour("#ffffff"),
                                                     "mainTexture": livery_file(0)})
    for index, tint in enumerate(LIVERY_COLOURS):
        files[livery_file(index)] = livery_picture(tint)
    return files

