"""The level scene's canvas: clock, driving buttons, dashboard and the level panels."""

from lib import Obj, binding, colour, ui
from menu_parts import loading_screen
from props import sound

WHITE = colour("#ffffff")
BUTTON = colour("#2659b3")


def rect(position, size):
    return {"type": "UiRect", "position": list(position), "size": list(size)}


def label(name, position, size, text, font_size=20, id=None, active=True):
    return Obj(name, id=id, active=active, components=[
        rect(position, size), {"type": "Text", "text": text, "fontSize": font_size, "color": WHITE}])


def button(name, position, size, text, on_click, id=None, tint=BUTTON, extra=(), active=True):
    node = Obj(name, id=id, active=active, components=[
        rect(position, size), {"type": "Image", "color": tint},
        {"type": "Button", "onClick": list(on_click)}, *extra])
    node.add(label("Label", (0, 0), size, text))
    return node


def card(size):
    """The themed card a dialog's title, text and buttons stand on: opaque, so the
    level never shows through its text."""
    return ui.panel("Card", position=(0, 20), size=size,
                    colour_name="dialog")


def panel(name, id, title, children, jingle=None, title_colour="title"):
    """A full-screen panel; its jingle plays each time it is shown."""
    node = Obj(name, id=id, active=False, components=[
        rect((0, 0), (1280, 720)), {"type": "Image", "color": colour((0, 0, 0), 0.7)}])
    if jingle:
        node.components.append(sound(jingle, playOnAwake=True))
    node.add(card((520, 400)))
    node.add(ui.label("Title", title, position=(0, 150), size=(480, 60), font="title",
                      colour_name=title_colour, shadow=True))
    for child in children:
        node.add(child)
    return node


def game_op(op):
    return binding("manager", "GameManager", op)


def menu_button(id, y):
    """MENU: the ad moment, time running again, then the main menu (build index 1)."""
    return button("MenuButton", (0, y), (240, 56), "MENU", [
        game_op("backToMain"), game_op("resumeGame"),
        binding("manager", "loadNextScene", "BackBtnClick")], id=id, tint=ui.tint("neutral"))


def restart_button(id, y):
    return button("RestartButton", (0, y), (240, 56), "RESTART", [game_op("restartGame")], id=id,
                  tint=ui.tint("secondary"))


# The driving buttons: name, picture, its turn, tint, place and size (on the
# vehicle canvas): steering at the bottom left, the pedals above the gears.
STEERING_BUTTONS = [
    ("SteerLeft", "arrow", 90, BUTTON, (-575, -40), (110, 90)),
    ("SteerRight", "arrow", -90, BUTTON, (-455, -40), (110, 90)),
]
PEDALS = [
    ("Brake", "pedal", 0, ui.tint("danger"), (440, 190), (100, 110)),
    ("Accelerate", "pedal", 0, ui.tint("primary"), (560, 175), (100, 140)),
]
# Where the WHEEL and TILT modes steer from: the bottom-left corner the
# steering buttons leave to them, below the speedometer.
STEERING_SLOT = (-520, -2)
WHEEL_SIZE = 180
# The control-mode buttons, top to bottom in a column right of the speedometer.
MODE_BUTTONS = [("mode_buttons", "UseButtons", "BUTTONS", "useBTNnow"),
                ("mode_steering", "UseSteering", "WHEEL", "useStreeingNow"),
                ("mode_tilt", "UseTilt", "TILT", "useTiltNow")]
MODE_COLUMN = (-360, 230, 52)  # x, the top button's y, the step down
MODE_BUTTON_SIZE = (124, 42)


def hold_button(name, picture, turn, tint, position, size):
    side = round(min(size) * 0.62)
    return Obj(name, id=f"touch_{name.lower()}", components=[
        rect(position, size), {"type": "Image", "color": tint}, {"type": "HoldButton"}],
        children=[ui.icon("Icon", picture, size=(side, side), rotation=[0, 0, turn])])


def steering_wheel():
    """The WHEEL mode's wheel: grabbed and turned by the pointer, three quarters
    of a turn to full lock, back to centre in half a second when let go."""
    size = (WHEEL_SIZE, WHEEL_SIZE)
    return Obj("SteeringWheel", id="touch_wheel", active=False, components=[
        rect(STEERING_SLOT, size),
        {"type": "Image", "color": WHITE, "sprite": ui.picture("hud/steering_wheel")},
        {"type": "SteeringWheel", "maxAngle": 270, "returnSpeed": 540}])


def tilt_controls():
    """The TILT mode's gauge: a phone leaning with the device, and the hint to
    tilt it until a tilt is read."""
    return Obj("TiltControls", id="touch_tilt", active=False, components=[
        rect(STEERING_SLOT, (WHEEL_SIZE, WHEEL_SIZE)),
        {"type": "TiltGauge", "phone": "tilt_phone", "hint": "tilt_hint"},
    ], children=[
        ui.icon("Dial", "hud/tilt_gauge", "stretch", size=(0, 0)),
        ui.icon("Phone", "hud/tilt_phone", "center", (0, 12), (120, 120), id="tilt_phone"),
        Obj("Hint", id="tilt_hint", components=[
            ui.rect("bottom", (0, 26), (148, 32)),
            {"type": "Image", "color": ui.tint("chip")},
            {"type": "Text", "text": "TILT TO STEER", "fontSize": ui.SIZES["small"],
             "color": ui.tint("text")}]),
    ])


def touch_controls():
    """Held to drive: the pedals in every control mode and each mode's steering
    (which TouchDriving, on the vehicle canvas, shows only in its mode): the
    BUTTONS mode's buttons under "Steering", the wheel, the tilt gauge."""
    full = rect((0, 0), (1280, 200))
    steering = Obj("Steering", id="touch_steering", components=[full],
                   children=[hold_button(*control) for control in STEERING_BUTTONS])
    return Obj("TouchControls", id="touch_controls", components=[dict(full)],
               children=[steering, steering_wheel(), tilt_controls(),
                         *(hold_button(*control) for control in PEDALS)])


def vehicle_canvas():
    canvas = Obj("VehicleCanvas", id="vehicle_canvas", tag="vehicleCanvas",
                 components=[rect((0, -260), (1280, 200)), {
                     "type": "TouchDriving", "steeringButtons": "touch_steering",
                     **{field: {"ref": f"touch_{name.lower()}", "component": "HoldButton"}
                        for field, name in (("steerLeft", "SteerLeft"),
                                            ("steerRight", "SteerRight"),
                                            ("accelerate", "Accelerate"), ("brake", "Brake"))},
                     "steeringWheel": {"ref": "touch_wheel", "component": "SteeringWheel"},
                     "tiltControls": "touch_tilt"}],
                 children=[touch_controls()])
    outline = {"type": "Outline", "color": ui.tint("title")}
    x, top, step = MODE_COLUMN
    for row, (id, name, text, op) in enumerate(MODE_BUTTONS):
        canvas.add(button(name, (x, top - row * step), MODE_BUTTON_SIZE, text,
                          [binding("setup", "TruckSwitchManager", op)], id=id, extra=[outline]))
    lever = canvas.add(Obj("GearLever", id="gear_lever", components=[
        rect((540, 0), (60, 160)),
        {"type": "Scrollbar", "size": 0.5, "onValueChanged": [
            binding("gear_lever", "DashboardButton", "shiftGear")]},
        {"type": "gearManager", "uiDashboard": {"ref": "gear_lever", "component": "DashboardButton"},
         "gearSlider": {"ref": "gear_lever", "component": "Scrollbar"},
         "imagee": [{"ref": "gear_up", "component": "Image"},
                    {"ref": "gear_down", "component": "Image"}]},
        {"type": "DashboardButton"}]))
    lever.add(Obj("GearUp", id="gear_up", components=[
        rect((0, 50), (50, 50)), {"type": "Image", "color": colour("#00ff00")}]))
    lever.add(Obj("GearDown", id="gear_down", components=[
        rect((0, -50), (50, 50)), {"type": "Image", "color": colour("#ff0000")}]))
    canvas.add(button("GearUpButton", (440, 40), (60, 40), "D",
                      [binding("gear_lever", "gearManager", "gearUp")], id="gear_up_button"))
    canvas.add(button("GearDownButton", (440, -20), (60, 40), "R",
                      [binding("gear_lever", "gearManager", "gearDown")], id="gear_down_button"))
    return canvas


def canvas():
    root = Obj("Canvas", id="canvas", components=[rect((0, 0), (1280, 720))])
    root.add(label("TimeLabel", (0, 320), (240, 40), "00:00:00", 26, id="time_label"))
    root.add(button("PauseButton", (560, 320), (120, 50), "PAUSE", [game_op("pauseGame")],
                    id="pause_button"))
    root.add(button("reset", (560, 250), (120, 50), "RESET",
                    [binding("relay", "checkPointgeter", "resetMe")], id="reset_button"))
    root.add(button("SirenButton", (560, 180), (120, 50), "SIREN",
                    [binding("siren", "sirenManager", "sirenPress")], id="siren_button"))
    root.add(button("GateButton", (560, 110), (120, 50), "DOORS",
                    [binding("door_relay", "busFinderIncomplete", "pressMe")], id="gate_button",
                    active=False))
    root.add(label("Warning", (0, 200), (420, 40), "Attach the trailer first", 22, id="warning",
                   active=False))
    count = root.add(Obj("CountPanel", id="count_panel", active=False, components=[
        rect((0, 120), (160, 100)), {"type": "Image", "color": colour((0, 0, 0), 0.5)}]))
    count.add(label("CountText", (0, 0), (160, 100), "3", 60, id="count_text"))
    root.add(vehicle_canvas())
    skip = root.add(ui.button("SkipButton", "SKIP", [binding("skip", "skip", "skipMe")],
                              style="neutral", position=(540, -40), size=(160, 50),
                              id="skip_button"))
    skip.components.insert(1, {"type": "Animator", "controller": "animators/skip_button.json"})
    objective = root.add(Obj("ObjectivePanel", id="objective_panel", active=False, components=[
        rect((0, 0), (1280, 720)), {"type": "Image", "color": colour((0, 0, 0), 0.7)}]))
    objective.add(card((880, 420)))
    objective.add(ui.label("Title", "OBJECTIVE", position=(0, 150), size=(480, 60), font="title",
                           colour_name="title", shadow=True))
    text = objective.add(label("ObjectiveText", (0, 40), (800, 120), "", 24, id="objective_text"))
    text.comp("TypeWritter", _TextLabel={"ref": "objective_text", "component": "Text"},
              scriptable="data/levelAlmanac.json", OkButon="ready_button")
    objective.add(button("ReadyButton", (0, -150), (240, 56), "OK", [game_op("readForGame")],
                         id="ready_button", active=False, tint=ui.tint("primary")))
    root.add(panel("PausePanel", "pause_panel", "PAUSED", [
        button("ResumeButton", (0, 50), (240, 56), "RESUME", [game_op("resumeGame")],
               id="resume_button", tint=ui.tint("primary")),
        restart_button("pause_restart_button", -25), menu_button("pause_menu_button", -100)]))
    root.add(panel("TimesUpPanel", "times_up_panel", "TIME IS OVER", [
        restart_button("times_up_restart_button", 10), menu_button("times_up_menu_button", -70)],
        jingle="level_failed", title_colour="#ff6b5e"))
    root.add(panel("FailedPanel", "failed_panel", "LEVEL FAILED", [
        restart_button("failed_restart_button", 10), menu_button("failed_menu_button", -70)],
        jingle="level_failed", title_colour="#ff6b5e"))
    root.add(panel("CompletePanel", "complete_panel", "LEVEL COMPLETE", [
        label("CashLabel", (0, 80), (300, 40), "0", 26, id="cash_label"),
        button("NextButton", (0, 0), (200, 50), "NEXT", [game_op("nextLevel")], id="next_button"),
        label("Congo", (0, 0), (400, 50), "ALL LEVELS DONE!", 28, id="congo", active=False),
        restart_button("complete_restart_button", -70), menu_button("complete_menu_button", -140)],
        jingle="level_complete"))
    # Shown while the level sets itself up, right after the loading scene: it
    # looks like the loading screen at its end, so the load reads as one screen.
    root.add(loading_screen("BlockOut", id="block_out", progress=1.0, active=False))
    return root
