"""Checks on the generated models that the byte comparison cannot catch: faces that point
inwards, wheels that float or sink, models off their ground origin, missing attachment points,
stand-ins (levels of detail) that outgrow their model or are not coarser, and a .glb whose parts
do not read back."""

import json
import pathlib
import struct
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import generate  # noqa: E402
import glb  # noqa: E402
import held_weapons  # noqa: E402
import traffic  # noqa: E402
import vehicles  # noqa: E402
import wheels  # noqa: E402
from geometry import cross, sub  # noqa: E402
from model import STAND_IN_NAMES  # noqa: E402

MODELS = [model for _, module in generate.GROUPS for model in module.models()]
SMALL = 200  # triangles: a model this small needs no stand-in
HELD = {model.name for model in held_weapons.models()}  # drawn at the eye: always close, origin at the eye
BOUNDS_TOLERANCE = 0.01  # metres a stand-in may reach past its model's bounds


def inward_faces(geometry):
    """Triangles whose winding disagrees with their vertices' normals."""
    count = 0
    for a, b, c in geometry.triangles:
        p = geometry.positions
        face = cross(sub(p[b], p[a]), sub(p[c], p[a]))
        normal = [geometry.normals[a][i] + geometry.normals[b][i] + geometry.normals[c][i] for i in range(3)]
        count += sum(face[i] * normal[i] for i in range(3)) < 0
    return count


def materials(model):
    return {material for part in model.parts for material, geometry in part.groups.items() if geometry.triangles}


def read_glb(data):
    magic, version, length = struct.unpack_from("<4sII", data)
    json_length = struct.unpack_from("<I", data, 12)[0]
    return magic, version, length, json.loads(data[20:20 + json_length])


class ModelTest(unittest.TestCase):
    def test_every_face_points_the_way_its_normals_do(self):
        for model in MODELS:
            for level, built in enumerate([model] + model.stand_ins):
                for part in built.parts:
                    for material, geometry in part.groups.items():
                        with self.subTest(model=model.name, level=level, part=part.name, material=material.name):
                            self.assertEqual(inward_faces(geometry), 0)

    def test_stand_ins_are_coarser_copies_within_the_model(self):
        for model in MODELS:
            lows, highs = model.bounds()
            with self.subTest(model=model.name):
                self.assertLessEqual(len(model.stand_ins), len(STAND_IN_NAMES))
                if model.triangles() > SMALL and model.name not in HELD:
                    self.assertTrue(model.stand_ins, "%d triangles and no stand-in" % model.triangles())
                counts = [model.triangles()] + [stand_in.triangles() for stand_in in model.stand_ins]
                self.assertEqual(counts, sorted(set(counts), reverse=True))
                for level, stand_in in enumerate(model.stand_ins, 1):
                    inner_lows, inner_highs = stand_in.bounds()
                    for axis in range(3):
                        self.assertGreaterEqual(inner_lows[axis], lows[axis] - BOUNDS_TOLERANCE, (level, axis))
                        self.assertLessEqual(inner_highs[axis], highs[axis] + BOUNDS_TOLERANCE, (level, axis))
                    self.assertEqual({p.name for p in stand_in.parts} - {p.name for p in model.parts}, set())
                    self.assertEqual(materials(stand_in) - materials(model), set(), level)

    def test_models_stand_on_the_ground_around_their_origin(self):
        for model in MODELS:
            lows, highs = model.bounds()
            with self.subTest(model=model.name):
                if model.name.startswith("wheel_"):
                    self.assertAlmostEqual(lows[1] + highs[1], 0.0, places=2)  # centred on the axle
                elif model.name not in {"tank_turret", "helicopter_rotor", "bus_door", "guide_arrow", "grenade"} | HELD:
                    self.assertGreaterEqual(lows[1], -0.005)
                    self.assertLess(abs(lows[0] + highs[0]) / 2.0, 0.15 * (highs[0] - lows[0]))

    def test_held_weapons_flash_at_their_front_end(self):
        for model in held_weapons.models():
            muzzle = dict((name, position) for name, position, _ in model.markers)["Muzzle"]
            weapon = next(part for part in model.parts if part.name == "Weapon")
            front = max(p[2] for geometry in weapon.groups.values() for p in geometry.positions)
            with self.subTest(model=model.name):
                self.assertAlmostEqual(muzzle[2], front, delta=0.01)
                self.assertGreater(muzzle[0], 0.0)  # right of the line of sight
                self.assertLess(muzzle[1], 0.05)  # not above it

    def test_vehicle_wheels_touch_the_ground_and_name_a_wheel_model(self):
        for model in vehicles.models() + traffic.models():
            markers = [(name, position, note) for name, position, note in model.markers if name.startswith("Wheel_")]
            self.assertGreaterEqual(len(markers), 4, model.name)
            for name, position, note in markers:
                wheel = note.split(",")[0]
                with self.subTest(model=model.name, marker=name):
                    self.assertIn(wheel, wheels.SIZES)
                    self.assertAlmostEqual(position[1], wheels.radius(wheel))
                    self.assertEqual(name.endswith("R"), position[0] > 0)

    def test_every_vehicle_has_its_coupling_point(self):
        for model in vehicles.models():
            names = [name for name, _, _ in model.markers]
            self.assertIn("Kingpin" if model.name == "trailer" else "Joint_01", names, model.name)

    def test_binary_reads_back_with_named_nodes_and_materials(self):
        for model in MODELS:
            data = glb.encode(model)
            magic, version, length, document = read_glb(data)
            with self.subTest(model=model.name):
                self.assertEqual((magic, version, length), (b"glTF", 2, len(data)))
                nodes = document["nodes"]
                roots = document["scenes"][0]["nodes"]
                self.assertEqual([nodes[i]["name"] for i in roots],
                                 [model.name, *STAND_IN_NAMES[:len(model.stand_ins)]])
                self.assertEqual([nodes[i]["name"] for i in nodes[0]["children"]],
                                 [p.name for p in model.parts] + [m[0] for m in model.markers])
                for root, stand_in in zip(roots[1:], model.stand_ins):
                    drawn = [p.name for p in stand_in.parts if p.triangles()]
                    self.assertEqual([nodes[i]["name"] for i in nodes[root]["children"]], drawn)
                    self.assertTrue(all("mesh" in nodes[i] for i in nodes[root]["children"]))
                for material in document["materials"]:
                    colour = material["pbrMetallicRoughness"]["baseColorFactor"]
                    self.assertTrue(all(0.0 <= c <= 1.0 for c in colour))

    def test_textured_primitives_carry_coordinates_and_a_small_embedded_png(self):
        for model in MODELS:
            data = glb.encode(model)
            document = read_glb(data)[3]
            binary = data[28 + struct.unpack_from("<I", data, 12)[0]:]
            with self.subTest(model=model.name):
                for image in document.get("images", []):
                    view = document["bufferViews"][image["bufferView"]]
                    png = binary[view["byteOffset"]:view["byteOffset"] + view["byteLength"]]
                    width, height = struct.unpack_from(">II", png, 16)
                    self.assertEqual((png[:8], image["mimeType"]), (b"\x89PNG\r\n\x1a\n", "image/png"))
                    self.assertTrue(width == height <= 256 and width & (width - 1) == 0, (width, height))
                for mesh in document["meshes"]:
                    for primitive in mesh["primitives"]:
                        textured = "baseColorTexture" in document["materials"][primitive["material"]][
                            "pbrMetallicRoughness"]
                        attributes = primitive["attributes"]
                        self.assertEqual("TEXCOORD_0" in attributes, textured, mesh["name"])
                        if textured:
                            self.assertEqual(document["accessors"][attributes["TEXCOORD_0"]]["count"],
                                             document["accessors"][attributes["POSITION"]]["count"])


if __name__ == "__main__":
    unittest.main()
