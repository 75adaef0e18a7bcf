"""Small repeating pictures that the models carry as their base colour texture (PNG, deterministic).

A texture is a detail pattern in near-white greys; the renderer multiplies it by the material's
colour, so one pattern serves every colour of a kind (the three containers share their ribs).
Pictures are square and a power of two wide; a pattern's boards, joints and ribs divide its
width, so the picture repeats without a seam.
"""

import math
import struct
import zlib


def noise(x, y, seed):
    """A repeatable value in [0, 1) for an integer pixel, from an integer hash."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def png(width, height, rows):
    """An 8-bit RGB PNG of rows of (r, g, b) tuples, top row first."""
    raw = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def grey(value):
    level = max(0, min(255, int(round(value * 255))))
    return (level, level, level)


class Texture:
    """A named square picture of `size` pixels covering `metres` of surface in each direction."""

    def __init__(self, name, size, metres, shade):
        self.name = name
        self.size = size
        self.metres = metres
        self.shade = shade  # (x, y, size) -> brightness in [0, 1]

    def encode(self):
        rows = [[grey(self.shade(x, y, self.size)) for x in range(self.size)] for y in range(self.size)]
        return png(self.size, self.size, rows)


def grain(x, y, seed, amount):
    return 1.0 - amount * noise(x, y, seed)


def boards(x, y, size):
    """Horizontal weatherboards: four boards a tile, each shaded darker under its lap."""
    board = size // 4
    within = y % board
    lap = 0.72 if within == board - 1 else 0.9 if within == board - 2 else 1.0 - 0.1 * within / board
    return lap * grain(x, y, 1, 0.06)


def bricks(x, y, size):
    """Running-bond brickwork: eight courses a tile, pale mortar joints, each brick its own tone."""
    course = size // 8
    row = y // course
    brick = size // 4
    shifted = x + (brick // 2 if row % 2 else 0)
    if y % course == 0 or shifted % brick == 0:
        return 0.97
    tone = 0.74 + 0.14 * noise(shifted // brick, row, 2)
    return tone * grain(x, y, 3, 0.08)


def roof_tiles(x, y, size):
    """Rows of tiles seen from above the eaves: a dark shadow line under each row, staggered joints."""
    course = size // 8
    row = y // course
    tile = size // 8
    within = y % course
    if within >= course - 2:
        return 0.55
    shifted = x + (tile // 2 if row % 2 else 0)
    if shifted % tile == 0:
        return 0.7
    return (0.82 + 0.12 * within / course + 0.08 * noise(shifted // tile, row, 4)) * grain(x, y, 5, 0.05)


def corrugation(x, y, size):
    """Vertical sheet ribs: eight a tile, a lit flank and a shaded one, lightly weathered."""
    rib = size // 8
    phase = (x % rib) / rib
    profile = 1.0 if phase < 0.35 else 0.8 if phase < 0.5 else 0.68 if phase < 0.75 else 0.88
    return profile * grain(x, y, 6, 0.05)


def slats(x, y, size):
    """A roller door's horizontal slats: sixteen a tile with a dark groove between them."""
    slat = size // 16
    within = y % slat
    return (0.6 if within == 0 else 0.95 - 0.15 * within / slat) * grain(x, y, 7, 0.04)


def speckle(x, y, size):
    """Concrete and asphalt: a fine mottled grain."""
    return 0.86 + 0.1 * noise(x, y, 8) + 0.04 * noise(x // 4, y // 4, 9)


def paving(x, y, size):
    """Square paving slabs, two a tile each way, with dark joints and a tone of their own."""
    slab = size // 2
    if x % slab == 0 or y % slab == 0:
        return 0.62
    return (0.88 + 0.1 * noise(x // slab, y // slab, 11)) * speckle(x, y, size)


def sheen(x, y, size):
    """Glass: the sky's reflection as a soft diagonal streak and a thin bright one beside it."""
    d = (x + y) % size / size
    if 0.18 < d < 0.42:
        return 0.5 + 0.35 * math.sin(math.pi * (d - 0.18) / 0.24)
    return 1.0 if 0.5 < d < 0.55 else 0.5


def panels(x, y, size):
    """Box-body panels: a riveted seam down one edge of each, on faintly brushed sheet."""
    if x % size < 2:
        return 0.62
    if x % size in (3, 4) and y % 8 in (3, 4):
        return 0.7
    return 0.97 - 0.04 * noise(x // 2, y // 16, 12)


def planks(x, y, size):
    """Boards running up the picture: four a tile, dark gaps, streaks of grain, a tone per board."""
    board = size // 4
    if x % board == 0:
        return 0.5
    tone = 0.82 + 0.12 * noise(x // board, 0, 13)
    streak = 0.08 * noise(x, y // 8, 14)
    return tone - streak


def smooth_noise(x, y, size, cell, seed):
    """Value noise on a lattice of `cell` pixels, blended smoothly and wrapping at the picture's edge."""
    cells = size // cell
    gx, gy = x / cell, y / cell
    x0, y0 = int(gx), int(gy)
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return noise(i % cells, j % cells, seed)

    top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx
    bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx
    return top + (bottom - top) * fy


def foliage(x, y, size):
    """Leaves: clusters of light and shade at two scales, so a crown reads as many small leaves."""
    return 0.58 + 0.26 * smooth_noise(x, y, size, 8, 15) + 0.16 * smooth_noise(x, y, size, 2, 16)


def camouflage(x, y, size):
    """Woodland camouflage: three tones in soft-edged blotches."""
    blotch = smooth_noise(x, y, size, 16, 17) * 0.7 + smooth_noise(x, y, size, 8, 18) * 0.3
    return 0.55 if blotch < 0.38 else 0.78 if blotch < 0.6 else 1.0


def track_links(x, y, size):
    """Track plates: a grid of links with a dark gap between them and a raised cleat across each."""
    link = size // 8
    gap = x % link == 0 or y % link == 0
    cleat = y % link in (link // 2, link // 2 + 1)
    return (0.45 if gap else 1.0 if cleat else 0.8) * grain(x, y, 10, 0.08)


WEATHERBOARD = Texture("Weatherboard", 64, 1.2, boards)
BRICK = Texture("Brick", 64, 1.0, bricks)
ROOF_TILES = Texture("RoofTiles", 64, 1.6, roof_tiles)
CORRUGATED = Texture("Corrugated", 64, 1.6, corrugation)
ROLLER_SLATS = Texture("RollerSlats", 64, 1.6, slats)
SPECKLE = Texture("Speckle", 64, 2.0, speckle)
PAVING = Texture("Paving", 64, 1.8, paving)
SHEEN = Texture("Sheen", 64, 2.4, sheen)
BODY_PANELS = Texture("BodyPanels", 64, 1.2, panels)
PLANKS = Texture("Planks", 64, 1.0, planks)
FOLIAGE = Texture("Foliage", 64, 1.5, foliage)
CAMOUFLAGE = Texture("Camouflage", 64, 0.8, camouflage)
TRACK_LINKS = Texture("TrackLinks", 64, 1.2, track_links)
