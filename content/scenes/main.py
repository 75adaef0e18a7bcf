"""The driving level scene "Main": shared level machinery, the six vehicle slots, the canvas
and ten levels (indexes 0-9), each an enclosed area with roads, scenery, checkpoints, its goal
and the route the autoplay drives."""

from lib import Obj, colour, data_asset, prefab_instance, scene
from levels import LEVELS, level_assets, level_object
import hud
from main_ui import canvas
from menu_parts import button_sound, with_click_sound
from props import png, sound
from vehicles import LIVERY_COLOURS, LIVERY_MATERIAL, VEHICLES, livery_file

GROUND_TILE = 100
GROUND_TILES = 3  # per side, centred on the origin


def ground():
    root = Obj("Ground", id="ground", tag="env")
    half = GROUND_TILES * GROUND_TILE / 2
    index = 0
    for ix in range(GROUND_TILES):
        for iz in range(GROUND_TILES):
            x = -half + GROUND_TILE * (ix + 0.5)
            z = -half + GROUND_TILE * (iz + 0.5)
            size = [GROUND_TILE, 1, GROUND_TILE]
            root.add(Obj(f"Ground{index}", tag="env", position=(x, -0.5, z)).comp(
                "BoxCollider", size=size).comp(
                "MeshRenderer", shape="box", size=size, color=colour("#5a7f4c"), surface="grass"))
            index += 1
    return root


def slots():
    rig = Obj("Rig", id="rig")
    for index, entry in enumerate(VEHICLES):
        rig.add(prefab_instance(entry.file, id=f"truck{index + 1}", name=f"Truck{index + 1}",
                                active=False))
    return Obj("PlayerHolder", id="holder", children=[rig])


def slot_ids():
    return [f"truck{index + 1}" for index in range(len(VEHICLES))]


def level_machinery():
    levels = range(len(LEVELS))
    game_manager = {"type": "GameManager", "mlevelAlmanac": "data/levelAlmanac.json",
         "mAudioSource": {"ref": "manager", "component": "AudioSource"},
                  "mTimeManager": {"ref": "clock", "component": "TimeManager"},
         "mPlayerPosManager": {"ref": "setup", "component": "PlayerPositionManager"},
         "cashEarn": {"ref": "cash_label", "component": "Text"},
         "pauseMenu": "pause_panel", "levelFailedMenu": "failed_panel",
         "levelCompleteMenu": "complete_panel", "timesUp": "times_up_panel",
         "objectiveMenu": "objective_panel",
         "objText": {"ref": "objective_text", "component": "Text"},
         "nextBtn": "next_button", "congo": "congo", "howManyLevels": len(LEVELS),
         "environment": "environment",
         "bgMusic": "audio/level_music.wav", "levelCompleteSound": "audio/level_complete.wav"}
    manager = Obj("GameManager", id="manager", components=[
        game_manager,
        {"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.6},
        {"type": "BackKeyPause", "manager": {"ref": "manager", "component": "GameManager"}},
        {"type": "loadNextScene"}])
    clock = Obj("Clock", id="clock", components=[
        {"type": "TimeManager", "mlevelAlmanac": "data/levelAlmanac.json",
         "mGameManager": {"ref": "manager", "component": "GameManager"},
         "timeText": {"ref": "time_label", "component": "Text"},
         "tickSound": {"ref": "clock", "component": "AudioSource"}, "tickSoundStartAt": 10},
        sound("clock_tick")])
    setup = Obj("SetUp", id="setup", components=[
        {"type": "PlayerPositionManager",
         "mGameManager": {"ref": "manager", "component": "GameManager"},
         "playerPositions": [f"spawn{i}" for i in levels],
         "levelItems": [f"level{i}" for i in levels],
         "playerHolder": "holder", "blockOut": "block_out"},
        {"type": "TruckSwitchManager",
         "CarCam": {"ref": "camera", "component": "FollowCamera"},
         "map": {"ref": "minimap", "component": "Minimap"},
         "target": {"ref": "minimap", "component": "Minimap"},
         "compassTaget": {"ref": "minimap", "component": "MinimapCompass"},
         "allOutLIne": [{"ref": m, "component": "Outline"}
                        for m in ("mode_buttons", "mode_steering", "mode_tilt")],
         **{f"p{i + 1}": slot for i, slot in enumerate(slot_ids())}},
        {"type": "ChangeMaterialOfTruck", "TruckMaterial": LIVERY_MATERIAL,
         "Trucktextues": [livery_file(i) for i in range(len(LIVERY_COLOURS))]}])
    reset = Obj("Reset", id="reset_player", components=[
        {"type": "resetPlayer",
         "checkpointergetter": {"ref": "relay", "component": "checkPointgeter"}}])
    relay = Obj("ResetRelay", id="relay", components=[{"type": "checkPointgeter"}])
    siren = Obj("Siren", id="siren", components=[
        {"type": "sirenManager", "audio": {"ref": "siren", "component": "AudioSource"},
         "lightt": [f"{slot}/lights" for slot in slot_ids()]},
        sound("siren", loop=True, volume=0.5)])
    intro = Obj("Intro", id="skip", components=[
        {"type": "skip", "levelActionCamera": [f"intro{i}" for i in levels],
         "anim": {"ref": "skip_button", "component": "Animator"}}])
    doors = Obj("Doors", id="doors", components=[
        {"type": "gateManager", "vehicleCamera": "camera", "gateButton": "gate_button",
         "gateImage": {"ref": "gate_button", "component": "Image"},
         "sprte": ["pictures/door_open.png", "pictures/door_closed.png"]}])
    door_relay = Obj("DoorRelay", id="door_relay", components=[
        {"type": "busFinderIncomplete", "mGateManager": {"ref": "doors", "component": "gateManager"}}])
    camera = Obj("Camera", id="camera", position=(0, 5, -10), components=[
        {"type": "Camera", "depth": 1}, {"type": "FollowCamera"}, {"type": "AudioListener"}])
    minimap = Obj("Minimap", id="minimap", components=[
        {"type": "Minimap"}, {"type": "MinimapCompass"}])
    return [Obj("Sun", position=(0, 50, 0)), manager, clock, setup, reset, relay, siren, intro,
            doors, door_relay, camera, minimap]


def spawns():
    root = Obj("Spawns")
    for index, level in enumerate(LEVELS):
        root.add(Obj(f"Spawn{index}", id=f"spawn{index}", position=level.spawn,
                     rotation=(0, level.spawn_yaw, 0)))
    return root


def almanac():
    return data_asset("levelAlmanac", {
        "levelTimes": [level.time_limit for level in LEVELS],
        "secondTimes": [level.second_time for level in LEVELS],
        "levelObjectives": [level.objective for level in LEVELS],
    })


def build():
    levels = Obj("Levels", children=[level_object(i, level) for i, level in enumerate(LEVELS)])
    objects = [*level_machinery(), Obj("Environment", id="environment", children=[ground()]),
               spawns(), levels, slots(), button_sound(), with_click_sound(hud.install(canvas()))]
    files = {"scenes/Main.json": scene("Main", objects), "data/levelAlmanac.json": almanac()}
    files.update(level_assets())
    files["pictures/door_open.png"] = door_picture(True)
    files["pictures/door_closed.png"] = door_picture(False)
    return files


def door_picture(opened):
    """The door button: two door leaves, drawn apart while the doors are open."""
    gap = 10 if opened else 1

    def pixel(x, y):
        leaf = (8 <= x < 32 - gap // 2 or 32 + gap // 2 <= x < 56) and 6 <= y < 58
        window = leaf and 12 <= y < 30 and (x % 24) > 4
        if window:
            return (170, 220, 255, 255)
        return (255, 255, 255, 255) if leaf else (0, 0, 0, 0)

    return png(64, 64, pixel)
