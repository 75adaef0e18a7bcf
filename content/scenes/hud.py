"""The driving HUD: prefabs that find what they show at run time, and the two
pieces a level's own components are wired to (the bay count and the results).

Prefabs (assets/prefabs/hud/, placed in the level's canvas as they are):
speedometer, minimap, goal_arrow, objective. Builders for the level scene:
bay_count() and results_panel(). docs/ui.md says where each goes.
"""

from lib import Obj, component, prefab, prefab_instance, ui

MARKER_DOTS = 10
# Road pieces a level lays down, at most.
ROAD_STRIPS = 8
MINIMAP_SIZE = 220
SPEEDOMETER_SIZE = 180


def speedometer():
    """Dial, needle and digits of the player vehicle's speed, bottom left above the
    control-mode buttons."""
    size = SPEEDOMETER_SIZE
    return Obj("Speedometer", id="speedometer", components=[
        ui.rect("bottom_left", (24, 196), (size, size)),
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
    strips = [ui.icon(f"Road{i}", "hud/map_road", size=(4, 4), colour_name="#5a6b7d",
                      id=f"road_strip{i}", active=False) for i in range(ROAD_STRIPS)]
    return Obj("MinimapView", id="minimap_view", components=[
        ui.rect("top_left", (24, -24), (size, size)),
        component("MinimapView", radius=size / 2, player="map_player", goalMarker="map_goal",
                  markerDots=[f"dot{i}" for i in range(MARKER_DOTS)],
                  roadStrips=[f"road_strip{i}" for i in range(ROAD_STRIPS)]),
    ], children=[
        ui.icon("Disc", "hud/minimap_disc", "stretch", size=(0, 0)),
        *strips,
        *dots,
        ui.icon("Goal", "hud/map_goal", size=(30, 30), id="map_goal", active=False),
        ui.icon("Player", "hud/map_player", size=(28, 28), id="map_player"),
    ])


def goal_arrow():
    """Under the clock: an arrow pointing to the goal and the distance beside it."""
    return Obj("GoalArrow", id="goal_arrow", components=[
        ui.rect("top", (0, -70), (180, 60)),
        component("GoalArrow", arrow="arrow", distance={"ref": "distance", "component": "Text"}),
    ], children=[
        ui.icon("Arrow", "arrow", "left", (0, 0), (56, 56), id="arrow", active=False),
        Obj("Distance", id="distance", active=False, components=[
            ui.rect("right", (0, 0), (112, 36)),
            component("Image", color=ui.tint("chip")),
            component("Text", text="", fontSize=ui.SIZES["small"] + 2, color=ui.tint("text"))]),
    ])


def objective():
    """The level's objective as a pill at the bottom, once the briefing is dismissed."""
    return Obj("Objective", id="objective", components=[
        ui.rect("bottom", (0, 16), (760, 56)),
        component("ObjectiveLine", line={"ref": "objective_line", "component": "Text"}),
    ], children=[
        Obj("Line", id="objective_line", active=False, components=[
            ui.rect("stretch", (0, 0), (0, 0)),
            component("Image", color=ui.tint("chip")),
            component("Text", text="", fontSize=ui.SIZES["small"] + 1, color=ui.tint("text"))]),
    ])


def bay_count(id="count_panel", text_id="count_text"):
    """The bay's hold count, big in the centre: the ParkingManager's TimerCountMen is
    `id` and its CountDownText the Text of `text_id`. Hidden until the bay shows it."""
    return Obj("CountPanel", id=id, active=False, components=[
        ui.rect("center", (0, 110), (190, 190)),
        component("Image", color=ui.tint("#ffffff"), sprite=ui.picture("hud/count_ring")),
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
    """The level-complete panel and the LevelResults holder that fills it, as two
    objects for the canvas (the holder must stay active). The controller's
    levelCompleteMenu is "complete_panel", cashEarn the Text of "cash_label", nextBtn
    "next_button" and congo "congo"."""
    stars = [ui.icon(f"Star{i}", "star_empty", "center", (x, 118 + lift), (side, side),
                     id=f"result_star{i}")
             for i, (x, lift, side) in enumerate(((-110, 0, 92), (0, 14, 112), (110, 0, 92)))]
    panel = ui.backdrop("CompletePanel", id="complete_panel", active=False, children=[
        ui.panel("Card", "center", (0, 0), (640, 580), "dialog"),
        ui.title("Title", "LEVEL COMPLETE", "center", (0, 232), (600, 60)),
        *stars,
        *_result_row("Time", "TIME LEFT", "result_time", 40, value="00:00:00"),
        *_result_row("Reward", "REWARD", "result_reward", -14, "cash", "+0", "title"),
        *_result_row("Cash", "CASH", "cash_label", -68, "cash", "0"),
        ui.button("NextButton", "NEXT", on_next, "primary", "center", (0, -150), (300, 64),
                  icon_name="play", id="next_button"),
        ui.label("Congo", "ALL LEVELS DONE!", "center", (0, -150), (500, 64), "heading", "title",
                 id="congo", active=False),
        ui.button("RestartButton", "RESTART", on_restart, "secondary", "center", (-110, -232),
                  (200, 60), id="complete_restart_button"),
        ui.button("MenuButton", "MENU", on_menu, "neutral", "center", (110, -232), (200, 60),
                  id="complete_menu_button"),
    ])
    holder = Obj("Results", id="results", components=[
        component("LevelResults", panel="complete_panel",
                  stars=[{"ref": f"result_star{i}", "component": "Image"} for i in range(3)],
                  earnedStar=ui.picture("star"), missedStar=ui.picture("star_empty"),
                  timeText={"ref": "result_time", "component": "Text"},
                  rewardText={"ref": "result_reward", "component": "Text"})])
    return panel, holder


def _find(root, id):
    """The object with `id` in the tree below `root` and its parent."""
    for child in root.children:
        if getattr(child, "id", None) == id:
            return child, root
        if isinstance(child, Obj):
            found = _find(child, id)
            if found:
                return found
    return None


def _clicks(root, id):
    button, _ = _find(root, id)
    return button.get("Button")["onClick"]


def _replace(root, id, replacement):
    """Puts `replacement` in the place of the object with `id`; returns that object."""
    old, parent = _find(root, id)
    parent.children[parent.children.index(old)] = replacement
    return old


def install(canvas):
    """Dresses a level scene's canvas with the HUD: the canvas covers the window and its
    centre-anchored controls follow their nearest edge (ui.anchor_to_edges), the
    prefabs go in before the first panel ("objective_panel"), and the bay count and the
    level-complete panel are replaced by the themed ones under the same ids (the
    complete panel keeps the buttons' bindings and its other components, e.g. a jingle)."""
    placement = next(i for i, c in enumerate(canvas.components) if c["type"] == "UiRect")
    canvas.components[placement] = ui.rect("stretch", size=(0, 0))
    for child in canvas.children:
        ui.anchor_to_edges(child)
    _replace(canvas, "count_panel", bay_count())
    panel, holder = results_panel(_clicks(canvas, "next_button"),
                                  _clicks(canvas, "complete_restart_button"),
                                  _clicks(canvas, "complete_menu_button"))
    complete = _replace(canvas, "complete_panel", panel)
    panel.components += [c for c in complete.components if c["type"] not in ("UiRect", "Image")]
    canvas.children.insert(canvas.children.index(panel) + 1, holder)
    first_panel = canvas.children.index(_find(canvas, "objective_panel")[0])
    canvas.children[first_panel:first_panel] = [
        prefab_instance(f"prefabs/hud/{name}.json", id=f"hud_{name}") for name in PREFABS]
    return canvas


PREFABS = {"speedometer": speedometer, "minimap": minimap, "goal_arrow": goal_arrow,
           "objective": objective}


def build():
    return {f"prefabs/hud/{name}.json": prefab(make()) for name, make in PREFABS.items()}
