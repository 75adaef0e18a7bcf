"""Small UI builders for the menu and mission scenes: rects anchored to a
screen edge or corner, labels, image panels and buttons. Canvas reference size
1280 x 720, y up; the top 50 pixels stay clear for a banner."""

from lib import Obj, binding, colour, component

WHITE = colour("#ffffff")
PANEL = colour("#0d1117", 0.75)
BUTTON = colour("#2f4f3a", 0.95)

# Anchor points by name: (x, y) of the parent rect, 0..1, y up.
ANCHORS = {
    "centre": (0.5, 0.5), "top": (0.5, 1), "bottom": (0.5, 0),
    "left": (0, 0.5), "right": (1, 0.5),
    "top-left": (0, 1), "top-right": (1, 1), "bottom-left": (0, 0), "bottom-right": (1, 0),
}


def rect(position=(0, 0), size=(100, 100), anchor="centre"):
    point = list(ANCHORS[anchor])
    return component("UiRect", anchorMin=point, anchorMax=point, pivot=point,
                     position=list(position), size=list(size))


def stretch():
    """A rect that covers its whole parent."""
    return component("UiRect", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                     position=[0, 0], size=[0, 0])


def label(name, text, position=(0, 0), size=(300, 40), font=22, anchor="centre", id=None,
          colour_=None, active=True):
    return Obj(name, id=id, active=active, components=[
        rect(position, size, anchor),
        component("Text", text=text, fontSize=font, color=colour_ or WHITE)])


def panel(name, id=None, active=True, tint=None, position=(0, 0), size=None, anchor="centre",
          children=()):
    placement = stretch() if size is None else rect(position, size, anchor)
    return Obj(name, id=id, active=active, children=children, components=[
        placement, component("Image", color=tint or PANEL)])


def button(name, text, on_click, position=(0, 0), size=(220, 60), anchor="centre", id=None,
           active=True, font=22, label_id=None):
    """A button whose label is its child "Label"; on_click is a list of bindings."""
    return Obj(name, id=id, active=active, components=[
        rect(position, size, anchor), component("Image", color=BUTTON),
        component("Button", onClick=list(on_click))],
        children=[label("Label", text, size=size, font=font, id=label_id)])


def click(target, type_name, op, *arg):
    return binding(target, type_name, op, *arg)
