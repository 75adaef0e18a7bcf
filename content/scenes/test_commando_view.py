"""Checks on the player's first-person view that the byte comparison cannot catch: a muzzle flash
away from the end of the weapon's barrel, and an eye so far ahead that a wall walked up to falls
inside the near clip (the player would see through it)."""

import math
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from commando_mission import WEAPONS, soldier  # noqa: E402

sys.path.append(str(HERE.parent / "models"))
import held_weapons  # noqa: E402

BODY_RADIUS = 0.35  # how close walking brings the figure's centre to a wall (SoldierMovement)


def child(obj, name):
    return next(c for c in obj.children if c.name == name)


class ViewTest(unittest.TestCase):
    def test_the_flash_sits_at_the_end_of_the_weapon_in_view(self):
        muzzles = {m.name: dict((n, p) for n, p, _ in m.markers)["Muzzle"] for m in held_weapons.models()}
        for index, weapon in enumerate(WEAPONS):
            view = child(soldier(index, weapon), "View")
            mesh = child(view, "Weapon").get("MeshRenderer")["mesh"]
            with self.subTest(weapon=weapon[0]):
                model = pathlib.PurePosixPath(mesh).stem
                self.assertIn(model, muzzles)
                self.assertEqual(child(child(view, "Weapon"), "Muzzle").position, list(muzzles[model]))

    def test_a_wall_walked_up_to_stays_beyond_the_near_clip(self):
        for index, weapon in enumerate(WEAPONS):
            view = child(soldier(index, weapon), "View")
            camera = view.get("Camera")
            half_height = math.tan(math.radians(camera.get("fieldOfView", 60) / 2))
            # The near plane's corner on a screen as wide as 21:9.
            corner = camera["nearClip"] * math.sqrt(1 + half_height ** 2 * (1 + (21 / 9) ** 2))
            with self.subTest(weapon=weapon[0]):
                self.assertLess(math.hypot(view.position[0], view.position[2]) + corner, BODY_RADIUS)


if __name__ == "__main__":
    unittest.main()
