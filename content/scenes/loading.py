"""The loading scene ("loading"): loads the driving scene (build index 5)
with a progress bar."""

from lib import Obj, component, ref, scene, ui
from menu_parts import loading_screen

DRIVING_SCENE_INDEX = 5


def objects():
    return [
        Obj("Main Camera", position=[0, 1, -10],
            components=[component("Camera"), component("AudioListener")]),
        ui.canvas(children=[
            loading_screen("Background", fill_id="bar"),
        ]).comp("laodingScene", _LoadingBar=ref("bar", "Image"),
                LoadingSceneIndex=DRIVING_SCENE_INDEX),
    ]


def build():
    return {"scenes/loading.json": scene("loading", objects())}
