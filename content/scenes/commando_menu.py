"""The commando menu: main panel (play, store, settings, back to the main menu,
the exit question on the back key), game mode, difficulty, the mission strip,
the weapon store and the supplies panel, with the not-enough-coins and
no-network notices and the loading screens."""

from lib import Obj, binding, colour, component, ref, scene, ui
from commando_mission import MISSIONS, WEAPONS as FIGURES
from menu_backdrops import commando_pad
from menu_parts import (CLICK, TOP_ROW, button, button_sound, card_band, dialog, icon_button,
                        loading_panel, lock_badge, music, question_panel, settings_panel)

# (name, price in coins, description, picture under pictures/weapons/)
WEAPONS = [
    ("Assault Rifle", 0, "Starter weapon", "assault_rifle"),
    ("Shotgun", 800, "Price 800 coins", "shotgun"),
    ("SMG", 1500, "Price 1500 coins", "smg"),
    ("RPG Launcher", 2500, "Price 2500 coins", "rpg_launcher"),
    ("Remote Bomb", 3000, "Price 3000 coins", "remote_bomb"),
    ("Sniper", 4000, "Price 4000 coins", "sniper"),
    ("Machine Gun", 5000, "Price 5000 coins", "machine_gun"),
    ("Grenade Launcher", 6000, "Price 6000 coins", "grenade_launcher"),
]


def op(target, type_name, name, *arg):
    return binding(target, type_name, name, *arg)


def switch(target):
    return op(target, "PanelSwitch", "Switch")


def screen(name, id, title, children, active=False):
    """A menu step covering the window, its title below the banner strip; the helipad
    behind shows through a light dimming."""
    return ui.backdrop(name, id=id, active=active, colour_name=("#05080d", 0.4), children=[
        ui.title("Title", title, position=(0, TOP_ROW - 30), size=(800, 64)), *children])


def main_panel():
    column = ui.column(110, 4, 80)
    menu = "menu"
    return screen("MainPanel", "main_panel", "COMMANDO STRIKE", [
        button("Play", "PLAY", op(menu, "MainManueController", "PlayButtonClick"),
               icon_name="play", position=(0, column[0]), size=(320, 66)),
        button("Store", "STORE", op(menu, "MainManueController", "StoreBtnClick"),
               style="secondary", icon_name="grenade", position=(0, column[1]), size=(320, 66)),
        button("Settings", "SETTINGS", op(menu, "MainManueController", "SettingBtnClick"),
               style="neutral", icon_name="settings", position=(0, column[2]), size=(320, 66)),
        button("Back", "MAIN MENU", switch("back_menu"), style="neutral", icon_name="back",
               position=(0, column[3]), size=(320, 66)),
    ], active=True)


def mode_panel():
    return screen("ModePanel", "mode_panel", "GAME MODE", [
        button("Alone", "ALONE", op("modes", "GameModeCotroller", "AloneGameMode"),
               switch("mode_next"), position=(0, 60), size=(320, 66)),
        button("Team", "TEAM", op("modes", "GameModeCotroller", "TeamGameMode"),
               switch("mode_next"), style="secondary", position=(0, -20), size=(320, 66)),
        button("Back", "BACK", switch("mode_back"), style="neutral", at="bottom_left",
               position=(24, 24), size=(180, 60)),
    ])


def difficulty_panel():
    rows = [("Easy", "EASY", 0, "primary"), ("Medium", "MEDIUM", 1, "gold"),
            ("Hard", "HARD", 2, "danger")]
    buttons = [button(name, text, op("modes", "DifficuiltyController", "GameDifficulty", level),
                      switch("difficulty_next"), style=style, position=(0, y), size=(320, 66))
               for (name, text, level, style), y in zip(rows, ui.column(80, 3, 80))]
    return screen("DifficultyPanel", "difficulty_panel", "DIFFICULTY", buttons + [
        button("Back", "BACK", switch("difficulty_back"), style="neutral", at="bottom_left",
               position=(24, 24), size=(180, 60))])


MISSION_CARD = (270, 280)
# From one mission card's centre to the next.
MISSION_PAGE = 300
# What a mission card shows of its main task: the line and the picture.
OBJECTIVES = {
    "smg": ("FIND THE SMG", "smg"),
    "docs": ("STEAL THE FILES", "documents"),
    "hostage": ("FREE THE HOSTAGE", "hostage"),
    "rpg": ("GRAB THE RPG", "weapons/rpg_launcher"),
    "bomb": ("GRAB THE BOMB", "weapons/remote_bomb"),
    "tank": ("DESTROY THE TANK", "tank"),
    "ammo": ("BLOW UP THE AMMO", "ammo"),
}
ESCAPE = "heli"


def briefing(mission):
    """A mission's card texts from its data: the main task (the last one before any
    escape) with its picture, and the enemies to clear (and the escape, if any)."""
    kinds = [task[0] for task in mission["tasks"]]
    line, picture = OBJECTIVES[[kind for kind in kinds if kind != ESCAPE][-1]]
    enemies = f"{len(mission['enemies'])} ENEMIES"
    return line, picture, f"{enemies} · ESCAPE" if ESCAPE in kinds else enemies


def mission_button(number, mission):
    """Mission `number`'s card: its objective's picture and line, the enemies to clear,
    and the lock badge shown while it is locked."""
    line, picture, enemies = briefing(mission)
    width, height = MISSION_CARD
    top = height / 2
    return Obj(f"Level{number}", id=f"level{number}", components=[
        ui.rect("center", ((number - 1) * MISSION_PAGE, 0), MISSION_CARD),
        component("Image", color=ui.tint("card_solid")),
        component("Button", onClick=[CLICK, op("levels", "LevelController", "LevelIndex", number)])],
        children=[
            ui.label("Label", f"MISSION {number}", position=(0, top - 48), size=(250, 44),
                     font="heading"),
            ui.panel("Objective", position=(0, 20), size=(96, 96), colour_name="neutral",
                     children=[ui.icon("Icon", picture, size=(80, 80))]),
            ui.label("Task", line, position=(0, -56), size=(width - 20, 32)),
            card_band("Enemies", enemies, MISSION_CARD, font="small", colour_name="text_muted"),
            lock_badge(top, id=f"lock{number}"),
        ])


def level_panel():
    strip = Obj("Strip", id="strip", components=[
        ui.rect("center", (0, -10), MISSION_CARD), component("ScrollSnap", pageWidth=MISSION_PAGE)],
        children=[mission_button(n, mission) for n, mission in enumerate(MISSIONS, 1)])
    return screen("LevelPanel", "level_panel", "SELECT MISSION", [
        strip,
        icon_button("Left", "back", op("strip", "ScrollSnap", "previousPage"),
                       position=(-160, -215), size=80),
        icon_button("Right", "play", op("strip", "ScrollSnap", "nextPage"),
                       position=(160, -215), size=80),
        button("Back", "BACK", op("levels", "LevelController", "BackButton"), style="neutral",
               at="bottom_left", position=(24, 24), size=(180, 60)),
    ])


WEAPON_CARD = (560, 190)
WEAPON_CARD_Y = -130
# The centre of each arrow beside the weapon card: half the card, a gap and half an arrow.
WEAPON_ARROW_X = WEAPON_CARD[0] / 2 + 10 + 40


def weapon_card(index, name, info, picture):
    """The weapon's picture on the left of its card, its name, price and lock on the right."""
    return ui.panel(f"Card{index}", size=WEAPON_CARD, position=(0, WEAPON_CARD_Y), colour_name="card",
                    id=f"card{index}", active=index == 0, children=[
                        ui.icon("Picture", f"weapons/{picture}", position=(-140, 0),
                                size=(230, 230)),
                        ui.label("Name", name, position=(130, 44), size=(280, 44), font="heading"),
                        ui.label("Info", info, position=(130, 0), size=(280, 30),
                                 colour_name="text_muted"),
                        ui.label("Locked", "LOCKED", position=(130, -46), size=(280, 30),
                                 font="button", colour_name="#ff6b5e", id=f"lock_badge{index}"),
                    ])


def store(action):
    return op("shop", "Store", action)


def weapon_panel():
    cards = [weapon_card(i, name, info, picture)
             for i, (name, _, info, picture) in enumerate(WEAPONS)]
    confirm = ui.backdrop("Confirm", id="confirm_panel", active=False, children=[
        dialog((560, 260), [
            ui.label("Question", "BUY THIS WEAPON?", position=(0, 60), size=(500, 50),
                     font="heading"),
            button("Yes", "YES", store("PurchaseYes"), position=(-130, -50), size=(200, 60)),
            button("No", "NO", store("PurchaseCancel"), style="neutral", position=(130, -50),
                   size=(200, 60)),
        ])])
    return ui.backdrop("WeaponPanel", id="weapon_panel", active=False, colour_name=("#05080d", 0.35),
                       children=[
        ui.title("Title", "SELECT WEAPON", position=(0, TOP_ROW - 30), size=(800, 64)),
        *cards,
        # The price or "Selected" on a chip of its own, clear of the ground behind it.
        ui.panel("Price", position=(0, -262), size=(320, 48), colour_name="chip",
                 id="weapon_price").comp("Text", text="", fontSize=ui.SIZES["heading"],
                                         color=ui.tint("title")),
        # Either side of the card, level with it, so the soldier on show stands clear of both.
        icon_button("Previous", "back", store("PreviousWeaponBtnClick"),
                    position=(-WEAPON_ARROW_X, WEAPON_CARD_Y), size=80),
        icon_button("Next", "play", store("NextWeaponBtnClick"),
                    position=(WEAPON_ARROW_X, WEAPON_CARD_Y), size=80),
        button("Buy", "BUY", store("PurchaseBtnClick"), style="gold", icon_name="coins",
               at="bottom_right", position=(-24, 24), size=(240, 64), id="buy_button"),
        button("Equip", "EQUIP & PLAY", store("EquipButtonClick"), at="bottom_right",
               position=(-24, 24), size=(280, 64), id="equip_button"),
        button("Back", "BACK", store("BackBtnClick"), style="neutral", at="bottom_left",
               position=(24, 24), size=(180, 60)),
        confirm,
    ])


def weapon_store():
    """The weapon store's component, on an object live from the start so that the
    store is set up before its panel first opens."""
    return Obj("Shop", id="shop").comp("Store", AllWeapons=[
        {"price": price, "Locked": i != 0, "indexofweapon": i, "LockedTitle": f"lock_badge{i}"}
        for i, (_, price, _, _) in enumerate(WEAPONS)],
        AllWeapon3DMesh=[f"model{i}" for i in range(len(WEAPONS))],
        WeaponInfo=[f"card{i}" for i in range(len(WEAPONS))],
        ConfirmPurchasepanel="confirm_panel", WeaponPrice=ref("weapon_price", "Text"),
        BuyButton="buy_button", EquipedButton="equip_button", Currentpanel="weapon_panel",
        PrevPanel="level_panel", NextPanel="loading_mission")


def supply_row(name, text, icon_name, count_name, count_id, buy_name, y, purchase):
    return [
        ui.icon(f"{name}Icon", icon_name, position=(-230, y), size=(56, 56)),
        ui.label(f"{name}Label", text, position=(-80, y), size=(220, 40), font="button"),
        ui.label(count_name, "0", position=(60, y), size=(80, 40), font="heading", id=count_id),
        button(buy_name, "BUY 1 (100)", op("consumables", "StorePanel", purchase, 1),
               style="gold", icon_name="coins", position=(210, y), size=(220, 56)),
    ]


def consumables_panel():
    return ui.backdrop("ConsumablesPanel", id="consumables_panel", active=False, children=[
        dialog((680, 420), [
            ui.title("Title", "SUPPLIES", position=(0, -20), size=(500, 60)),
            ui.chip("Coins", "coins", "0", at="top", position=(0, -90), size=(220, 52),
                    text_id="consumable_coins"),
            *supply_row("Grenade", "GRENADES", "grenade", "Grenades", "grenade_count", "BuyGrenade",
                        30, "PurchaseGernade"),
            *supply_row("Kit", "HEALTH BOXES", "health_box", "Kits", "kit_count", "BuyKit", -50,
                        "PurchaseMeidKit"),
            button("Close", "CLOSE", op("consumables", "StorePanel", "CloseBtnClick"),
                   style="neutral", at="bottom", position=(0, 24), size=(200, 56)),
        ])])


def notice(name, id, message, buttons, icon_id=None):
    children = [ui.label("Message", message, position=(0, 70), size=(500, 50), font="heading")]
    if icon_id:
        children.append(Obj("Icon", id=icon_id, components=[
            ui.rect("center", (0, 0), (72, 72)), component("Image")]))
    return ui.backdrop(name, id=id, active=False, children=[
        dialog((580, 300), children + buttons)])


def canvas():
    return ui.canvas(children=[
        main_panel(), mode_panel(), difficulty_panel(), level_panel(), weapon_panel(),
        consumables_panel(),
        ui.chip("Coins", "coins", "0", position=(-24, TOP_ROW), size=(220, 56),
                text_id="coins_label").comp("InAppCoins", _CoinsCount=ref("coins_label", "Text")),
        settings_panel("main_panel"),
        question_panel("ExitPanel", "exit_panel", "LEAVE THE GAME?",
                       op("menu", "MainManueController", "YesExit"),
                       op("menu", "MainManueController", "NoExit")),
        notice("NoCoinsPanel", "nocoins_panel", "NOT ENOUGH COINS", [
            button("Watch", "WATCH VIDEO", op("nocoins", "UnsufficienctAmountPanel", "WatchVide"),
                   style="gold", position=(-130, -90), size=(220, 56)),
            button("Close", "CLOSE", op("nocoins", "UnsufficienctAmountPanel",
                                        "closeUnsuffienPanel"),
                   style="neutral", position=(130, -90), size=(220, 56)),
        ], icon_id="nocoins_icon"),
        notice("NoNetworkPanel", "nonet_panel", "NO INTERNET CONNECTION", [
            button("Close", "CLOSE", op("connection_id", "ConnectionavailabiltyModified",
                                        "CloseNonetworkPanel"),
                   style="neutral", position=(0, -90), size=(220, 56))]),
        loading_panel("LoadingMission", "loading_mission", "commando_mission"),
        loading_panel("LoadingMenu", "loading_menu", "startMenu"),
    ])


def lightened(hex_colour):
    """The colour halfway to white: a model's own colours tinted by it stay bright."""
    channels = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple((value + 1) / 2 for value in channels)


def showroom():
    """The soldier of the weapon on show, in that weapon's uniform tint, standing right of
    the weapon's card and its arrow, at 16:9 and 4:3 alike, and clear of every step's buttons."""
    models = []
    for i, figure in enumerate(FIGURES):
        models.append(Obj(f"Weapon{i}", id=f"model{i}", active=i == 0, position=[3.3, 0, -1],
                          rotation=[0, 205, 0], scale=[0.9, 0.9, 0.9], components=[
                              component("MeshRenderer", mesh="models/soldier_player.glb",
                                        color=colour(lightened(figure[4]))),
                              component("Animation"),
                              component("WeaponDemoAnimtion", DemoAnimation="demo")]))
    return Obj("Showroom", children=models)


def panel_switch(name, id, source, target):
    return Obj(name, id=id, components=[component("PanelSwitch", From=source, To=target)])


def objects():
    return [
        Obj("Main Camera", position=[0, 1.5, -6],
            components=[component("Camera"), component("AudioListener")]),
        commando_pad(),
        button_sound(),
        *music("audio/commando_music.wav"),
        showroom(),
        Obj("Coins", components=[component("StoreController", IsAdReady=True)]),
        Obj("Connection", id="connection_id", components=[
            component("ConnectionavailabiltyModified", NonetworkPanel="nonet_panel")]),
        Obj("Menu", id="menu", components=[component(
            "MainManueController", CurrentPanel="main_panel", NextPanel="mode_panel",
            StorePanel="consumables_panel", SettingPanel="settings_panel",
            Exitpanel="exit_panel")]),
        Obj("Modes", id="modes", components=[component("GameModeCotroller"),
                                             component("DifficuiltyController")]),
        panel_switch("ModeToDifficulty", "mode_next", "mode_panel", "difficulty_panel"),
        panel_switch("DifficultyToLevels", "difficulty_next", "difficulty_panel", "level_panel"),
        panel_switch("DifficultyToModes", "difficulty_back", "difficulty_panel", "mode_panel"),
        panel_switch("ModesToMenu", "mode_back", "mode_panel", "main_panel"),
        panel_switch("MenuToStart", "back_menu", "main_panel", "loading_menu"),
        Obj("Levels", id="levels", components=[component(
            "LevelController", LevelSelecPanel="level_panel", GameDifficultyPanel="difficulty_panel",
            WeaponSelectionPanel="weapon_panel",
            LevelButtons=[ref(f"level{n}", "Button") for n in range(1, len(MISSIONS) + 1)],
            LockImages=[f"lock{n}" for n in range(1, len(MISSIONS) + 1)], MaxLevel=len(MISSIONS),
            LevelStrip=ref("strip", "ScrollSnap"))]),
        weapon_store(),
        Obj("Consumables", id="consumables", components=[component(
            "StorePanel", GernadPrice=100, MidKitPrice=100,
            GernaCount=ref("grenade_count", "Text"), CoinsCount=ref("consumable_coins", "Text"),
            HealthPackets=ref("kit_count", "Text"), CurrentPanel="consumables_panel",
            PreviousPanel="main_panel")]),
        Obj("NoCoins", id="nocoins", components=[component(
            "UnsufficienctAmountPanel", thisPanel="nocoins_panel", AdReady=True,
            itmeIcons=["pictures/commando/health_box.png", "pictures/commando/grenade.png",
                       "pictures/commando/coins.png"],
            TargetImage=ref("nocoins_icon", "Image"))]),
        canvas(),
    ]


def build():
    return {"scenes/commando_menu.json": scene("commando_menu", objects())}
