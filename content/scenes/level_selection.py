"""The level-selection scene ("levelSelection"): the ten driving levels on a
strip that its scroll bar (and the arrows) moves, locks on the levels not yet
won, the player's cash, and the ways back to the menu and the garage."""

from lib import Obj, binding, component, ref, scene, ui
from menu_backdrops import country_road_view
from menu_parts import CLICK, TOP_ROW, button, button_sound, icon_button

LEVELS = 10
SPACING = 190
# How far the strip moves from one end of the scroll bar to the other: level
# ten comes to where level five stood.
TRAVEL = SPACING * 5
# One arrow press moves the strip by a quarter of its way.
ARROW_STEP = 0.25


def levels(op, *arg):
    return binding("levels", "LevelLockManager", op, *arg)


def level_button(number):
    """Level `number`'s button; from level two on, its first child is the lock icon."""
    children = [] if number == 1 else [
        ui.icon("Lock", "lock", position=(0, -30), size=(56, 56))]
    children.append(ui.label("Label", str(number), position=(0, 24), size=(140, 70), font="hero",
                             id=f"level{number}_label"))
    return Obj(f"Level{number}", id=f"level{number}", children=children, components=[
        ui.rect("center", ((number - 1) * SPACING, 0), (160, 180)),
        component("Image", color=ui.tint("secondary")),
        component("Button", onClick=[CLICK, levels("startLevel", number - 1)])])


def canvas():
    strip = Obj("Strip", id="level_strip", components=[
        ui.rect("left", (140, 0), (160, 180))],
        children=[level_button(n) for n in range(1, LEVELS + 1)])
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
            buttons=[f"level{n}" for n in range(2, LEVELS + 1)], totalcoins=ref("cash", "Text"))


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
