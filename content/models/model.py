"""Models as the generator builds them: named parts with geometry per material, and markers.

A part becomes one glTF node with one mesh (a primitive per material); a marker becomes an empty
node at an attachment point (wheel centre, coupling, seat, camera spot) so tools and scene authors
can find it by name. A model may carry coarser stand-ins of itself (levels of detail), each a
complete copy of its parts built at a lower Detail.
"""

from detail import FULL, STAND_INS
from geometry import Geometry

STAND_IN_NAMES = ("LOD1", "LOD2")  # the root node of each stand-in, coarse first


def srgb_to_linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


class Material:
    """A metallic-roughness material; colour given as sRGB hex, stored linear as glTF wants. With a
    texture the colour tints its repeating pattern; below full opacity it is blended, see-through."""

    def __init__(self, name, hex_colour, roughness=0.7, metallic=0.0, emissive=None, texture=None, opacity=1.0):
        self.name = name
        self.texture = texture
        self.opacity = opacity
        self.colour = hex_colour
        self.roughness = roughness
        self.metallic = metallic
        self.emissive = emissive

    def key(self):
        return (self.name, self.colour, self.roughness, self.metallic, self.emissive, self.texture, self.opacity)

    # Materials that look the same are the same, so a stand-in built anew shares its model's materials.
    def __eq__(self, other):
        return isinstance(other, Material) and self.key() == other.key()

    def __hash__(self):
        return hash(self.key())

    def linear(self, hex_colour):
        return [srgb_to_linear(int(hex_colour[i:i + 2], 16)) for i in (0, 2, 4)]


class Part:
    """A node; with a pivot the node sits at that point and its geometry is stored around it, so
    turning the node turns the part about the pivot (a limb about its joint)."""

    def __init__(self, name, pivot=None):
        self.name = name
        self.pivot = pivot
        self.groups = {}  # Material -> Geometry in model coordinates, in the order first used

    def triangles(self):
        return sum(len(g.triangles) for g in self.groups.values())

    def add(self, material, *geometries):
        target = self.groups.setdefault(material, Geometry())
        for geometry in geometries:
            target.add(geometry)
        return self


class Model:
    def __init__(self, name, description):
        self.name = name
        self.description = description
        self.parts = []
        self.markers = []  # (name, (x, y, z), note)
        self.stand_ins = []  # coarser Models of the same parts, LOD1 first; their markers are unused

    def part(self, name, pivot=None):
        for existing in self.parts:
            if existing.name == name:
                return existing
        created = Part(name, pivot)
        self.parts.append(created)
        return created

    def mark(self, name, position, note):
        self.markers.append((name, tuple(position), note))
        return self

    def bounds(self):
        boxes = [g.bounds() for p in self.parts for g in p.groups.values() if g.positions]
        lows = tuple(min(b[0][i] for b in boxes) for i in range(3))
        highs = tuple(max(b[1][i] for b in boxes) for i in range(3))
        return lows, highs

    def triangles(self):
        return sum(p.triangles() for p in self.parts)


def with_stand_ins(build, *arguments, levels=STAND_INS):
    """The model build(FULL, *arguments) makes, carrying what build makes at each coarser level."""
    model = build(FULL, *arguments)
    model.stand_ins = [build(detail, *arguments) for detail in levels]
    return model
