"""Checks on every mission's camp that the byte comparison cannot catch: a piece that shuts a
walker in (less than the gap from another piece, a wall or the fence), a piece on the ground the
mission is fought over, and a layout that differs from one run to the next."""

import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import commando_cover as cover  # noqa: E402
from commando_mission import MISSIONS, TASK_FOOTPRINTS  # noqa: E402
from commando_world import COMPOUND  # noqa: E402

ROUNDING = 0.01  # metres the layout's rounding of positions may take off a gap


def footprints(camp):
    """Each piece's footprint as a Rect, from its position, heading and collider."""
    rects = []
    for piece in camp.children:
        width, _, depth = piece.get("BoxCollider")["size"]
        if piece.rotation:
            width, depth = depth, width
        rects.append(cover.Rect(piece.position[0], piece.position[2], width / 2, depth / 2))
    return rects


class CampTest(unittest.TestCase):
    def test_pieces_leave_room_to_walk_and_the_fought_over_ground_free(self):
        inside = COMPOUND - cover.FENCE_MARGIN
        for level, mission in enumerate(MISSIONS, 1):
            pieces = footprints(cover.camp(level, mission, TASK_FOOTPRINTS))
            walls = [cover.Rect(x, z, w / 2, d / 2) for x, z, w, d in mission["walls"]]
            fixed = [cover.battleground(mission, TASK_FOOTPRINTS)] + walls
            with self.subTest(level=level):
                self.assertGreaterEqual(len(pieces), 10)
                for i, piece in enumerate(pieces):
                    for other in fixed + pieces[:i]:
                        self.assertGreaterEqual(piece.gap_to(other), cover.GAP - ROUNDING)
                    self.assertLessEqual(abs(piece.x) + piece.half_x, inside + ROUNDING)
                    self.assertLessEqual(abs(piece.z) + piece.half_z, inside + ROUNDING)

    def test_each_mission_has_its_own_layout_the_same_every_time(self):
        layouts = [[(r.x, r.z) for r in footprints(cover.camp(level, mission, TASK_FOOTPRINTS))]
                   for level, mission in enumerate(MISSIONS, 1)]
        again = [[(r.x, r.z) for r in footprints(cover.camp(level, mission, TASK_FOOTPRINTS))]
                 for level, mission in enumerate(MISSIONS, 1)]
        self.assertEqual(layouts, again)
        self.assertEqual(len({tuple(layout) for layout in layouts}), len(MISSIONS))


if __name__ == "__main__":
    unittest.main()
