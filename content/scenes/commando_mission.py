"""The commando mission scene: one soldier figure per weapon, ten missions with
their own spawn point, walls, enemies, briefing and tasks, the mission screen
(briefing, HUD with health, grenades, health boxes and weapon controls,
pause, outcome panels) and the loading panels back to the menu or the same
mission again."""

from lib import Obj, binding, colour, component, data_asset, ref, scene, ui
from commando_cover import camp
from commando_world import dressed_wall, wall_models, world
from props import GUNFIRE, ROTOR, key, spatial, track
from menu_parts import (TOP_ROW, button, button_sound, dialog, icon_button, loading_panel,
                        music)

# (name, damage per shot, range, seconds between shots, body colour, shot sound)
RIFLE, BANG = "audio/rifle_shot.wav", "audio/explosion.wav"
WEAPONS = [
    ("Assault Rifle", 50, 120, 0.15, "#33508f", RIFLE),
    ("Shotgun", 100, 35, 0.7, "#5a4a2a", "audio/gunshot.wav"),
    ("SMG", 35, 60, 0.08, "#3d6b4f", RIFLE),
    ("RPG Launcher", 250, 150, 1.5, "#6b3d3d", BANG),
    ("Remote Bomb", 150, 35, 1.0, "#444444", BANG),
    ("Sniper", 150, 250, 1.2, "#2a4a5a", "audio/gunshot.wav"),
    ("Machine Gun", 40, 100, 0.06, "#4f4f2a", RIFLE),
    ("Grenade Launcher", 200, 80, 1.0, "#5a2a4a", BANG),
]
ENEMY_SHOT = "audio/gunshot.wav"
# The end of each first-person weapon's barrel in its view camera's frame (the models' "Muzzle"
# markers, docs/models.md).
HELD_MUZZLES = {
    "view_assault_rifle": (0.15, -0.195, 0.965),
    "view_shotgun": (0.15, -0.177, 1.08),
    "view_smg": (0.15, -0.185, 0.72),
    "view_rpg_launcher": (0.15, -0.155, 1.07),
    "view_remote_bomb": (0.138, 0.0072, 0.4303),
    "view_sniper": (0.15, -0.195, 1.15),
    "view_machine_gun": (0.15, -0.185, 1.02),
    "view_grenade_launcher": (0.15, -0.185, 0.83),
}
# The eye: above the figure's centre and a little ahead, but within the 0.35 m that walking keeps
# the centre from a wall, so a wall walked up to stays beyond the near clip; the near clip is close
# enough for the gloves of the weapon in view.
VIEW_EYE = [0, 0.8, 0.25]
VIEW_NEAR_CLIP = 0.05
RECOIL = "animators/weapon_recoil.json"

# Particle effects (docs/rendering.md): a flash at the barrel, a grenade's fireball and smoke.
MUZZLE_FLASH = dict(playOnAwake=False, rate=0, lifetime=0.06, speed=6, spread=12,
                    direction=[0, 0, 1], startColor=[1, 0.9, 0.5, 1], endColor=[1, 0.5, 0.1, 0],
                    startSize=0.35, endSize=0.1, maxParticles=32, additive=True)
FIREBALL = dict(playOnAwake=False, loop=False, duration=0.05, rate=0, burst=60, lifetime=0.6,
                speed=7, spread=180, drag=3, startColor=[1, 0.75, 0.3, 1],
                endColor=[0.9, 0.2, 0.05, 0], startSize=1.2, endSize=2.5, maxParticles=60,
                additive=True)
SMOKE = dict(playOnAwake=False, loop=False, duration=0.05, rate=0, burst=30, lifetime=2.5,
             speed=3, spread=180, gravity=-1, drag=2, startColor=[0.2, 0.2, 0.2, 0.8],
             endColor=[0.45, 0.45, 0.45, 0], startSize=1.5, endSize=4, maxParticles=30)
# A wreck's smoke (the rendering guide's preset) and the flames under it.
WRECK_SMOKE = dict(rate=12, lifetime=3, speed=0.8, spread=20, gravity=-1.2, drag=0.5,
                   startColor=[0.25, 0.25, 0.25, 0.7], endColor=[0.5, 0.5, 0.5, 0],
                   startSize=0.8, endSize=3.5, maxParticles=80)
FIRE = dict(rate=25, lifetime=0.7, speed=1.2, spread=25, gravity=-2, drag=1,
            startColor=[1, 0.7, 0.25, 0.9], endColor=[0.9, 0.2, 0.05, 0], startSize=0.9,
            endSize=0.3, maxParticles=40, additive=True)


def muzzle(id, position, size=0.35):
    """Where a figure's barrel ends, its z axis along the barrel; `size` is the flash's."""
    flash = dict(MUZZLE_FLASH, startSize=size, endSize=size / 3)
    return Obj("Muzzle", id=id, position=list(position),
               components=[component("ParticleSystem", **flash)])

BRIEFINGS = [
    "Enemy scouts guard the old farm. Take them down, then find the SMG they hid.",
    "Four guards watch the depot. Clear them and recover the secret documents.",
    "A hostage is held in the ruins. Eliminate the five guards and reach the hostage.",
    "The enemy holds the crossroads. Clear it, grab the RPG and destroy their tank.",
    "Six soldiers defend the motor pool. Find the remote bomb and blow up the tank.",
    "Seven guards patrol the camp. Free the hostage and lead him to the helicopter.",
    "Eight soldiers hold the radio station. Steal the documents and escape by air.",
    "The fuel dump is heavily guarded. Plant the bomb on the tank, then get out.",
    "Eight guards protect the ammunition room. Blow it up and reach the helicopter.",
    "The enemy's last stronghold: ten soldiers and a tank. Destroy it and escape.",
]

# Per mission: spawn (x, z, yaw), walls (x, z, width, depth), enemies (x, z),
# task objects: kind, x, z. Tasks shown only later start inactive.
MISSIONS = [
    dict(spawn=(0, -30, 0), walls=[(-6, -12, 8, 1), (8, -5, 1, 10)],
         enemies=[(-8, -8), (6, -10), (0, 2)], tasks=[("smg", 0, 10, False)]),
    dict(spawn=(-30, -20, 45), walls=[(-15, -5, 1, 14), (-5, 5, 12, 1)],
         enemies=[(-20, -8), (-10, 0), (-2, -6), (-12, 10)],
         tasks=[("docs", -4, 12, False)]),
    dict(spawn=(25, -30, -30), walls=[(22, -14, 1, 8), (5, -5, 1, 12), (18, 0, 6, 6)],
         enemies=[(20, -18), (10, -10), (2, -14), (12, 5), (24, 6)],
         tasks=[("hostage", 8, 12, False)]),
    dict(spawn=(0, 30, 180), walls=[(-8, 15, 1, 10), (8, 15, 1, 10), (0, 2, 10, 1)],
         enemies=[(-5, 18), (5, 18), (-3, 6), (4, 8)],
         tasks=[("rpg", -12, 20, True), ("tank", 0, -8, False)]),
    dict(spawn=(-35, 0, 90), walls=[(-20, 6, 1, 10), (-20, -6, 1, 10), (-6, 0, 6, 6)],
         enemies=[(-26, 4), (-24, -5), (-14, 8), (-12, -8), (-2, 6), (-2, -6)],
         tasks=[("bomb", -28, 12, True), ("tank", 6, 0, False)]),
    dict(spawn=(35, 20, -120), walls=[(22, 12, 12, 1), (12, 4, 1, 12), (20, -4, 6, 1)],
         enemies=[(26, 14), (20, 6), (14, 14), (16, -2), (8, 8), (28, 0), (10, -8)],
         tasks=[("hostage", 24, -8, True), ("heli", 40, -10, False)]),
    dict(spawn=(0, -40, 0), walls=[(-10, -25, 14, 1), (10, -20, 14, 1), (0, -8, 1, 10)],
         enemies=[(-12, -30), (12, -26), (-6, -18), (6, -14), (-10, -6), (10, -4),
                  (-4, 4), (4, 6)],
         tasks=[("docs", -14, -12, True), ("heli", 0, 16, False)]),
    dict(spawn=(-40, -40, 45), walls=[(-28, -28, 1, 12), (-20, -20, 12, 1), (-10, -12, 6, 6)],
         enemies=[(-32, -30), (-26, -34), (-22, -26), (-16, -24), (-14, -16), (-6, -18),
                  (-18, -10), (-4, -6)],
         tasks=[("bomb", -34, -22, True), ("heli", 0, 4, False)]),
    dict(spawn=(40, 40, -135), walls=[(28, 28, 12, 1), (20, 20, 1, 12), (12, 12, 6, 6)],
         enemies=[(34, 32), (30, 24), (24, 30), (22, 16), (16, 24), (10, 18), (18, 8),
                  (6, 6)],
         tasks=[("ammo", 4, 14, True), ("heli", -6, -6, False)]),
    dict(spawn=(0, 45, 180), walls=[(-10, 32, 1, 14), (10, 32, 1, 14), (0, 20, 16, 1),
                                    (-12, 8, 6, 6), (12, 8, 6, 6)],
         enemies=[(-6, 36), (6, 36), (-4, 28), (4, 26), (-14, 20), (14, 20), (-6, 12),
                  (6, 12), (-2, 2), (2, 0)],
         tasks=[("tank", 0, 6, True), ("heli", 0, -14, False)]),
]

# kind: (name, size, reached by the player, health)
TASK_KINDS = {
    "smg": ("SmgGun", (0.8, 0.8, 0.8), True, 0),
    "docs": ("SecretDocs", (0.8, 0.3, 0.6), True, 0),
    "hostage": ("Hostage", (0.7, 1.8, 0.5), True, 0),
    "rpg": ("Rpg", (1.2, 0.4, 0.4), True, 0),
    "bomb": ("RemoteBomb", (0.6, 0.6, 0.6), True, 0),
    "tank": ("ArmyTank", (3.4, 1.7, 6.6), False, 300),
    "ammo": ("AmmunitionRoom", (5, 3, 5), False, 400),
}
WRECK_TINT = "#3a3632"
# Width and depth of each task object, the helicopter's included, for the camp to keep clear of.
TASK_FOOTPRINTS = dict({kind: (size[0], size[2]) for kind, (_, size, _, _) in TASK_KINDS.items()},
                       heli=(4, 10))
# The models that show the items to pick up (the ammunition room is a hut, as walls are).
ITEM_MODELS = {"smg": "mission_case", "docs": "mission_case", "rpg": "crate", "bomb": "crate"}


def box(name, position, size, tint, solid=True, trigger=False, id=None, active=True,
        components=()):
    """An object of `size` centred at `position`: a box of colour `tint` (none: only
    its collider, for a model child to show it)."""
    parts = [] if tint is None else [
        component("MeshRenderer", shape="box", size=list(size), color=colour(tint))]
    if solid or trigger:
        parts.append(component("BoxCollider", size=list(size), isTrigger=trigger))
    return Obj(name, id=id, active=active, position=list(position),
               components=parts + list(components))


def model(name, tint=None, position=(0, -0.9, 0)):
    """A glTF model under a figure whose centre stands 0.9 m above the ground."""
    fields = {"mesh": f"models/{name}.glb"}
    if tint:
        fields["color"] = colour(tint)
    return Obj("Model", position=list(position), components=[component("MeshRenderer", **fields)])


def soldier(index, weapon):
    name, damage, reach, interval, tint, sound = weapon
    return Obj(f"Soldier{index}", id=f"figure{index}", tag="Player", position=[0, 0.9, -5],
               components=[
                   component("BoxCollider", size=[0.7, 1.8, 0.5]),
                   component("Rigidbody", isKinematic=True),
                   component("AudioSource", playOnAwake=False),
                   component("PlayerWeapon", aim=f"view{index}", damage=damage, range=reach,
                             fireInterval=interval,
                             shotSource=ref(f"figure{index}", "AudioSource"), shotClip=sound,
                             muzzleFlash=ref(f"muzzle{index}", "ParticleSystem"),
                             recoil=ref(f"weapon{index}", "Animation"),
                             hitMarker="hit_marker", hitClip="audio/hit_marker.wav"),
                   component("SoldierMovement"),
               ],
               children=[model("soldier_player", tint),
                         Obj("View", id=f"view{index}", position=VIEW_EYE,
                             components=[component("Camera", depth=1, nearClip=VIEW_NEAR_CLIP),
                                         component("AudioListener")],
                             children=[held_weapon(index, name)])])


def held_model(weapon_name):
    """The first-person model of a weapon: "Remote Bomb" is models/view_remote_bomb.glb."""
    return "view_" + weapon_name.lower().replace(" ", "_")


def held_weapon(index, weapon_name):
    """The weapon in the player's hands, drawn in the view camera's own frame over the scene, with
    the flash at its barrel's end; it kicks back on a shot."""
    model = held_model(weapon_name)
    return Obj("Weapon", id=f"weapon{index}", components=[
        component("MeshRenderer", mesh=f"models/{model}.glb", overlay=True),
        component("Animation", clips=[RECOIL], playAutomatically=False),
    ], children=[muzzle(f"muzzle{index}", HELD_MUZZLES[model], 0.12)])


def recoil_clip():
    """The weapon's kick: back and up about the eye within a few hundredths of a second, then home."""
    rest, kicked, settled = 0.0, 0.03, 0.16
    return data_asset("AnimationClip", {"name": "recoil", "length": settled, "tracks": [
        track("", "position", [key(rest, [0, 0, 0]), key(kicked, [0, 0.004, -0.035]), key(settled, [0, 0, 0])]),
        track("", "rotation", [key(rest, [0, 0, 0]), key(kicked, [-2, 0, 0]), key(settled, [0, 0, 0])]),
    ]})


def enemy(level, index, x, z):
    id = f"enemy{level}_{index}"
    enemy = box(f"Enemy{index}", (x, 0.9, z), (0.8, 1.8, 0.8), None, id=id, components=[
        component("Rigidbody", isKinematic=True),
        component("AudioSource", playOnAwake=False, **spatial(GUNFIRE)),
        component("MissionEnemy", health=100, shotSource=ref(id, "AudioSource"),
                  shotClip=ENEMY_SHOT, muzzleFlash=ref(f"{id}_muzzle", "ParticleSystem"))])
    enemy.add(model("soldier_enemy"))
    # The enemy model's rifle ends ahead of its right hand.
    enemy.add(muzzle(f"{id}_muzzle", (0.12, 0.25, 0.95)))
    return enemy


def task_objects(level, kind, x, z, shown):
    """The task's object and, for one to destroy, the wreck it leaves."""
    name, size, reached, health = TASK_KINDS[kind]
    destructible = health > 0
    parts = [component("MissionTask", completeOnReach=reached, health=health,
                       hideWhenDone=kind != "hostage",
                       **({"wreck": f"wreck{level}"} if destructible else {}))]
    if kind == "hostage":
        parts = [component("Rigidbody", isKinematic=True)] + parts + [component("Hostage")]
    obj = box(name, (x, size[1] / 2, z), size, None, solid=not reached, trigger=reached,
              active=shown, id=f"{kind}{level}", components=parts)
    ground = (0, -size[1] / 2, 0)
    if kind in ITEM_MODELS:
        obj.add(model(ITEM_MODELS[kind], position=ground))
    elif kind == "ammo":
        for part in wall_models(0, *size):
            obj.add(part)
    elif kind == "hostage":
        obj.add(model("hostage", position=ground))
    else:
        for part in tank_models(ground):
            obj.add(part)
    return [obj, wreck(level, kind, x, z)] if destructible else [obj]


def tank_models(ground, tint=None):
    turret = {"mesh": "models/tank_turret.glb"}
    if tint:
        turret["color"] = colour(tint)
    return [model("tank", tint, position=ground),
            Obj("Turret", position=[0, ground[1] + 1.6, -0.3],
                components=[component("MeshRenderer", **turret)])]


def wreck(level, kind, x, z):
    """What a destroyed tank or ammunition room leaves: a burnt-out hull (or a heap
    of charred crates) with the same footprint, burning and smoking."""
    if kind == "tank":
        size = TASK_KINDS["tank"][1]
        parts = tank_models((0, -size[1] / 2, 0), WRECK_TINT)
    else:
        size = (5, 1.2, 5)
        parts = [model("crate", WRECK_TINT, position=(cx, -0.6, cz))
                 for cx, cz in ((-1.4, -1.2), (0.2, 0.9), (1.5, -0.6))]
    obj = box(f"{TASK_KINDS[kind][0]}Wreck", (x, size[1] / 2, z), size, None, active=False,
              id=f"wreck{level}")
    for part in parts:
        obj.add(part)
    top = (0, size[1] / 2, 0)
    obj.add(Obj("Fire", position=list(top), components=[component("ParticleSystem", **FIRE)]))
    obj.add(Obj("Smoke", position=list(top),
                components=[component("ParticleSystem", **WRECK_SMOKE)]))
    return obj


def helicopter(level, x, z, passenger):
    """The escape helicopter; `passenger`: the id of the hostage who boards it."""
    boarding = {"passenger": ref(passenger, "Hostage"),
                "boardingPoint": f"boarding{level}"} if passenger else {}
    return Obj("Helicopter", id=f"heli{level}", active=False, position=[x, 0, z], components=[
        component("BoxCollider", size=[4, 3.5, 10], center=[0, 1.75, 0], isTrigger=True),
        component("AudioSource", playOnAwake=False, loop=True, clip="audio/helicopter_rotor.wav",
                  **spatial(ROTOR)),
        component("Helicopter", LargePropelar=f"rotor_l{level}", SmallPropelar=f"rotor_s{level}",
                  PointArrow=f"arrow{level}", **boarding),
    ], children=[
        model("helicopter", position=(0, 0, 0)),
        # The helicopter model's Boarding marker, at a walker's centre height.
        Obj("Boarding", id=f"boarding{level}", position=[-1.6, 0.9, 0.2]),
        Obj("LargeRotor", id=f"rotor_l{level}", position=[0, 3.45, 0], components=[
            component("MeshRenderer", mesh="models/helicopter_rotor.glb"),
            component("RotateAround", enabled=False, Speed=720)]),
        Obj("SmallRotor", id=f"rotor_s{level}", position=[0.3, 2.2, -4.7], components=[
            component("MeshRenderer", shape="box", size=[0.1, 1.5, 0.2], color=colour("#1a1a1a")),
            component("RotateAround", enabled=False, Speed=900)]),
    ])


def mission_content(level, mission):
    block = Obj(f"Mission{level}", id=f"content{level}", active=False)
    for i, (x, z, width, depth) in enumerate(mission["walls"], 1):
        block.add(dressed_wall(f"Wall{i}", i, (x, 1.5, z), (width, 3, depth)))
    for i, (x, z) in enumerate(mission["enemies"], 1):
        block.add(enemy(level, i, x, z))
    for kind, x, z, shown in mission["tasks"]:
        if kind == "heli":
            hostage = any(task[0] == "hostage" for task in mission["tasks"])
            block.add(helicopter(level, x, z, f"hostage{level}" if hostage else None))
            sx, _, sz = mission["spawn"][0], 0, mission["spawn"][1]
            block.add(box("HeliArrow", ((x + sx) / 2, 3, (z + sz) / 2), (0.3, 0.3, 1.5), "#00ff00",
                          solid=False, id=f"arrow{level}"))
        else:
            for part in task_objects(level, kind, x, z, shown):
                block.add(part)
    block.add(camp(level, mission, TASK_FOOTPRINTS))
    return block


def task_refs():
    """EnemyCounter.Tasks: the object each mission shows when its enemies are down
    (one task) or after its first task (two tasks)."""
    refs = []
    for level, mission in enumerate(MISSIONS, 1):
        kind = mission["tasks"][-1][0]
        refs.append(f"{kind}{level}")
    return refs


def spawns():
    root = Obj("Spawns")
    for level, mission in enumerate(MISSIONS, 1):
        x, z, yaw = mission["spawn"]
        root.add(Obj(f"Spawn{level}", id=f"spawn{level}", position=[x, 0.9, z], rotation=[0, yaw, 0]))
    return root


def hud_controls():
    """The in-play HUD: counters at the top (below the banner strip), health at the
    bottom left, the fire, weapon, grenade and health-box controls at the bottom right
    (the grenade and health-box counts on their buttons, right of the icon)."""
    controls = "controls"
    return Obj("GamePlay", id="gameplay_panel", components=[ui.rect("stretch", size=(0, 0))],
               children=[
        ui.chip("Enemies", "enemy", "", at="top_left", position=(24, TOP_ROW), size=(200, 56),
                text_id="kills_text"),
        ui.chip("Score", "coins", "0", at="top_left", position=(24, TOP_ROW - 68), size=(200, 56),
                text_id="score_text").comp("scoretext", ScoreText=ref("score_text", "Text")),
        icon_button("Pause", "pause", hud("PauseBtnClick"), at="top_right",
                    position=(-24, TOP_ROW)),
        ui.panel("TimerPanel", at="top", position=(0, TOP_ROW), size=(160, 56), colour_name="chip",
                 id="timer_panel", active=False, children=[
                     ui.label("Text", "", at="stretch", size=(0, 0), font="heading",
                              id="timer_text")]),
        ui.panel("Note", at="top", position=(0, TOP_ROW - 70), size=(760, 64), colour_name="chip",
                 id="note_panel", active=False, children=[
                     ui.label("Text", "", at="stretch", size=(-20, 0), id="note_text").comp(
                         "Animator", controller="animators/commando_notification.json")]),
        ui.icon("Crosshair", "crosshair", size=(56, 56)),
        ui.icon("HitMarker", "crosshair", size=(80, 80), colour_name="#ff3b30", id="hit_marker",
                active=False),
        walk_pad(),
        # The health icon, bar and number sit on one chip, readable over any ground.
        ui.panel("Vitals", at="bottom_left", position=(12, 56), size=(396, 56), colour_name="chip"),
        ui.icon("HealthIcon", "health", at="bottom_left", position=(24, 64), size=(40, 40)),
        ui.bar("HealthBar", 1.0, at="bottom_left", position=(76, 72), size=(240, 24),
               fill_id="health_bar"),
        ui.label("Health", "100", at="bottom_left", position=(326, 64), size=(70, 40),
                 font="button", id="health_text"),
        button("Fire", "FIRE", binding(controls, "WeaponSwitch", "FireWeapon"), style="danger",
               at="bottom_right", position=(-24, 24), size=(150, 110), font="heading"),
        button("Grenade", "", binding(controls, "GrenadeThrower", "ThrowGrenade"),
               style="neutral", icon_name="grenade", at="bottom_right", position=(-190, 24),
               size=(120, 60)),
        ui.label("Grenades", "0", at="bottom_right", position=(-194, 24), size=(60, 60),
                 font="heading", shadow=True, id="grenade_count"),
        button("HealthBox", "", binding("player_health", "PlayerHealth", "UseHealthBox"),
               style="neutral", icon_name="health_box", at="bottom_right", position=(-326, 24),
               size=(120, 60)),
        ui.label("HealthBoxes", "0", at="bottom_right", position=(-330, 24), size=(60, 60),
                 font="heading", shadow=True, id="health_box_count"),
        button("Switch", "SWITCH", binding(controls, "WeaponSwitch", "NextWeapon"),
               style="secondary", at="bottom_right", position=(-24, 150), size=(150, 52),
               font="body"),
        ui.panel("WeaponPanel", at="bottom_right", position=(-24, 208), size=(190, 32),
                 colour_name="chip", children=[
                     ui.label("Weapon", "", at="stretch", size=(0, 0), font="body",
                              id="weapon_name")]),
    ])


# The walk pad's arrows: name, operation, turn of the up-pointing arrow icon, position.
WALK_ARROWS = [
    ("Forward", "Forward", 0, (100, 292)),
    ("TurnLeft", "TurnLeft", 90, (16, 208)),
    ("TurnRight", "TurnRight", -90, (184, 208)),
    ("Back", "Back", 180, (100, 124)),
]


def walk_pad():
    """The touch player's walking control at the bottom left, above the health bar."""
    pad = Obj("WalkPad", components=[ui.rect("stretch", size=(0, 0))])
    for name, op, turn, position in WALK_ARROWS:
        arrow = icon_button(name, "arrow", binding("walk_pad", "WalkPad", op), at="bottom_left",
                            position=position, size=76)
        arrow.children[0].rotation = [0, 0, turn]
        pad.add(arrow)
    pad.add(button("Stop", "STOP", binding("walk_pad", "WalkPad", "Stop"), style="neutral",
                   at="bottom_left", position=(100, 208), size=(76, 76), font="small"))
    return pad


def hud(op):
    return binding("hud", "GamePlayUIController", op)


def outcome_button(name, text, op, position, id=None, active=True, style="primary"):
    return button(name, text, hud(op), style=style, position=position, id=id, active=active)


def outcome_panel(name, id, children, size=(640, 420)):
    return ui.backdrop(name, id=id, active=False, children=[dialog(size, children)])


def canvas():
    return ui.canvas(children=[
        Obj("LevelContainer", id="level_container", active=False,
            components=[ui.rect("stretch", size=(0, 0))], children=[hud_controls()]),
        ui.backdrop("Objective", id="objective_panel", active=False, children=[
            ui.panel("Card", position=(0, 15), size=(980, 450),
                     colour_name="dialog"),
            ui.title("Title", "MISSION BRIEFING", at="center", position=(0, 170), size=(700, 60)),
            ui.label("Text", "", position=(0, 40), size=(900, 140), font="heading",
                     id="objective_text"),
            outcome_button("Ok", "START", "ObjectstartBtnClikck", (0, -140), id="ok_button",
                           active=False),
        ]),
        outcome_panel("Pause", "pause_panel", [
            ui.title("Title", "PAUSED", position=(0, -24), size=(400, 60)),
            outcome_button("Resume", "RESUME", "ResumeBtnClick", (0, 30)),
            outcome_button("Replay", "REPLAY", "ReplayBtnClick", (0, -50), style="secondary"),
            outcome_button("Home", "HOME", "HomeBtClick", (0, -130), style="neutral"),
        ]),
        outcome_panel("LevelUp", "levelup_panel", [
            ui.icon("Emblem", "star", position=(0, 136), size=(96, 96)),
            ui.label("Text", "MISSION COMPLETE", position=(0, 56), size=(600, 64), font="title",
                     colour_name="title", id="levelup_text"),
            outcome_button("Next", "NEXT MISSION", "NextLevelButton", (0, -40), id="next_button",
                           active=False),
            outcome_button("Replay", "REPLAY", "ReplayBtnClick", (-130, -130),
                           id="replay_up_button", active=False, style="secondary"),
            outcome_button("Home", "HOME", "HomeBtClick", (130, -130), id="home_up_button",
                           active=False, style="neutral"),
        ]),
        outcome_panel("LevelFail", "levelfail_panel", [
            ui.icon("Emblem", "enemy", position=(0, 92), size=(96, 96)),
            ui.label("Text", "MISSION FAILED", position=(0, 12), size=(600, 64), font="title",
                     colour_name="#ff6b5e", id="levelfail_text"),
            outcome_button("Replay", "REPLAY", "ReplayBtnClick", (-130, -80), style="danger"),
            outcome_button("Home", "HOME", "HomeBtClick", (130, -80), style="neutral"),
        ], size=(640, 330)),
        loading_panel("LoadingBack", "loading_back", "commando_menu"),
        loading_panel("LoadingCurrent", "loading_current", "commando_mission"),
    ])


def objects():
    figures = [f"figure{i}" for i in range(len(WEAPONS))]
    return [
        Obj("Main Camera", position=[0, 12, -20], rotation=[30, 0, 0],
            components=[component("Camera")]),
        button_sound(),
        *music("audio/commando_music.wav"),
        *world(),
        Obj("Coins", components=[component("StoreController")]),
        Obj("Counter", components=[component("EnemyCounter",
                                             TotalEnemiesText=ref("kills_text", "Text"),
                                             Tasks=task_refs())]),
        Obj("Soldiers", children=[soldier(i, w) for i, w in enumerate(WEAPONS)]
            + [Obj("NoFigure", id="no_figure", active=False)]),
        spawns(),
        Obj("Content", children=[mission_content(level, m) for level, m in enumerate(MISSIONS, 1)]),
        Obj("Setup", components=[component(
            "playerPositionHoldar", Players=figures + ["no_figure"],
            PlayerPositions=[f"spawn{i}" for i in range(1, 11)],
            LevelScontent=[f"content{i}" for i in range(1, 11)], ActiveTruck="figure0")]),
        Obj("Navigation", components=[component("MissionNavigation")]),
        Obj("PlayerHealth", id="player_health", components=[
            component("AudioSource", playOnAwake=False),
            component("PlayerHealth", healthText=ref("health_text", "Text"),
                      healthBar=ref("health_bar", "Image"),
                      healthBoxText=ref("health_box_count", "Text"),
                      healSource=ref("player_health", "AudioSource"),
                      healClip="audio/health_pickup.wav")]),
        Obj("Walking", id="walk_pad", components=[component("WalkPad")]),
        Obj("Controls", id="controls", components=[
            component("AudioSource", playOnAwake=False),
            component("GrenadeThrower", countText=ref("grenade_count", "Text"),
                      source=ref("controls", "AudioSource"), throwClip="audio/grenade_throw.wav",
                      explosionClip="audio/explosion.wav", blast="blast"),
            component("WeaponSwitch", weaponNames=[w[0] for w in WEAPONS],
                      weaponText=ref("weapon_name", "Text"))]),
        Obj("Blast", id="blast", components=[component("ParticleSystem", **FIREBALL),
                                             component("ParticleSystem", **SMOKE)]),
        Obj("HUD", id="hud", components=[component(
            "GamePlayUIController", LoadingPanelBack="loading_back",
            LoadingPanelCurrent="loading_current", PausePanel="pause_panel",
            GamePlayPanel="gameplay_panel", levelUpPanel="levelup_panel",
            levelFailedPanel="levelfail_panel",
            LevelUpButtons=["next_button", "replay_up_button", "home_up_button"],
            LevelObjectPanel="objective_panel",
            LevelObejctiveText=ref("objective_text", "Text"), LevelContainer="level_container",
            LevelUpText=ref("levelup_text", "Text"), LevelFailText=ref("levelfail_text", "Text"))]),
        Obj("Notifications", components=[component(
            "GamePlayNotificationController", notificationPanel="note_panel",
            _notificationText=ref("note_text", "Text"))]),
        Obj("Clock", components=[component("Timer", _TimerLabel=ref("timer_text", "Text"),
                                           TimerPanel="timer_panel")]),
        Obj("Writer", id="writer", components=[component(
            "TypeWritter", MyText=BRIEFINGS[0], _TextLabel=ref("objective_text", "Text"),
            OkButon="ok_button")]),
        Obj("Briefing", components=[component("MissionBriefing", briefings=BRIEFINGS,
                                              writer=ref("writer", "TypeWritter"))]),
        Obj("RuntimeMessages", components=[component("RuntimeNotification")]),
        canvas(),
    ]


def build():
    return {"scenes/commando_mission.json": scene("commando_mission", objects()), RECOIL: recoil_clip()}
