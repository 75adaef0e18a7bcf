"""Pieces shared by the menu scenes: buttons that click, the settings dialog,
the exit question, the no-network notice and loading screens. Everything
keeps the top 50 reference pixels clear for the ad banner."""

from lib import Obj, binding, component, ref, ui

# Below the banner strip: the first row of a screen's top edge.
TOP_ROW = -74

CLICK = binding("button_sound", "ButtonSound", "PlayOnButtonPress")


def clicks(*bindings):
    """A button's onClick: the click sound first, then the button's own calls."""
    return [CLICK, *bindings]


def with_click_sound(tree):
    """Puts the click sound first on every button of a tree built without it
    (prefab instances keep their own buttons)."""
    for entry in getattr(tree, "components", ()):
        if entry["type"] == "Button" and CLICK not in entry.get("onClick", []):
            entry["onClick"] = clicks(*entry.get("onClick", []))
    for child in getattr(tree, "children", ()):
        with_click_sound(child)
    return tree


def button(name, text, *bindings, **placement):
    return ui.button(name, text, clicks(*bindings), **placement)


def dialog(size, children):
    """A dialog's body: the theme's panel colour, opaque, so the screen under it never
    shows through its text."""
    return ui.panel("Dialog", size=size, colour_name="dialog",
                    children=children)


def lock_badge(top, id=None):
    """The lock of a locked selection card: a dark badge across the card's top edge
    (`top`: the edge's height above the card's centre)."""
    return ui.panel("Lock", position=(0, top), size=(58, 58), colour_name="dialog", id=id,
                    children=[ui.icon("Icon", "lock", size=(38, 38))])


def card_band(name, text, card_size, font="body", colour_name="text"):
    """A dark band along the bottom of a selection card, its text centred on it."""
    width, height = card_size
    return ui.panel(name, position=(0, 20 - height / 2), size=(width - 14, 40), colour_name="chip",
                    children=[ui.label("Text", text, at="stretch", size=(0, 0), font=font,
                                       colour_name=colour_name)])


def icon_button(name, icon_name, *bindings, **placement):
    return ui.icon_button(name, icon_name, clicks(*bindings), **placement)


def button_sound():
    """The object every button's click sound goes through (docs/frontend.md)."""
    return Obj("ButtonSound", id="button_sound", components=[component("ButtonSound")])


def music(game_play_clip=None, across_menus=False):
    """The settings controller and the music it plays. The first controller of a run
    lives on across scenes; a later scene's controller hands it that scene's music
    (docs/frontend.md), so each scene sounds its own. `across_menus`: the music keeps
    playing through the menu scenes (MusicManager)."""
    fields = dict(BgMusicValume=0.6, OnButtonPressSource=ref("settings", "AudioSource"),
                  MainManueClip="audio/menu_music.wav", ButtonPressClip="audio/button_click.wav")
    if game_play_clip:
        fields["GamePlayClip"] = game_play_clip
    return [
        Obj("SettingController", id="settings", components=[
            component("SettingController", **fields),
            component("AudioSource", playOnAwake=False)]),
        Obj("BGMusic", tag="BGMusic", components=[component("AudioSource", loop=True)]
            + ([component("MusicManager")] if across_menus else [])),
    ]


def settings_panel(main_panel):
    """The settings dialog: sound, music, quality and difficulty, each kept in the store."""
    rows = [("Sound", "SOUND", "sound", ["ON", "OFF"], "SoundIndex", "SoundOnoffDropDown"),
            ("Music", "MUSIC", "music", ["ON", "OFF"], "MusicIndex", "MusicOnOffDropDown"),
            ("Quality", "QUALITY", "gear", ["LOW", "MEDIUM", "HIGH"], "QualityIndex",
             "QualityDropDown"),
            ("Difficulty", "DIFFICULTY", "difficulty", ["EASY", "MEDIUM", "HARD"],
             "DifficultyIndex", "DifficultyDropDown")]
    children = [ui.title("Title", "SETTINGS", position=(0, -24), size=(600, 60))]
    fields = {"mainPanel": main_panel}
    for (name, text, icon_name, options, op, field), y in zip(rows, ui.column(110, 4, 70)):
        children.append(ui.icon(f"{name}Icon", icon_name, position=(-258, y), size=(40, 40)))
        children.append(ui.label(f"{name}Label", text, position=(-130, y), size=(200, 48),
                                 font="button"))
        children.append(ui.dropdown(name, options, on_change=[
            binding("settings_panel", "SettingPanel", op)], position=(110, y), size=(260, 48),
            id=f"{name.lower()}_dropdown"))
        fields[field] = ref(f"{name.lower()}_dropdown", "Dropdown")
    children.append(button("Back", "BACK", binding("settings_panel", "SettingPanel", "BackBtn"),
                           style="neutral", position=(0, -190)))
    body = dialog((620, 500), children)
    return ui.backdrop("SettingsPanel", id="settings_panel", active=False,
                       children=[body]).comp("SettingPanel", **fields)


def question_panel(name, id, question, yes, no, active=False):
    """A yes / no dialog over a dimmed screen."""
    return ui.backdrop(name, id=id, active=active, children=[
        dialog((560, 280), [
            ui.label("Question", question, position=(0, 60), size=(500, 60), font="heading"),
            button("Yes", "YES", yes, style="danger", position=(-130, -60), size=(200, 60)),
            button("No", "NO", no, style="neutral", position=(130, -60), size=(200, 60)),
        ])])


def no_network_panel(id, connection):
    return ui.backdrop("NoNetworkPanel", id=id, active=False, children=[
        dialog((560, 260), [
            ui.label("Message", "No internet connection", position=(0, 50), size=(500, 60),
                     font="heading"),
            button("Close", "OK", binding(connection, "ConnectionavailabiltyModified",
                                          "CloseNonetworkPanel"), position=(0, -60)),
        ])])


def loading_screen(name, id=None, progress=0.0, text_id=None, fill_id=None, active=True):
    """The loading look every load shares: the title, "LOADING..." and a gold bar
    at `progress` on the dark backdrop."""
    return ui.backdrop(name, colour_name="#05080d", id=id, active=active, children=[
        ui.title("Title", "HAULSTRIKE", at="center", position=(0, 120), font="hero"),
        ui.label("LoadingText", "LOADING...", position=(0, 10), size=(400, 44), font="heading",
                 id=text_id),
        ui.bar("Bar", progress, position=(0, -50), size=(640, 24), colour_name="gold",
               fill_id=fill_id),
    ])


def loading_panel(name, id, scene_name):
    """A loading screen: activating it loads `scene_name` with a progress bar."""
    return loading_screen(name, id, text_id=f"{id}_text", fill_id=f"{id}_fill",
                          active=False).comp(
        "LoadingManager", loadingText=ref(f"{id}_text", "Text"), LevelName=scene_name,
        fill=ref(f"{id}_fill", "Image"))
