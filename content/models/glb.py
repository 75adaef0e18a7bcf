"""Encodes a Model as glTF 2.0 binary (.glb): one buffer, one view per accessor, deterministic bytes.

Positions are rounded to 0.01 mm before they become float32 so that the output does not depend on
the last bits of the platform's maths library. A textured material's primitives get texture
coordinates projected from the model's frame along each vertex's main normal axis, so the pattern
keeps its scale in metres on every face; its picture is embedded once per model.
"""

import json
import struct

from model import STAND_IN_NAMES

ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963
FLOAT = 5126
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
REPEAT = 10497
LINEAR = 9729
LINEAR_MIPMAP_LINEAR = 9987


def float32(value):
    return struct.unpack("<f", struct.pack("<f", round(value, 5) + 0.0))[0]


def short(value):
    return round(value, 6) + 0.0


class Writer:
    def __init__(self):
        self.binary = bytearray()
        self.views = []
        self.accessors = []

    def view(self, data, target=None):
        """A buffer view of the data, 4-byte aligned; pictures have no target."""
        while len(self.binary) % 4:
            self.binary.append(0)
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.views.append(view)
        self.binary.extend(data)
        return len(self.views) - 1

    def vectors(self, values, with_bounds, kind="VEC3"):
        width = len(values[0])
        flat = [float32(c) for v in values for c in v]
        accessor = {"bufferView": self.view(struct.pack("<%df" % len(flat), *flat), ARRAY_BUFFER),
                    "componentType": FLOAT, "count": len(values), "type": kind}
        if with_bounds:
            accessor["min"] = [min(flat[i::width]) for i in range(width)]
            accessor["max"] = [max(flat[i::width]) for i in range(width)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def indices(self, triangles, vertex_count):
        flat = [i for t in triangles for i in t]
        wide = vertex_count > 65535
        data = struct.pack("<%d%s" % (len(flat), "I" if wide else "H"), *flat)
        self.accessors.append({"bufferView": self.view(data, ELEMENT_ARRAY_BUFFER),
                               "componentType": UNSIGNED_INT if wide else UNSIGNED_SHORT,
                               "count": len(flat), "type": "SCALAR",
                               "min": [min(flat)], "max": [max(flat)]})
        return len(self.accessors) - 1


def projected_uvs(geometry, metres):
    """Texture coordinates from each vertex's position across the axis its normal mostly points along."""
    uvs = []
    for (x, y, z), normal in zip(geometry.positions, geometry.normals):
        axis = max(range(3), key=lambda i: abs(normal[i]))
        u, v = ((z, -y), (x, z), (x, -y))[axis]
        uvs.append((u / metres, v / metres))
    return uvs


def material_json(material, texture_index):
    colour = [short(c) for c in material.linear(material.colour)] + [material.opacity]
    result = {"name": material.name,
              "pbrMetallicRoughness": {"baseColorFactor": colour,
                                       "metallicFactor": material.metallic,
                                       "roughnessFactor": material.roughness}}
    if material.emissive:
        result["emissiveFactor"] = [short(c) for c in material.linear(material.emissive)]
    if material.opacity < 1.0:
        result["alphaMode"] = "BLEND"
    if material.texture:
        result["pbrMetallicRoughness"]["baseColorTexture"] = {"index": texture_index[material.texture]}
    return result


def textures_json(writer, textures):
    """The images, the one repeating sampler and a texture per image, for the document."""
    if not textures:
        return {}
    return {"images": [{"name": t.name, "mimeType": "image/png", "bufferView": writer.view(t.encode())}
                       for t in textures],
            "samplers": [{"magFilter": LINEAR, "minFilter": LINEAR_MIPMAP_LINEAR, "wrapS": REPEAT, "wrapT": REPEAT}],
            "textures": [{"sampler": 0, "source": i} for i in range(len(textures))]}


def part_nodes(writer, parts, materials, meshes, nodes):
    """Appends a mesh and a node for each part that has geometry; returns the nodes' indices."""
    children = []
    for part in (p for p in parts if p.triangles()):
        primitives = []
        pivot = part.pivot or (0.0, 0.0, 0.0)
        for material, geometry in part.groups.items():
            if not geometry.triangles:
                continue
            attributes = {}
            if material.texture:
                uvs = projected_uvs(geometry, material.texture.metres)
                attributes["TEXCOORD_0"] = writer.vectors(uvs, False, "VEC2")
            geometry = geometry.at(-pivot[0], -pivot[1], -pivot[2])
            if material not in materials:
                materials.append(material)
            attributes["POSITION"] = writer.vectors(geometry.positions, True)
            attributes["NORMAL"] = writer.vectors(geometry.normals, False)
            primitives.append({"attributes": attributes,
                               "indices": writer.indices(geometry.triangles, len(geometry.positions)),
                               "material": materials.index(material)})
        meshes.append({"name": part.name, "primitives": primitives})
        children.append(len(nodes))
        node = {"name": part.name, "mesh": len(meshes) - 1}
        if part.pivot:
            node["translation"] = [float32(c) for c in part.pivot]
        nodes.append(node)
    return children


def encode(model):
    """The model's root node with its parts and markers, then a root node per stand-in (LOD1, LOD2)
    holding that stand-in's parts; the full model's data comes first in the buffer."""
    writer = Writer()
    materials, meshes, nodes = [], [], [{"name": model.name, "children": []}]
    nodes[0]["children"] = part_nodes(writer, model.parts, materials, meshes, nodes)
    for name, position, _ in model.markers:
        nodes[0]["children"].append(len(nodes))
        nodes.append({"name": name, "translation": [float32(c) for c in position]})
    roots = [0]
    for name, stand_in in zip(STAND_IN_NAMES, model.stand_ins):
        root = {"name": name}
        roots.append(len(nodes))
        nodes.append(root)
        root["children"] = part_nodes(writer, stand_in.parts, materials, meshes, nodes)
    textures = []
    for material in materials:
        if material.texture and material.texture not in textures:
            textures.append(material.texture)
    texture_index = {t: i for i, t in enumerate(textures)}
    document = {"asset": {"version": "2.0", "generator": "haulstrike content/models"},
                "scene": 0, "scenes": [{"name": model.name, "nodes": roots}], "nodes": nodes,
                "meshes": meshes, "materials": [material_json(m, texture_index) for m in materials],
                **textures_json(writer, textures),
                "accessors": writer.accessors, "bufferViews": writer.views,
                "buffers": [{"byteLength": len(writer.binary)}]}
    return container(json.dumps(document, separators=(",", ":")).encode(), bytes(writer.binary))


def chunk(kind, data, pad):
    data += pad * ((4 - len(data) % 4) % 4)
    return struct.pack("<I4s", len(data), kind) + data


def container(json_bytes, binary):
    body = chunk(b"JSON", json_bytes, b" ") + chunk(b"BIN\0", binary, b"\0")
    return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
