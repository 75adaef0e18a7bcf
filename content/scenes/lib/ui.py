"""Themed UI builders: every scene's buttons, labels, panels, icons and widgets.

Each builder returns an Obj with a UiRect placed by an anchor name (see ANCHORS)
plus the components of its kind, coloured from PALETTE and sized from SIZES, so
all scenes share one look (docs/ui.md). Positions and sizes are reference pixels
of the 1280x720 canvas; a position is the offset from the anchor point, x right
and y up, so an element anchored "top_right" moves inwards with (-20, -20).
"""

from .core import Obj, colour, component, vec

PALETTE = {
    "text": "#ffffff",
    "text_dark": "#16191f",
    "text_muted": "#c9d3df",
    "title": "#ffd45c",
    "panel": ("#121a26", 0.92),
    "dialog": ("#121a26", 1.0),
    "card": ("#1e2a3a", 0.96),
    "card_solid": "#1e2a3a",
    "chip": ("#0d141d", 0.72),
    "backdrop": ("#05080d", 0.62),
    "track": ("#0b1119", 0.85),
    "primary": "#278034",
    "secondary": "#1f64c8",
    "danger": "#c8322b",
    "neutral": "#3a4656",
    "gold": "#ffb020",
    "good": "#37d67a",
    "warning": "#ffb020",
}

# Button styles: body colour and the label colour that reads on it (>= 4.5:1).
BUTTON_STYLES = {
    "primary": ("primary", "text"),
    "secondary": ("secondary", "text"),
    "danger": ("danger", "text"),
    "neutral": ("neutral", "text"),
    "gold": ("gold", "text_dark"),
}

SIZES = {
    "small": 16,
    "body": 20,
    "button": 22,
    "heading": 30,
    "title": 44,
    "hero": 64,
    "button_height": 60,
    "button_width": 240,
    "icon_button": 64,
    "margin": 24,
    "gap": 16,
}

# Anchor name -> (anchorMin, anchorMax, pivot).
ANCHORS = {
    "center": ((0.5, 0.5), (0.5, 0.5), (0.5, 0.5)),
    "top": ((0.5, 1), (0.5, 1), (0.5, 1)),
    "bottom": ((0.5, 0), (0.5, 0), (0.5, 0)),
    "left": ((0, 0.5), (0, 0.5), (0, 0.5)),
    "right": ((1, 0.5), (1, 0.5), (1, 0.5)),
    "top_left": ((0, 1), (0, 1), (0, 1)),
    "top_right": ((1, 1), (1, 1), (1, 1)),
    "bottom_left": ((0, 0), (0, 0), (0, 0)),
    "bottom_right": ((1, 0), (1, 0), (1, 0)),
    "stretch": ((0, 0), (1, 1), (0.5, 0.5)),
    "top_stretch": ((0, 1), (1, 1), (0.5, 1)),
    "bottom_stretch": ((0, 0), (1, 0), (0.5, 0)),
}

MIN_CONTRAST = 4.5
# Translucent backgrounds are judged over a mid-grey world.
WORLD_BACKDROP = (0.5, 0.5, 0.5, 1.0)


def tint(name_or_value, alpha=None):
    """A palette entry (or any colour accepted by colour()) as [r, g, b, a]."""
    value = PALETTE.get(name_or_value, name_or_value) if isinstance(name_or_value, str) else name_or_value
    if isinstance(value, tuple) and len(value) == 2 and isinstance(value[0], str):
        value, alpha = value[0], value[1] if alpha is None else alpha
    return colour(value, alpha)


def _linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def luminance(rgba):
    r, g, b = (_linear(c) for c in rgba[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def over(top, bottom):
    """`top` composited over an opaque `bottom`."""
    a = top[3]
    return [top[i] * a + bottom[i] * (1 - a) for i in range(3)] + [1.0]


def contrast_ratio(text, background):
    """Contrast of a text colour over a background colour (over mid-grey when translucent)."""
    base = over(background, WORLD_BACKDROP)
    lighter, darker = sorted((luminance(over(text, base)), luminance(base)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def require_contrast(what, text, background):
    ratio = contrast_ratio(text, background)
    if ratio < MIN_CONTRAST:
        raise ValueError(f"{what}: text contrast {ratio:.2f}:1 is below {MIN_CONTRAST}:1")


def rect(at="center", position=(0, 0), size=(100, 100)):
    """A UiRect component at an anchor of its parent; "stretch" sizes are insets (negative)."""
    if at not in ANCHORS:
        raise ValueError(f"unknown anchor {at!r}; use one of {', '.join(ANCHORS)}")
    anchor_min, anchor_max, pivot = ANCHORS[at]
    return component("UiRect", anchorMin=vec(anchor_min), anchorMax=vec(anchor_max),
                     pivot=vec(pivot), position=vec(position), size=vec(size))


# Centre offsets beyond these (a third of the reference canvas from its middle) belong to an edge.
EDGE_REACH = (1280 / 6, 720 / 6)
REFERENCE = (1280, 720)


def anchor_to_edges(obj):
    """Re-anchors a centre-anchored element of a full-window canvas to the edge or corner
    it sits nearest to, keeping its place at 16:9, so on other shapes it follows that edge;
    an element as large as the reference canvas is stretched over the window."""
    placement = next((c for c in obj.components if c["type"] == "UiRect"), None)
    if not placement or placement.get("anchorMin", [0.5, 0.5]) != [0.5, 0.5] or \
            placement.get("anchorMax", [0.5, 0.5]) != [0.5, 0.5]:
        return obj
    position = placement.get("position", [0, 0])
    size = placement.get("size", [100, 100])
    if list(size) == list(REFERENCE) and list(position) == [0, 0]:
        placement.update(rect("stretch", size=(0, 0)))
        return obj
    anchor = [0.5 if abs(p) <= reach else (1 if p > 0 else 0)
              for p, reach in zip(position, EDGE_REACH)]
    placement.update(anchorMin=vec(anchor), anchorMax=vec(anchor), pivot=vec(0.5, 0.5),
                     position=vec([p - (a - 0.5) * r for p, a, r in zip(position, anchor, REFERENCE)]))
    return obj


def picture(name):
    """The asset path of a picture: "cash" is an icon, "hud/gauge" a path under pictures/."""
    return f"pictures/{name if '/' in name else 'icons/' + name}.png"


def _shadow():
    return component("Outline", color=colour("#000000", 0.55), distance=vec(0, -2))


def canvas(children=(), id="canvas", name="Canvas"):
    """The root of a scene's UI: covers the whole window."""
    return Obj(name, id=id, components=[rect("stretch", size=(0, 0))], children=children)


def label(name, text, at="center", position=(0, 0), size=(400, 40), font="body", colour_name="text",
          shadow=False, id=None, active=True):
    """A text centred in its rect, wrapping at its width; `shadow` adds a drop shadow
    (for text straight over the 3D world)."""
    components = [rect(at, position, size),
                  component("Text", text=text, fontSize=SIZES.get(font, font), color=tint(colour_name))]
    if shadow:
        components.append(_shadow())
    return Obj(name, id=id, active=active, components=components)


def title(name, text, at="top", position=(0, -40), size=(900, 70), font="title", id=None, active=True):
    """A screen or panel heading in the title colour, with a drop shadow."""
    return label(name, text, at, position, size, font, "title", shadow=True, id=id, active=active)


def panel(name, at="center", position=(0, 0), size=(640, 420), colour_name="panel", children=(),
          id=None, active=True):
    """A rounded translucent panel (square when it covers the window); children inside."""
    return Obj(name, id=id, active=active,
               components=[rect(at, position, size), component("Image", color=tint(colour_name))],
               children=children)


def backdrop(name, colour_name="backdrop", children=(), id=None, active=True):
    """A full-window panel that dims what lies behind it."""
    return panel(name, "stretch", (0, 0), (0, 0), colour_name, children, id, active)


def icon(name, picture_name, at="center", position=(0, 0), size=(48, 48), colour_name="#ffffff",
         id=None, active=True, rotation=None):
    """A picture from assets/pictures (see picture())."""
    return Obj(name, id=id, active=active, rotation=rotation,
               components=[rect(at, position, size),
                           component("Image", color=tint(colour_name), sprite=picture(picture_name))])


def button(name, text, on_click=(), style="primary", at="center", position=(0, 0), size=None,
           font="button", icon_name=None, id=None, label_id=None, interactable=True, active=True):
    """A rounded raised button with a centred label (and an icon on its left)."""
    body, text_colour = BUTTON_STYLES[style]
    require_contrast(f"button {name}", tint(text_colour), tint(body))
    size = size or (SIZES["button_width"], SIZES["button_height"])
    children = []
    label_rect = rect("stretch", (0, 0), (-16, 0))
    if icon_name:
        side = round(size[1] * 0.62)
        pad = round(size[1] * 0.22)
        children.append(icon("Icon", icon_name, "left", (pad, 0), (side, side)))
        label_rect = rect("stretch", ((side + pad) / 2, 0), (-(side + pad * 2), 0))
    children.append(Obj("Label", id=label_id, components=[
        label_rect, component("Text", text=text, fontSize=SIZES.get(font, font),
                              color=tint(text_colour))]))
    return Obj(name, id=id, active=active,
               components=[rect(at, position, size), component("Image", color=tint(body)),
                           component("Button", interactable=interactable, onClick=list(on_click))],
               children=children)


def icon_button(name, icon_name, on_click=(), style="neutral", at="center", position=(0, 0),
                size=None, id=None, interactable=True, active=True):
    """A round button showing only an icon (pause, settings, back, sound)."""
    body, _ = BUTTON_STYLES[style]
    side = size or SIZES["icon_button"]
    inner = round(side * 0.6)
    return Obj(name, id=id, active=active,
               components=[rect(at, position, (side, side)), component("Image", color=tint(body)),
                           component("Button", interactable=interactable, onClick=list(on_click))],
               children=[icon("Icon", icon_name, size=(inner, inner))])


def chip(name, icon_name, text, at="top_right", position=(-24, -24), size=(200, 52), id=None,
         text_id=None, font="button", active=True):
    """A small translucent pill with an icon and a value (cash, coins, time)."""
    side = size[1] - 12
    return panel(name, at, position, size, "chip", id=id, active=active, children=[
        icon("Icon", icon_name, "left", (8, 0), (side, side)),
        Obj("Value", id=text_id, components=[
            rect("stretch", ((side + 8) / 2, 0), (-(side + 24), 0)),
            component("Text", text=text, fontSize=SIZES.get(font, font), color=tint("text"))])])


def bar(name, value=1.0, at="center", position=(0, 0), size=(400, 20), colour_name="good",
        id=None, fill_id=None, active=True):
    """A rounded progress bar: a track with a fill cut at `value` (0..1) from the left."""
    fill = Obj("Fill", id=fill_id, components=[
        rect("stretch", (0, 0), (0, 0)),
        component("Image", color=tint(colour_name), fillAmount=value)])
    return panel(name, at, position, size, "track", children=[fill], id=id, active=active)


def slider(name, value=0.0, minimum=0.0, maximum=1.0, on_change=(), at="center", position=(0, 0),
           size=(360, 36), id=None, active=True):
    """A themed slider; on_change bindings get the new value."""
    return Obj(name, id=id, active=active, components=[
        rect(at, position, size),
        component("Slider", minValue=minimum, maxValue=maximum, value=value,
                  onValueChanged=list(on_change))])


def dropdown(name, options, value=0, on_change=(), at="center", position=(0, 0), size=(360, 48),
             font="body", id=None, active=True):
    """A themed dropdown; on_change bindings get the new index."""
    return Obj(name, id=id, active=active, components=[
        rect(at, position, size),
        component("Dropdown", options=list(options), value=value, onValueChanged=list(on_change)),
        component("Text", text="", fontSize=SIZES.get(font, font), color=tint("text"))])


def toggle(name, text, is_on=False, on_change=(), at="center", position=(0, 0), size=(360, 44),
           font="body", id=None, active=True):
    """A themed check box with its label; on_change bindings get the new state."""
    return Obj(name, id=id, active=active, components=[
        rect(at, position, size),
        component("Toggle", isOn=is_on, onValueChanged=list(on_change)),
        component("Text", text=text, fontSize=SIZES.get(font, font), color=tint("text"))])


def column(first_y, count, step=None):
    """The y positions of `count` stacked buttons from `first_y` downwards."""
    step = step or SIZES["button_height"] + SIZES["gap"]
    return [first_y - i * step for i in range(count)]
