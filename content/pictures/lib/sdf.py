"""Signed-distance shapes and an anti-aliased painter for the game's pictures.

Shapes are functions (x, y) -> signed distance, negative inside, in picture units:
the picture spans -1…1 on both axes, y up. A picture is a list of layers, each a
shape with a paint (a colour or a function of the point), composited in order.
"""

import math


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, half_w, half_h, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - half_w + radius
        qy = abs(y - cy) - half_h + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def segment(ax, ay, bx, by, radius):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - radius
    return d


def polygon(points):
    n = len(points)

    def d(x, y):
        best = float("inf")
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def star_points(cx, cy, outer, inner, count=5, turn=90.0):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / count)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def regular_points(cx, cy, r, count, turn=90.0):
    return [(cx + r * math.cos(math.radians(turn + i * 360.0 / count)),
             cy + r * math.sin(math.radians(turn + i * 360.0 / count))) for i in range(count)]


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(shape, *holes):
    return lambda x, y: max(shape(x, y), -min(h(x, y) for h in holes))


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


def ring(shape, half_width):
    return lambda x, y: abs(shape(x, y)) - half_width


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def turned(shape, degrees, cx=0.0, cy=0.0):
    c, s = math.cos(math.radians(-degrees)), math.sin(math.radians(-degrees))
    return lambda x, y: shape(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)


def vertical(top, bottom, y_top=1.0, y_bottom=-1.0):
    """A paint that runs from `top` at y_top to `bottom` at y_bottom."""
    def paint(x, y):
        t = max(0.0, min(1.0, (y_top - y) / (y_top - y_bottom)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return paint


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


class Layer:
    """A shape filled with a paint; `softness` widens the edge (blurred shadows)."""

    def __init__(self, shape, paint, softness=0.0):
        self.shape = shape
        self.paint = paint if callable(paint) else (lambda x, y, c=paint: c)
        self.softness = softness


GRID = 16


def _reach(layer, width, height, pixel):
    """Which cells of a GRID×GRID split of the picture the layer may touch (a
    distance bound: a cell whose centre is farther than its half diagonal plus
    the edge from the shape cannot be reached)."""
    cell_w, cell_h = 2.0 / GRID, 2.0 / GRID
    margin = math.hypot(cell_w, cell_h) / 2 + pixel + layer.softness
    return [[layer.shape(-1 + (i + 0.5) * cell_w, 1 - (j + 0.5) * cell_h) < margin
             for i in range(GRID)] for j in range(GRID)]


def render(layers, width, height=None):
    """RGBA bytes (straight alpha, top row first) of the layers painted in order."""
    height = height or width
    out = bytearray(width * height * 4)
    pixel = 2.0 / min(width, height)
    reach = [_reach(layer, width, height, pixel) for layer in layers]
    for row in range(height):
        y = 1.0 - (row + 0.5) * 2.0 / height
        cell_row = row * GRID // height
        for column in range(width):
            x = (column + 0.5) * 2.0 / width - 1.0
            cell_column = column * GRID // width
            r = g = b = a = 0.0
            for layer, cells in zip(layers, reach):
                if not cells[cell_row][cell_column]:
                    continue
                edge = pixel + layer.softness
                coverage = 0.5 - layer.shape(x, y) / edge
                if coverage <= 0.0:
                    continue
                coverage = min(coverage, 1.0)
                lr, lg, lb, la = layer.paint(x, y)
                la *= coverage
                r, g, b = lr * la + r * (1 - la), lg * la + g * (1 - la), lb * la + b * (1 - la)
                a = la + a * (1 - la)
            i = (row * width + column) * 4
            if a > 0:
                out[i:i + 4] = bytes((round(min(r / a, 1) * 255), round(min(g / a, 1) * 255),
                                      round(min(b / a, 1) * 255), round(a * 255)))
    return bytes(out)
