"""The game's icons and HUD pictures, each a list of signed-distance layers.

Every emblem has the same build: a soft drop shadow, a dark outline, a fill
that runs light to dark from top to bottom and, for round ones, a gloss.
"""

import math

from lib.sdf import (Layer, box, circle, grow, hex_colour, intersect, moved, polygon,
                     ring, segment, star_points, subtract, turned, union, vertical)

OUTLINE = hex_colour("#161b26")
SHADOW = (0.0, 0.0, 0.0, 0.45)
GLOSS = (1.0, 1.0, 1.0, 0.22)

GOLD = ("#ffe27a", "#f0a21a")
GREEN = ("#7beb8f", "#1f9d48")
RED = ("#ff7b7b", "#d42a2a")
WHITE = ("#ffffff", "#d9e2ec")
STEEL = ("#e3e9f0", "#8c99aa")
BLUE = ("#7fd0ff", "#1e74e0")
SLATE = ("#525b6d", "#2a303c")
OLIVE = ("#8db35a", "#3f5e22")
BRASS = ("#ffd873", "#c98a1b")
COPPER = ("#f0a07a", "#b2542c")


def gradient(colours, top=0.9, bottom=-0.9):
    return vertical(hex_colour(colours[0]), hex_colour(colours[1]), top, bottom)


def emblem(shape, colours, outline=0.07, shadow=True):
    """Shadow, outline and gradient fill of one shape."""
    layers = []
    if shadow:
        layers.append(Layer(moved(grow(shape, outline), 0.0, -0.07), SHADOW, softness=0.08))
    layers.append(Layer(grow(shape, outline), OUTLINE))
    layers.append(Layer(shape, gradient(colours)))
    return layers


def detail(shape, colour):
    return [Layer(shape, hex_colour(colour) if isinstance(colour, str) else colour)]


def gloss(shape, cut_y):
    """A light sheen on the part of `shape` above `cut_y`."""
    return [Layer(intersect(shape, lambda x, y: cut_y - y), GLOSS)]


def cash():
    back = turned(box(-0.06, 0.12, 0.8, 0.46, 0.1), 12)
    note = box(0.04, -0.12, 0.82, 0.48, 0.1)
    layers = emblem(back, ("#5fcf75", "#187a37")) + emblem(note, GREEN, shadow=False)
    layers += detail(ring(box(0.04, -0.12, 0.66, 0.33, 0.06), 0.03), "#15703a")
    layers += detail(circle(0.04, -0.12, 0.22), "#c6f5cf")
    layers += detail(ring(circle(0.04, -0.12, 0.15), 0.035), "#15703a")
    return layers


def coin(cx, cy, r, shadow=True):
    disc = circle(cx, cy, r)
    layers = emblem(disc, GOLD, shadow=shadow)
    layers += detail(ring(circle(cx, cy, r * 0.74), 0.035), "#c77f0a")
    layers += detail(polygon(star_points(cx, cy, r * 0.42, r * 0.18)), "#d88f12")
    return layers + gloss(disc, cy + r * 0.25)


def coins():
    return coin(-0.3, 0.28, 0.5) + coin(0.12, -0.12, 0.66, shadow=False)


def lock():
    shackle = ring(box(0.0, 0.3, 0.34, 0.44, 0.34), 0.09)
    body = box(0.0, -0.3, 0.62, 0.46, 0.13)
    keyhole = union(circle(0.0, -0.2, 0.12),
                    polygon([(-0.06, -0.24), (0.06, -0.24), (0.11, -0.55), (-0.11, -0.55)]))
    return (emblem(shackle, STEEL) + emblem(body, GOLD, shadow=False) + detail(keyhole, "#5a3b06")
            + gloss(body, -0.02))


def pause():
    return emblem(union(box(-0.28, 0.0, 0.16, 0.64, 0.08), box(0.28, 0.0, 0.16, 0.64, 0.08)), WHITE)


def settings():
    tracks = union(*(segment(-0.68, y, 0.68, y, 0.07) for y in (0.46, 0.0, -0.46)))
    knobs = union(circle(-0.3, 0.46, 0.17), circle(0.34, 0.0, 0.17), circle(-0.08, -0.46, 0.17))
    return emblem(union(tracks, knobs), WHITE)


def gear():
    teeth = union(*(turned(box(0.0, 0.68, 0.15, 0.18, 0.04), i * 45.0) for i in range(8)))
    cog = subtract(union(circle(0.0, 0.0, 0.56), teeth), circle(0.0, 0.0, 0.22))
    return emblem(cog, STEEL)


def difficulty():
    """Three bars rising left to right."""
    bars = union(box(-0.5, -0.42, 0.16, 0.22, 0.06), box(0.0, -0.2, 0.16, 0.44, 0.06),
                 box(0.5, 0.04, 0.16, 0.68, 0.06))
    return emblem(bars, GOLD) + gloss(bars, 0.3)


def wedge(cx, spread):
    """The region right of cx within `spread` (slope) of the x axis, as a distance bound."""
    scale = math.hypot(1.0, spread)
    return lambda x, y: (abs(y) - (x - cx) * spread) / scale


def sound():
    speaker = grow(polygon([(-0.72, 0.2), (-0.38, 0.2), (0.02, 0.58), (0.02, -0.58),
                            (-0.38, -0.2), (-0.72, -0.2)]), 0.04)
    waves = intersect(union(ring(circle(0.02, 0.0, 0.4), 0.065), ring(circle(0.02, 0.0, 0.68), 0.065)),
                      wedge(0.02, 1.1))
    return emblem(union(speaker, waves), WHITE)


def music():
    heads = union(turned(box(-0.4, -0.5, 0.22, 0.16, 0.16), 20, -0.4, -0.5),
                  turned(box(0.4, -0.34, 0.22, 0.16, 0.16), 20, 0.4, -0.34))
    stems = union(segment(-0.21, -0.46, -0.21, 0.52, 0.06), segment(0.59, -0.3, 0.59, 0.68, 0.06))
    beam = polygon([(-0.27, 0.56), (0.65, 0.72), (0.65, 0.46), (-0.27, 0.3)])
    return emblem(union(heads, stems, beam), WHITE)


STAR = grow(polygon(star_points(0.0, 0.04, 0.84, 0.38)), 0.05)


def star():
    return emblem(STAR, GOLD) + gloss(STAR, 0.18)


def star_empty():
    return emblem(STAR, SLATE)


def back():
    head = grow(polygon([(-0.74, 0.0), (-0.12, 0.58), (-0.12, -0.58)]), 0.05)
    return emblem(union(head, box(0.2, 0.0, 0.5, 0.15, 0.08)), WHITE)


def play():
    return emblem(grow(polygon([(-0.44, 0.64), (0.68, 0.0), (-0.44, -0.64)]), 0.07), WHITE)


def arrow():
    shape = grow(polygon([(0.0, 0.84), (0.62, 0.1), (0.24, 0.1), (0.24, -0.74), (-0.24, -0.74),
                          (-0.24, 0.1), (-0.62, 0.1)]), 0.04)
    return emblem(shape, ("#fff07a", "#ff8a00")) + gloss(shape, 0.3)


def pedal():
    """A ribbed foot pedal, as the driving HUD's accelerator and brake show it."""
    plate = box(0.0, 0.0, 0.5, 0.78, 0.16)
    ribs = union(*(box(0.0, y, 0.34, 0.045, 0.04) for y in (-0.48, -0.24, 0.0, 0.24, 0.48)))
    return emblem(plate, STEEL) + detail(ribs, "#5a6676") + gloss(plate, 0.4)


def crosshair():
    ticks = union(segment(0.56, 0.0, 0.86, 0.0, 0.045), segment(-0.56, 0.0, -0.86, 0.0, 0.045),
                  segment(0.0, 0.56, 0.0, 0.86, 0.045), segment(0.0, -0.56, 0.0, -0.86, 0.045))
    shape = union(ring(circle(0.0, 0.0, 0.42), 0.045), ticks, circle(0.0, 0.0, 0.07))
    return emblem(shape, WHITE, outline=0.05, shadow=False)


def health():
    heart = union(circle(-0.3, 0.22, 0.37), circle(0.3, 0.22, 0.37),
                  grow(polygon([(-0.6, 0.04), (0.6, 0.04), (0.0, -0.68)]), 0.04))
    return emblem(heart, RED) + gloss(heart, 0.32)


def health_box():
    handle = ring(box(0.0, 0.56, 0.26, 0.16, 0.08), 0.06)
    kit = box(0.0, -0.1, 0.8, 0.58, 0.14)
    cross = union(box(0.0, -0.1, 0.14, 0.4, 0.04), box(0.0, -0.1, 0.4, 0.14, 0.04))
    return emblem(handle, STEEL) + emblem(kit, WHITE, shadow=False) + detail(cross, "#e03131")


def grenade():
    body = circle(0.0, -0.2, 0.58)
    grooves = intersect(body, union(segment(-1.0, -0.2, 1.0, -0.2, 0.03),
                                    segment(0.0, -1.0, 0.0, 1.0, 0.03)))
    cap = box(0.0, 0.44, 0.2, 0.14, 0.04)
    lever = segment(0.14, 0.56, 0.52, 0.26, 0.07)
    pin = ring(circle(-0.34, 0.56, 0.15), 0.045)
    return (emblem(union(cap, lever, pin), STEEL) + emblem(body, OLIVE, shadow=False)
            + detail(grooves, "#2f4619") + gloss(body, 0.05))


def ammo():
    layers = []
    for x in (-0.46, 0.0, 0.46):
        casing = box(x, -0.26, 0.17, 0.44, 0.03)
        tip = polygon([(x - 0.17, 0.16), (x + 0.17, 0.16), (x + 0.1, 0.48), (x, 0.64),
                       (x - 0.1, 0.48)])
        layers += emblem(casing, BRASS) + emblem(tip, COPPER, shadow=False)
        layers += detail(box(x, -0.6, 0.19, 0.05, 0.02), "#9a6510")
    return layers


def enemy():
    """A soldier's head-and-shoulders silhouette in a red target ring."""
    target = ring(circle(0.0, 0.0, 0.74), 0.09)
    ticks = union(segment(0.62, 0.0, 0.94, 0.0, 0.06), segment(-0.62, 0.0, -0.94, 0.0, 0.06),
                  segment(0.0, 0.62, 0.0, 0.94, 0.06), segment(0.0, -0.62, 0.0, -0.94, 0.06))
    figure = intersect(union(circle(0.0, 0.2, 0.22), box(0.0, -0.34, 0.4, 0.26, 0.2),
                             box(0.0, 0.38, 0.26, 0.06, 0.05)), circle(0.0, 0.0, 0.6))
    return emblem(union(target, ticks), RED) + emblem(figure, STEEL, outline=0.06, shadow=False)


GUNMETAL = ("#7d8796", "#2b313b")
WOOD = ("#d9975a", "#7d4a22")
ARMY = ("#9fb36a", "#4a5e2a")


def tilted_box(cx, cy, half_w, half_h, degrees, radius=0.02):
    return turned(box(cx, cy, half_w, half_h, radius), degrees, cx, cy)


def gun(metal, wood=(), army=(), marks=()):
    """A weapon seen from its side, muzzle to the right: metal parts, then wood and
    olive furniture over them, then dark details."""
    layers = emblem(union(*metal), GUNMETAL, outline=0.04)
    if wood:
        layers += emblem(union(*wood), WOOD, outline=0.04, shadow=False)
    if army:
        layers += emblem(union(*army), ARMY, outline=0.04, shadow=False)
    for mark in marks:
        layers += detail(mark, "#161b26")
    return layers


def assault_rifle():
    return gun(metal=[box(-0.12, 0.06, 0.36, 0.09), segment(0.2, 0.09, 0.94, 0.09, 0.025),
                      box(-0.08, 0.2, 0.1, 0.03), segment(0.74, 0.09, 0.74, 0.18, 0.02),
                      polygon([(-0.02, -0.02), (0.14, -0.02), (0.2, -0.4), (0.04, -0.42)])],
               wood=[polygon([(-0.5, 0.12), (-0.9, 0.06), (-0.94, -0.12), (-0.5, -0.02)]),
                     box(0.38, 0.07, 0.17, 0.06), tilted_box(-0.3, -0.14, 0.05, 0.12, -15)],
               marks=[segment(-0.26, 0.06, 0.1, 0.06, 0.012)])


def shotgun():
    return gun(metal=[box(-0.2, 0.06, 0.24, 0.08), segment(0.0, 0.11, 0.96, 0.11, 0.03),
                      segment(0.0, 0.02, 0.8, 0.02, 0.028)],
               wood=[polygon([(-0.42, 0.12), (-0.94, 0.02), (-0.96, -0.16), (-0.42, -0.02)]),
                     box(0.5, 0.02, 0.16, 0.05), tilted_box(-0.36, -0.1, 0.05, 0.1, -20)])


def smg():
    return gun(metal=[box(-0.06, 0.08, 0.32, 0.1), segment(0.2, 0.1, 0.66, 0.1, 0.03),
                      box(0.02, -0.32, 0.06, 0.26), tilted_box(-0.26, -0.14, 0.055, 0.14, -10),
                      segment(-0.38, 0.14, -0.78, 0.14, 0.025),
                      segment(-0.78, 0.14, -0.78, -0.08, 0.025),
                      segment(-0.78, -0.08, -0.42, 0.0, 0.025)],
               marks=[circle(0.2, 0.08, 0.035)])


def rpg_launcher():
    warhead = union(polygon([(0.5, 0.1), (0.66, 0.18), (0.92, 0.05), (0.92, -0.05),
                             (0.66, -0.18), (0.5, -0.1)]), circle(0.9, 0.0, 0.06))
    return gun(metal=[segment(-0.9, 0.0, 0.52, 0.0, 0.075), box(-0.1, 0.14, 0.08, 0.06)],
               wood=[box(-0.28, 0.0, 0.2, 0.085, 0.03), tilted_box(-0.2, -0.18, 0.05, 0.11, -10),
                     tilted_box(0.1, -0.18, 0.05, 0.11, -10)],
               army=[warhead])


def remote_bomb():
    block = box(-0.1, -0.16, 0.62, 0.34, 0.06)
    device = box(0.2, 0.22, 0.3, 0.14, 0.04)
    return (gun(metal=[device, segment(0.38, 0.34, 0.6, 0.82, 0.03)], army=[block],
                marks=[box(-0.1, -0.06, 0.62, 0.025), box(-0.1, -0.3, 0.62, 0.025)])
            + detail(box(0.14, 0.22, 0.16, 0.07, 0.02), "#53f28b")
            + detail(circle(0.4, 0.22, 0.05), "#ff4d4d"))


def sniper():
    return gun(metal=[box(-0.16, 0.04, 0.3, 0.07), segment(0.1, 0.06, 0.98, 0.06, 0.02),
                      box(-0.12, 0.28, 0.26, 0.055, 0.05), box(-0.12, 0.17, 0.05, 0.06),
                      circle(-0.38, 0.28, 0.07), circle(0.14, 0.28, 0.08),
                      segment(0.5, 0.02, 0.42, -0.34, 0.018),
                      segment(0.5, 0.02, 0.6, -0.34, 0.018)],
               wood=[polygon([(-0.44, 0.08), (-0.96, 0.06), (-0.96, -0.18), (-0.74, -0.1),
                              (-0.44, -0.06)]), tilted_box(-0.36, -0.12, 0.045, 0.1, -25)])


def machine_gun():
    jacket = box(0.5, 0.1, 0.26, 0.07, 0.03)
    holes = union(*(circle(0.34 + 0.11 * i, 0.1, 0.026) for i in range(4)))
    return gun(metal=[box(-0.2, 0.08, 0.32, 0.13), jacket, segment(0.7, 0.1, 0.98, 0.1, 0.03),
                      segment(0.62, 0.04, 0.52, -0.36, 0.02),
                      segment(0.62, 0.04, 0.74, -0.36, 0.02),
                      tilted_box(-0.3, -0.14, 0.05, 0.12, -15)],
               wood=[polygon([(-0.5, 0.14), (-0.94, 0.08), (-0.96, -0.1), (-0.5, -0.02)])],
               army=[box(-0.1, -0.22, 0.16, 0.14, 0.03)],
               marks=[holes])


def grenade_launcher():
    drum = box(-0.02, 0.02, 0.24, 0.2, 0.08)
    return gun(metal=[drum, segment(0.2, 0.06, 0.8, 0.06, 0.09), box(-0.36, 0.1, 0.14, 0.07),
                      tilted_box(-0.34, -0.12, 0.05, 0.12, -15)],
               army=[polygon([(-0.48, 0.14), (-0.92, 0.06), (-0.94, -0.14), (-0.48, -0.02)])],
               marks=[segment(-0.16, y, 0.12, y, 0.018) for y in (0.12, 0.02, -0.08)])


# The level kinds of the level-selection cards.

def parking():
    """A blue parking sign with a white rim and a white P."""
    sign = box(0.0, 0.0, 0.8, 0.8, 0.22)
    letter = union(box(-0.2, 0.0, 0.1, 0.5, 0.02),
                   subtract(box(0.02, 0.2, 0.32, 0.3, 0.28), box(0.0, 0.2, 0.12, 0.12, 0.1),
                            box(-0.36, 0.2, 0.16, 0.4)))
    return (emblem(sign, BLUE) + detail(ring(box(0.0, 0.0, 0.66, 0.66, 0.14), 0.045), "#ffffff")
            + detail(letter, "#ffffff") + gloss(sign, 0.35))


CARDBOARD = ("#f2c27e", "#b97a35")


def delivery():
    """A taped parcel seen from the front and above, a shipping label on its side."""
    front = box(0.0, -0.24, 0.7, 0.5, 0.05)
    lid = polygon([(-0.7, 0.24), (0.7, 0.24), (0.46, 0.64), (-0.46, 0.64)])
    tape = union(box(0.0, -0.24, 0.12, 0.5), polygon([(-0.12, 0.24), (0.12, 0.24), (0.08, 0.64),
                                                      (-0.08, 0.64)]))
    label = box(0.42, -0.48, 0.18, 0.14, 0.03)
    lines = union(segment(0.3, -0.44, 0.54, -0.44, 0.018), segment(0.3, -0.52, 0.48, -0.52, 0.018))
    return (emblem(union(front, lid), CARDBOARD) + detail(lid, hex_colour("#ffffff", 0.18))
            + detail(tape, "#d9a35c") + detail(segment(-0.7, 0.24, 0.7, 0.24, 0.02), "#8a5726")
            + detail(label, "#ffffff") + detail(lines, "#5a6676"))


def wheels(*centres, r=0.17):
    """Tyres with steel hubs under a side-on vehicle."""
    tyres = union(*(circle(x, y, r) for x, y in centres))
    hubs = union(*(circle(x, y, r * 0.45) for x, y in centres))
    return emblem(tyres, SLATE, outline=0.05, shadow=False) + detail(hubs, gradient(STEEL))


def ambulance():
    """A white ambulance from the side, facing right: red cross, stripe and a blue light."""
    body = union(box(-0.16, 0.0, 0.66, 0.38, 0.08),
                 polygon([(0.46, -0.38), (0.88, -0.38), (0.88, 0.02), (0.7, 0.26), (0.46, 0.26)]))
    cross = union(box(-0.2, 0.06, 0.07, 0.22, 0.02), box(-0.2, 0.06, 0.22, 0.07, 0.02))
    window = polygon([(0.56, 0.0), (0.82, 0.0), (0.68, 0.18), (0.56, 0.18)])
    return (emblem(box(-0.14, 0.44, 0.14, 0.07, 0.04), BLUE) + emblem(body, WHITE, shadow=False)
            + detail(intersect(body, box(0.0, -0.2, 1.0, 0.05)), "#e03131")
            + detail(cross, "#e03131") + detail(window, "#3d5d80")
            + wheels((-0.48, -0.42), (0.6, -0.42)))


def bus():
    """A yellow bus from the side, facing right, its windows in a row."""
    body = box(0.0, 0.02, 0.88, 0.42, 0.14)
    windows = union(*(box(x, 0.16, 0.15, 0.14, 0.04) for x in (-0.62, -0.28, 0.06)),
                    polygon([(0.4, 0.02), (0.8, 0.02), (0.86, 0.3), (0.4, 0.3)]))
    return (emblem(body, ("#ffd54a", "#e8930c")) + detail(windows, "#3d5d80")
            + detail(box(0.0, -0.16, 0.88, 0.035), "#8a4b0a") + gloss(body, 0.34)
            + wheels((-0.5, -0.44), (0.52, -0.44)))


def checkers(cx, cy, side):
    """A chequered field of squares `side` wide, dark ones inside (a distance bound)."""
    def d(x, y):
        i, j = math.floor((x - cx) / side), math.floor((y - cy) / side)
        u, v = (x - cx) / side - i, (y - cy) / side - j
        edge = min(u, 1 - u, v, 1 - v) * side
        return -edge if (i + j) % 2 == 0 else edge
    return d


def finish():
    """A chequered flag on a steel pole: the end of the road."""
    pole = segment(-0.58, -0.86, -0.58, 0.78, 0.055)
    flag = box(0.1, 0.38, 0.62, 0.4, 0.04)
    return (emblem(pole, STEEL) + emblem(flag, WHITE, shadow=False)
            + detail(intersect(flag, checkers(-0.52, -0.02, 0.206)), "#161b26")
            + emblem(circle(-0.58, 0.82, 0.09), GOLD, outline=0.04, shadow=False))


# The objectives of the commando mission cards.

MANILA = ("#f6d98c", "#c9952f")


def documents():
    """A manila folder with papers and a red secret stamp."""
    folder = union(box(0.0, -0.12, 0.76, 0.54, 0.08), box(-0.44, 0.46, 0.26, 0.1, 0.05))
    paper = turned(box(0.06, 0.1, 0.56, 0.46, 0.03), -6)
    flap = polygon([(-0.76, 0.2), (0.76, 0.2), (0.7, -0.66), (-0.7, -0.66)])
    stamp = turned(ring(box(0.0, -0.24, 0.4, 0.13, 0.03), 0.035), 10, 0.0, -0.24)
    return (emblem(folder, MANILA) + emblem(paper, WHITE, outline=0.04, shadow=False)
            + detail(union(*(segment(-0.3, y, 0.42, y + 0.06, 0.018) for y in (0.38, 0.26))),
                     "#8c99aa")
            + emblem(flap, MANILA, outline=0.04, shadow=False) + detail(stamp, "#e03131")
            + detail(turned(box(0.0, -0.24, 0.26, 0.025), 10, 0.0, -0.24), "#e03131"))


def hostage():
    """A figure inside a red and white life ring."""
    buoy = ring(circle(0.0, 0.0, 0.72), 0.15)
    bands = intersect(buoy, union(turned(box(0.0, 0.0, 0.16, 1.2), 45),
                                  turned(box(0.0, 0.0, 0.16, 1.2), -45)))
    figure = intersect(union(circle(0.0, 0.16, 0.18), box(0.0, -0.32, 0.32, 0.22, 0.18)),
                       circle(0.0, 0.0, 0.5))
    return (emblem(buoy, WHITE) + detail(bands, gradient(RED))
            + emblem(figure, GREEN, outline=0.06, shadow=False))


def tank():
    """An olive tank from the side, gun to the right."""
    tracks = box(0.0, -0.4, 0.82, 0.18, 0.18)
    hull = polygon([(-0.86, -0.22), (0.86, -0.22), (0.7, 0.02), (-0.76, 0.02)])
    turret = union(box(-0.12, 0.16, 0.36, 0.15, 0.1), segment(0.2, 0.18, 0.84, 0.24, 0.05))
    return (emblem(tracks, SLATE) + detail(union(*(circle(x, -0.4, 0.1) for x in
                                                   (-0.6, -0.3, 0.0, 0.3, 0.6))), gradient(STEEL))
            + emblem(union(hull, turret), ARMY, shadow=False) + gloss(turret, 0.2))


def framed(build, factor=0.9, dx=0.0, dy=0.0):
    """`build`'s picture scaled about the centre by `factor` (below 1: clear of the
    edges), then moved by (dx, dy)."""
    def scaled():
        return [Layer(lambda x, y, shape=layer.shape: shape((x - dx) / factor,
                                                            (y - dy) / factor) * factor,
                      lambda x, y, paint=layer.paint: paint((x - dx) / factor, (y - dy) / factor),
                      layer.softness * factor) for layer in build()]
    scaled.__name__ = build.__name__
    return scaled


def promo_tile(colours, *builds):
    """An app icon for the cross-promotion panel: a rounded square in `colours`, the
    pictures of `builds` over it, shrunk to its middle."""
    tile = box(0.0, 0.0, 0.9, 0.9, 0.26)
    layers = emblem(tile, colours, outline=0.05) + gloss(tile, 0.35)
    for build in builds:
        layers += framed(build, 0.66)()
    return layers


def promo_rally():
    return promo_tile(("#ffb347", "#e0461a"), gauge, needle)


def promo_sniper():
    return promo_tile(("#5b6b85", "#1c2433"), crosshair)


def promo_garage():
    return promo_tile(("#7fd0ff", "#1e5fc8"), gear)


# The store's weapons in their store order, each pictured on its card.
WEAPON_PICTURES = [framed(build) for build in (assault_rifle, shotgun, smg, rpg_launcher,
                                               remote_bomb, sniper, machine_gun, grenade_launcher)]


def minimap_disc():
    disc = circle(0.0, 0.0, 0.97)
    faint = (1.0, 1.0, 1.0, 0.09)
    lines = intersect(disc, union(segment(-1, 0, 1, 0, 0.006), segment(0, -1, 0, 1, 0.006)))
    return ([Layer(disc, hex_colour("#0e1824", 0.84))]
            + [Layer(ring(circle(0.0, 0.0, r), 0.006), faint) for r in (0.33, 0.66)]
            + [Layer(lines, faint), Layer(ring(circle(0.0, 0.0, 0.955), 0.02),
                                          (1.0, 1.0, 1.0, 0.75))])


def map_player():
    shape = grow(polygon([(0.0, 0.8), (0.58, -0.62), (0.0, -0.3), (-0.58, -0.62)]), 0.04)
    return [Layer(grow(shape, 0.12), hex_colour("#ffffff")), Layer(shape, gradient(BLUE))]


def map_goal():
    pin = union(circle(0.0, 0.28, 0.46), grow(polygon([(-0.4, 0.08), (0.4, 0.08), (0.0, -0.86)]),
                                              0.03))
    return ([Layer(grow(pin, 0.1), hex_colour("#ffffff")), Layer(pin, gradient(("#ffd43b", "#f76707")))]
            + detail(circle(0.0, 0.28, 0.18), "#ffffff"))


def map_dot():
    return [Layer(circle(0.0, 0.0, 0.8), OUTLINE), Layer(circle(0.0, 0.0, 0.62), hex_colour("#ffffff"))]


def map_road():
    """A road strip of the minimap: a plain square, stretched and turned by the map."""
    return [Layer(polygon([(-1.0, -1.0), (1.0, -1.0), (1.0, 1.0), (-1.0, 1.0)]),
                  hex_colour("#ffffff"))]


def count_ring():
    """The backing of the bay's hold count: a dark disc in a gold ring."""
    return [Layer(circle(0.0, 0.0, 0.97), hex_colour("#0d141d", 0.78)),
            Layer(ring(circle(0.0, 0.0, 0.9), 0.045), gradient(GOLD))]


# The speedometer dial sweeps 270 degrees, from 225 (bottom left) clockwise to -45.
DIAL_START, DIAL_SWEEP = 225.0, 270.0


def arc(r, half_width, start, sweep):
    """A ring segment from `start` degrees clockwise over `sweep` degrees."""
    middle = math.radians(start - sweep / 2)
    half = math.radians(sweep / 2)

    def d(x, y):
        angle = math.atan2(y, x) - middle
        angle = (angle + math.pi) % (2 * math.pi) - math.pi
        if abs(angle) <= half:
            return abs(math.hypot(x, y) - r) - half_width
        ends = [(r * math.cos(middle + s * half), r * math.sin(middle + s * half)) for s in (-1, 1)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - half_width
    return d


def gauge():
    layers = [Layer(circle(0.0, 0.0, 0.97), hex_colour("#0d141d", 0.86)),
              Layer(ring(circle(0.0, 0.0, 0.955), 0.02), (1.0, 1.0, 1.0, 0.7)),
              Layer(arc(0.74, 0.05, DIAL_START, DIAL_SWEEP), (1.0, 1.0, 1.0, 0.16)),
              Layer(arc(0.74, 0.05, DIAL_START - DIAL_SWEEP * 0.78, DIAL_SWEEP * 0.22),
                    hex_colour("#ff5a3c", 0.9))]
    for i in range(13):
        a = math.radians(DIAL_START - DIAL_SWEEP * i / 12)
        inner = 0.56 if i % 2 == 0 else 0.62
        layers.append(Layer(segment(inner * math.cos(a), inner * math.sin(a), 0.68 * math.cos(a),
                                    0.68 * math.sin(a), 0.018 if i % 2 == 0 else 0.011),
                            (1.0, 1.0, 1.0, 0.9)))
    return layers


def needle():
    blade = polygon([(-0.04, 0.0), (0.04, 0.0), (0.012, 0.72), (-0.012, 0.72)])
    return ([Layer(grow(blade, 0.02), OUTLINE), Layer(blade, gradient(("#ffb347", "#ff5a1f"), 0.7, 0.0)),
             Layer(circle(0.0, 0.0, 0.1), OUTLINE), Layer(circle(0.0, 0.0, 0.075),
                                                          gradient(STEEL, 0.1, -0.1))])


RUBBER = ("#4a5261", "#1b1f27")


def steering_wheel():
    """The WHEEL mode's steering wheel, seen from the driver's seat: a rubber rim
    with finger grips and a yellow top mark (so a turn shows at a glance), three
    steel spokes and a hub with a horn badge. Its shadow is centred, as the
    picture turns."""
    rim = ring(circle(0.0, 0.0, 0.8), 0.13)
    grips = intersect(ring(circle(0.0, 0.0, 0.8), 0.1),
                      union(*(turned(box(0.0, 0.8, 0.022, 0.2, 0.02), a)
                              for a in (-62, -52, -42, 42, 52, 62))))
    mark = intersect(rim, turned(box(0.0, 0.8, 0.1, 0.2, 0.03), 0))
    spokes = union(box(-0.47, -0.04, 0.26, 0.09, 0.05), box(0.47, -0.04, 0.26, 0.09, 0.05),
                   box(0.0, -0.52, 0.09, 0.2, 0.05))
    hub = circle(0.0, -0.04, 0.3)
    layers = [Layer(grow(union(rim, spokes, hub), 0.07), SHADOW, softness=0.08)]
    layers += emblem(rim, RUBBER, outline=0.05, shadow=False)
    layers += [Layer(ring(circle(0.0, 0.0, 0.86), 0.025), (1.0, 1.0, 1.0, 0.16)),
               Layer(ring(circle(0.0, 0.0, 0.985), 0.012), (1.0, 1.0, 1.0, 0.55))]
    layers += detail(grips, "#101318")
    layers += emblem(mark, GOLD, outline=0.0, shadow=False)
    layers += emblem(spokes, STEEL, outline=0.05, shadow=False)
    layers += emblem(hub, SLATE, outline=0.05, shadow=False)
    layers += detail(ring(circle(0.0, -0.04, 0.2), 0.025), "#8c99aa")
    layers += detail(polygon(star_points(0.0, -0.04, 0.12, 0.05)), "#ffd45c")
    return layers + gloss(hub, 0.08)


# The tilt gauge's scale: where full lock is, either side of level (degrees).
TILT_FULL_LOCK = 30.0


def tilt_gauge():
    """The TILT mode's dial: a dark disc with a scale over its top, level in the
    middle, full lock marked orange at both ends."""
    layers = [Layer(circle(0.0, 0.0, 0.97), hex_colour("#0d141d", 0.78)),
              Layer(ring(circle(0.0, 0.0, 0.955), 0.02), (1.0, 1.0, 1.0, 0.7)),
              Layer(arc(0.8, 0.045, 90 + TILT_FULL_LOCK, TILT_FULL_LOCK * 2),
                    (1.0, 1.0, 1.0, 0.2))]
    for start in (100 + TILT_FULL_LOCK, 90 - TILT_FULL_LOCK):
        layers.append(Layer(arc(0.8, 0.05, start, 10), hex_colour("#ff8a3c", 0.95)))
    for i in range(-3, 4):
        a = math.radians(90 - i * 10)
        inner = 0.64 if i == 0 else 0.7
        layers.append(Layer(segment(inner * math.cos(a), inner * math.sin(a), 0.9 * math.cos(a),
                                    0.9 * math.sin(a), 0.022 if i == 0 else 0.013),
                            (1.0, 1.0, 1.0, 0.9)))
    return layers


def tilt_phone():
    """A phone held sideways, as the tilt gauge leans it, with a mark over its top
    edge that points at the gauge's scale."""
    body = box(0.0, -0.08, 0.78, 0.4, 0.12)
    screen = box(0.04, -0.08, 0.6, 0.31, 0.05)
    mark = grow(polygon([(-0.13, 0.5), (0.13, 0.5), (0.0, 0.76)]), 0.03)
    layers = emblem(body, STEEL, outline=0.06) + emblem(mark, GOLD, outline=0.05, shadow=False)
    layers += [Layer(screen, vertical(hex_colour("#3b8ee8"), hex_colour("#0f3f8a"), 0.23, -0.39))]
    layers += detail(circle(-0.68, -0.08, 0.05), "#5a6676")
    return layers + gloss(screen, 0.04)


ICON_SIZE = 128
LARGE_SIZE = 256

# Output path under assets/pictures -> (layers builder, size in pixels).
PICTURES = {
    "icons/cash.png": (cash, ICON_SIZE),
    "icons/coins.png": (coins, ICON_SIZE),
    "icons/lock.png": (lock, ICON_SIZE),
    "icons/pause.png": (pause, ICON_SIZE),
    "icons/settings.png": (settings, ICON_SIZE),
    "icons/gear.png": (gear, ICON_SIZE),
    "icons/sound.png": (sound, ICON_SIZE),
    "icons/music.png": (music, ICON_SIZE),
    "icons/difficulty.png": (difficulty, ICON_SIZE),
    "icons/star.png": (star, ICON_SIZE),
    "icons/star_empty.png": (star_empty, ICON_SIZE),
    "icons/back.png": (back, ICON_SIZE),
    "icons/play.png": (play, ICON_SIZE),
    "icons/arrow.png": (arrow, ICON_SIZE),
    "icons/crosshair.png": (crosshair, ICON_SIZE),
    "icons/pedal.png": (pedal, ICON_SIZE),
    "icons/health.png": (health, ICON_SIZE),
    "icons/grenade.png": (grenade, ICON_SIZE),
    "icons/health_box.png": (health_box, ICON_SIZE),
    "icons/ammo.png": (ammo, ICON_SIZE),
    "icons/enemy.png": (enemy, ICON_SIZE),
    **{f"icons/{build.__name__}.png": (build, ICON_SIZE)
       for build in (parking, delivery, ambulance, bus, finish, documents, hostage, tank)},
    "promo/rally.png": (promo_rally, LARGE_SIZE),
    "promo/sniper.png": (promo_sniper, LARGE_SIZE),
    "promo/garage.png": (promo_garage, LARGE_SIZE),
    "hud/minimap_disc.png": (minimap_disc, LARGE_SIZE),
    "hud/map_player.png": (map_player, 64),
    "hud/map_goal.png": (map_goal, 64),
    "hud/map_dot.png": (map_dot, 32),
    "hud/map_road.png": (map_road, 16),
    "hud/gauge.png": (gauge, LARGE_SIZE),
    "hud/count_ring.png": (count_ring, LARGE_SIZE),
    "hud/needle.png": (needle, LARGE_SIZE),
    "hud/steering_wheel.png": (steering_wheel, LARGE_SIZE),
    "hud/tilt_gauge.png": (tilt_gauge, LARGE_SIZE),
    "hud/tilt_phone.png": (tilt_phone, ICON_SIZE),
    **{f"weapons/{build.__name__}.png": (build, LARGE_SIZE) for build in WEAPON_PICTURES},
    # The SMG to find on a mission card: the store's picture centred and drawn larger.
    "icons/smg.png": (framed(smg, 1.15, 0.07, 0.29), ICON_SIZE),
    "commando/coins.png": (coins, ICON_SIZE),
    "commando/grenade.png": (grenade, ICON_SIZE),
    "commando/health_box.png": (health_box, ICON_SIZE),
}
