"""The driving HUD: prefabs that find what they show at run time, and the two
pieces a level's own components are wired to (the bay count and the results).

Prefabs (assets/prefabs/hud/, placed in the level's canvas as they are):
speedometer, minimap, goal_arrow, objective. Builders for the level scene:
bay_count() and results_panel(). docs/ui.md says where each goes.
"""

from lib import Obj, component, prefab, ui

MARKER_DOTS = 10
MINIMAP_SIZE = 220
SPEEDOMETER_SIZE = 180


def speedometer():
    """Dial, needle and digits of the player vehicle's speed, bottom left."""
    size = SPEEDOMETER_SIZE
    return Obj("Speedometer", id="speedometer", components=[
        ui.rect("bottom_left", (24, 120), (size, size)),
        component("Speedometer", needle="needle", readout={"ref": "readout", "component": "Text"},
                  maxSpeed=160, needleStart=135, needleSweep=270),
    ], children=[
        ui.icon("Dial", "hud/gauge", "stretch", size=(0, 0)),
        ui.icon("Needle", "hud/needle", "stretch", size=(0, 0), id="needle"),
        ui.label("Readout", "0", "center", (0, -36), (120, 44), 36, id="readout"),
        ui.label("Unit", "km/h", "center", (0, -64), (120, 22), "small", "text_muted"),
    ])


def minimap():
    """The round map in the top-left corner with the vehicle, the goal and the markers."""
    size = MINIMAP_SIZE
    dots = [ui.icon(f"Dot{i}", "hud/map_dot", size=(14, 14), id=f"dot{i}", active=False)
            for i in range(MARKER_DOTS)]
    return Obj("MinimapView", id="minimap_view", components=[
        ui.rect("top_left", (24, -24), (size, size)),
        component("MinimapView", radius=size / 2, player="map_player", goalMarker="map_goal",
                  markerDots=[f"dot{i}" for i in range(MARKER_DOTS)]),
    ], children=[
        ui.icon("Disc", "hud/minimap_disc", "stretch", size=(0, 0)),
        *dots,
        ui.icon("Goal", "hud/map_goal", size=(30, 30), id="map_goal", active=False),
        ui.icon("Player", "hud/map_player", size=(28, 28), id="map_player"),
    ])


def goal_arrow():
    """An arrow under the clock pointing to the goal, with the distance below it."""
    return Obj("GoalArrow", id="goal_arrow", components=[
        ui.rect("top", (0, -76), (160, 120)),
        component("GoalArrow", arrow="arrow", distance={"ref": "distance", "component": "Text"}),
    ], children=[
        ui.icon("Arrow", "arrow", "top", (0, 0), (72, 72), id="arrow", active=False),
        Obj("Distance", id="distance", active=False, components=[
            ui.rect("bottom", (0, 0), (120, 36)),
            component("Image", color=ui.tint("chip")),
            component("Text", text="", fontSize=ui.SIZES["small"] + 2, color=ui.tint("text"))]),
    ])


def objective():
    """The level's objective as a pill at the bottom, once the briefing is dismissed."""
    return Obj("Objective", id="objective", components=[
        ui.rect("bottom", (0, 20), (760, 44)),
        component("ObjectiveLine", line={"ref": "objective_line", "component": "Text"}),
    ], children=[
        Obj("Line", id="objective_line", active=False, components=[
            ui.rect("stretch", (0, 0), (0, 0)),
            component("Image", color=ui.tint("chip")),
            component("Text", text="", fontSize=ui.SIZES["body"], color=ui.tint("text"))]),
    ])


def bay_count(id="count_panel", text_id="count_text"):
    """The bay's hold count, big in the centre: the ParkingManager's TimerCountMen is
    `id` and its CountDownText the Text of `text_id`. Hidden until the bay shows it."""
    return Obj("CountPanel", id=id, active=False, components=[
        ui.rect("center", (0, 110), (190, 190)),
        component("Image", color=ui.tint("chip")),
        component("BayCountdown", count={"ref": text_id, "component": "Text"}),
    ], children=[
        Obj("CountText", id=text_id, components=[
            ui.rect("stretch", (0, 0), (0, 0)),
            component("Text", text="3", fontSize=110, color=ui.tint("title")),
            component("Outline", color=ui.tint("#000000", 0.55), distance=[0, -3])]),
    ])


def _result_row(name, caption, value_id, y, icon_name=None, value="", value_colour="text"):
    row = [ui.label(f"{name}Caption", caption, "center", (-130, y), (220, 40), "body",
                    "text_muted")]
    if icon_name:
        row.append(ui.icon(f"{name}Icon", icon_name, "center", (30, y), (40, 40)))
    row.append(ui.label(f"{name}Value", value, "center", (150, y), (200, 40), "heading",
                        value_colour, id=value_id))
    return row


def results_panel(on_next, on_restart, on_menu):
    """The level-complete panel with its LevelResults holder. The controller's
    levelCompleteMenu is "complete_panel", cashEarn the Text of "cash_label",
    nextBtn "next_button" and congo "congo"."""
    stars = [ui.icon(f"Star{i}", "star_empty", "center", (x, 150 + lift), (side, side),
                     id=f"result_star{i}")
             for i, (x, lift, side) in enumerate(((-110, 0, 92), (0, 18, 112), (110, 0, 92)))]
    card = ui.panel("Card", "center", (0, 0), (640, 580), children=[
        ui.title("Title", "LEVEL COMPLETE", "top", (0, -28), (600, 60)),
        *stars,
        *_result_row("Time", "TIME LEFT", "result_time", 40, value="00:00:00"),
        *_result_row("Reward", "REWARD", "result_reward", -14, "cash", "+0", "title"),
        *_result_row("Cash", "CASH", "cash_label", -68, "cash", "0"),
        ui.button("NextButton", "NEXT", on_next, "primary", "bottom", (0, 108), (300, 64),
                  icon_name="play", id="next_button"),
        ui.label("Congo", "ALL LEVELS DONE!", "bottom", (0, 108), (500, 64), "heading", "title",
                 id="congo", active=False),
        ui.button("RestartButton", "RESTART", on_restart, "secondary", "bottom", (-110, 28),
                  (200, 60), id="complete_restart_button"),
        ui.button("MenuButton", "MENU", on_menu, "neutral", "bottom", (110, 28), (200, 60),
                  id="complete_menu_button"),
    ])
    panel = ui.backdrop("CompletePanel", id="complete_panel", active=False, children=[card])
    return Obj("Results", id="results", components=[
        ui.rect("stretch", (0, 0), (0, 0)),
        component("LevelResults", panel="complete_panel",
                  stars=[{"ref": f"result_star{i}", "component": "Image"} for i in range(3)],
                  earnedStar=ui.picture("star"), missedStar=ui.picture("star_empty"),
                  timeText={"ref": "result_time", "component": "Text"},
                  rewardText={"ref": "result_reward", "component": "Text"}),
    ], children=[panel])


PREFABS = {"speedometer": speedometer, "minimap": minimap, "goal_arrow": goal_arrow,
           "objective": objective}


def build():
    return {f"prefabs/hud/{name}.json": prefab(make()) for name, make in PREFABS.items()}
