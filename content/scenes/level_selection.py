"""The level-selection scene ("levelSelection"): the ten driving levels on a
strip that its scroll bar (and the arrows) moves, locks on the levels not yet
won, the player's cash, and the ways back to the menu and the garage."""

from lib import Obj, binding, component, ref, scene, ui
from levels import LEVELS
from menu_backdrops import country_road_view
from menu_parts import (CLICK, TOP_ROW, button, button_sound, card_band, icon_button,
                        lock_badge)

SPACING = 190
CARD = (160, 230)
# How far the strip moves from one end of the scroll bar to the other: level
# ten comes to where level five stood.
TRAVEL = SPACING * 5
# One arrow press moves the strip by a quarter of its way.
ARROW_STEP = 0.25
# What a card tells of its level's kind: the title and the picture.
KIND_CARDS = {
    "bay": ("PARKING", "parking"),
    "destination": ("DELIVERY", "delivery"),
    "ambulance": ("RESCUE", "ambulance"),
    "bus": ("BUS ROUTE", "bus"),
    "end_point": ("ROAD TRIP", "finish"),
}


def levels(op, *arg):
    return binding("levels", "LevelLockManager", op, *arg)


def level_button(number, kind):
    """Level `number`'s card: its number, the picture and title of its kind; from
    level two on, its first child is the lock."""
    title, picture = KIND_CARDS[kind]
    top = CARD[1] / 2
    children = [] if number == 1 else [lock_badge(top)]
    children += [
        ui.label("Label", str(number), position=(0, top - 59), size=(140, 70), font="hero"),
        ui.icon("Kind", picture, position=(0, -14), size=(80, 80)),
        card_band("KindTitle", title, CARD),
    ]
    return Obj(f"Level{number}", id=f"level{number}", children=children, components=[
        ui.rect("center", ((number - 1) * SPACING, 0), CARD),
        component("Image", color=ui.tint("secondary")),
        component("Button", onClick=[CLICK, levels("startLevel", number - 1)])])


def canvas():
    strip = Obj("Strip", id="level_strip", components=[
        ui.rect("left", (140, 0), CARD)],
        children=[level_button(n, level.kind) for n, level in enumerate(LEVELS, 1)])
    return ui.canvas(id="levels", children=[
        ui.title("Title", "SELECT LEVEL", position=(0, TOP_ROW - 10), size=(700, 64)),
        ui.chip("Cash", "cash", "0", position=(-24, TOP_ROW), size=(220, 56), text_id="cash"),
        button("BackToMain", "MENU", levels("backToMain"), style="neutral", icon_name="back",
               at="top_left", position=(24, TOP_ROW), size=(180, 56), id="back_main"),
        button("BackToShop", "GARAGE", levels("backToShop"), style="secondary",
               at="top_left", position=(220, TOP_ROW), size=(180, 56), id="back_shop"),
        strip,
        Obj("StripBar", id="strip_bar", components=[
            ui.rect("bottom", (0, 120), (900, 24)), component("Scrollbar", size=0.35)]),
        icon_button("Left", "back", levels("moveRight"), at="bottom", position=(-500, 100),
                    id="arrow_left"),
        icon_button("Right", "play", levels("moveLeft"), at="bottom", position=(500, 100),
                    id="arrow_right"),
    ]).comp("LevelLockManager", moveSlider=ref("strip_bar", "Scrollbar"), moveValue=ARROW_STEP,
            buttons=[f"level{n}" for n in range(2, len(LEVELS) + 1)], totalcoins=ref("cash", "Text"))


def objects():
    return [
        *country_road_view(),
        button_sound(),
        canvas(),
        Obj("StripScroll", components=[component(
            "ScrollStrip", scrollbar=ref("strip_bar", "Scrollbar"),
            content=ref("level_strip", "UiRect"), travel=TRAVEL)]),
    ]


def build():
    return {"scenes/levelSelection.json": scene("levelSelection", objects())}
