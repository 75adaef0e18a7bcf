"""The loading scene ("loading"): loads the driving scene (build index 5)
with a progress bar."""

from lib import Obj, component, ref, scene, ui

DRIVING_SCENE_INDEX = 5


def objects():
    return [
        Obj("Main Camera", position=[0, 1, -10],
            components=[component("Camera"), component("AudioListener")]),
        ui.canvas(children=[
            ui.backdrop("Background", colour_name="#05080d"),
            ui.title("Title", "HAULSTRIKE", at="center", position=(0, 120), font="hero"),
            ui.label("LoadingText", "LOADING...", position=(0, 10), size=(400, 44),
                     font="heading", id="loading_text"),
            ui.bar("Bar", 0.0, position=(0, -50), size=(640, 24), colour_name="gold",
                   fill_id="bar"),
        ]).comp("laodingScene", _LoadingBar=ref("bar", "Image"),
                LoadingSceneIndex=DRIVING_SCENE_INDEX),
    ]


def build():
    return {"scenes/loading.json": scene("loading", objects())}
