"""How finely a model is built: in full, or as a coarser stand-in the renderer draws when the model
is seen small.

A model's builder takes a Detail and is run once per level: FULL is the model as seen close up,
COARSE is drawn when the model spans about 140 px of a 720 px frame (fewer segments, no bevels, no
small fittings) and ROUGH at about 40 px (boxes and a few faces: the silhouette and main colours).
"""

import geometry

FINE_ROUNDING = 0.02  # metres


class Detail:
    def __init__(self, level):
        self.level = level

    @property
    def full(self):
        return self.level == 0

    def pick(self, full, coarse, rough):
        """The value for this level: what the full model, the coarse and the rough stand-in use."""
        return (full, coarse, rough)[self.level]

    def bevel(self, width):
        """A bevel or chamfer as wide as asked on the full model, none on a stand-in."""
        return width if self.full else 0.0

    def rounded_box(self, size, radius, center=(0.0, 0.0, 0.0), segments=2):
        """A rounded box on the full model, a sharp one on a stand-in. A rounding of at most
        FINE_ROUNDING spans a pixel or two at the closest the cameras come, so the full model gives
        it a single bevel step."""
        if self.full:
            return geometry.rounded_box(size, radius, center, segments if radius > FINE_ROUNDING else 1)
        return geometry.box(size, center)

    def soft_box(self, size, radius, center=(0.0, 0.0, 0.0)):
        """A box rounded enough to show at a distance: rounded on the full model, chamfered on the
        coarse stand-in, sharp on the rough one."""
        if self.level == 2:
            return geometry.box(size, center)
        return geometry.rounded_box(size, radius, center, self.pick(2, 1, None))


FULL, COARSE, ROUGH = Detail(0), Detail(1), Detail(2)
STAND_INS = (COARSE, ROUGH)
