"""Each mission's cover and camp inside the compound: sandbag walls, drums, crate stacks, concrete
barriers, tents, a watchtower and parked vehicles, laid out afresh for every mission from its own
seed (its level number), round where it is fought.

Every piece stands on a box collider of its footprint, so the navigation mesh, sight lines and
shots see it. Pieces keep a clear gap (GAP) from each other, from the mission's walls and from
the fence, so every gap is wide enough to walk through: no walker is ever shut in. The camp rings
the ground the mission is fought over (the box round its spawn point, enemy posts and task
objects, the helicopter's included) and leaves that ground as it is, so its routes, sight lines
and balance stay the walls' alone."""

import random

from commando_world import COMPOUND, mesh
from lib import Obj, component

# Metres of open ground kept between two solid pieces (a walker is 1 m wide).
GAP = 2.0
# How far past the fought-over ground the camp spreads.
REACH = 14.0
# The camp keeps this far inside the fence (clear of the lamps in its corners).
FENCE_MARGIN = 5.0
TRIES = 60
DRUM_TINTS = ("#a8322a", "#2f5a8c", "#5d6b3a", "#c9a227")
CRATE = 1.22  # the crate model's side
ORIGIN = (0, 0, 0)


class Rect:
    """An axis-aligned footprint: centre (x, z) and half sizes."""

    def __init__(self, x, z, half_x, half_z):
        self.x, self.z, self.half_x, self.half_z = x, z, half_x, half_z

    def gap_to(self, other):
        """The open ground between the two along the axis they are farthest apart on (negative
        when they overlap)."""
        return max(abs(self.x - other.x) - self.half_x - other.half_x,
                   abs(self.z - other.z) - self.half_z - other.half_z)


def sandbags(rng):
    return (3.0, 0.88, 0.5), [mesh("sandbag_wall", ORIGIN)]


def drums(rng):
    """Two to four drums huddled on a 1.4 m square."""
    spots = [(-0.35, -0.35), (0.35, -0.35), (-0.35, 0.35), (0.35, 0.35)]
    count = rng.randint(2, 4)
    return (1.4, 0.9, 1.4), [mesh("oil_drum", (x, 0, z), round(rng.uniform(0, 90)), tint=rng.choice(DRUM_TINTS))
                             for x, z in spots[:count]]


def crates(rng):
    """Two crates side by side, often a third on top."""
    parts = [mesh("crate", (x * CRATE / 2, 0, 0), round(rng.uniform(-6, 6))) for x in (-1, 1)]
    if rng.random() < 0.7:
        parts.append(mesh("crate", (round(rng.uniform(-0.5, 0.5), 2), CRATE, 0), round(rng.uniform(0, 40))))
    return (2 * CRATE + 0.04, 2 * CRATE, CRATE), parts


def barriers(rng):
    """Two or three concrete barriers end to end."""
    count = rng.randint(2, 3)
    return (3.0 * count, 0.81, 0.61), [mesh("jersey_barrier", (3.0 * (i - (count - 1) / 2), 0, 0))
                                       for i in range(count)]


def tent(rng):
    return (4.2, 3.0, 5.6), [mesh("army_tent", ORIGIN)]


def watchtower(rng):
    return (3.0, 7.2, 3.0), [mesh("watchtower", ORIGIN)]


def vehicle(rng):
    if rng.random() < 0.5:
        return (2.5, 3.2, 7.2), [mesh("army_truck", ORIGIN)]
    return (1.94, 1.9, 3.92), [mesh("jeep", ORIGIN)]


def plan(rng):
    """What one mission's camp holds, the biggest first so that they find room."""
    return ([watchtower, vehicle, vehicle] + [tent] * rng.randint(2, 3) + [sandbags] * rng.randint(5, 7)
            + [barriers] * rng.randint(2, 3) + [crates] * rng.randint(3, 5) + [drums] * rng.randint(4, 6))


def battleground(mission, task_sizes):
    """The box round the mission's spawn point, enemy posts and task objects (`task_sizes`: the
    width and depth of each kind of task object)."""
    points = [(*mission["spawn"][:2], 0, 0)] + [(x, z, 0, 0) for x, z in mission["enemies"]]
    points += [(x, z, *task_sizes[kind]) for kind, x, z, _ in mission["tasks"]]
    low_x = min(x - w / 2 for x, _, w, _ in points)
    high_x = max(x + w / 2 for x, _, w, _ in points)
    low_z = min(z - d / 2 for _, z, _, d in points)
    high_z = max(z + d / 2 for _, z, _, d in points)
    return Rect((low_x + high_x) / 2, (low_z + high_z) / 2, (high_x - low_x) / 2, (high_z - low_z) / 2)


def surroundings(fought):
    """Where the camp may stand: REACH round the fought-over ground, inside the fence."""
    inside = COMPOUND - FENCE_MARGIN
    return (max(fought.x - fought.half_x - REACH, -inside), min(fought.x + fought.half_x + REACH, inside),
            max(fought.z - fought.half_z - REACH, -inside), min(fought.z + fought.half_z + REACH, inside))


def place(rng, size, taken, bounds):
    """A spot and a heading (0 or 90) for a footprint of `size`, clear of every taken one; None
    when none is found in a few tries."""
    low_x, high_x, low_z, high_z = bounds
    for _ in range(TRIES):
        yaw = rng.choice((0, 90))
        half_x, half_z = (size[0] / 2, size[2] / 2) if yaw == 0 else (size[2] / 2, size[0] / 2)
        if high_x - low_x < 2 * half_x or high_z - low_z < 2 * half_z:
            continue
        spot = Rect(round(rng.uniform(low_x + half_x, high_x - half_x), 2),
                    round(rng.uniform(low_z + half_z, high_z - half_z), 2), half_x, half_z)
        if all(spot.gap_to(other) >= GAP for other in taken):
            return spot, yaw
    return None


def camp(level, mission, task_sizes):
    """The mission's cover, one solid object per piece, under one "Camp" object."""
    rng = random.Random(level)
    fought = battleground(mission, task_sizes)
    taken = [fought] + [Rect(x, z, w / 2, d / 2) for x, z, w, d in mission["walls"]]
    bounds = surroundings(fought)
    root = Obj("Camp")
    for index, piece in enumerate(plan(rng), 1):
        size, models = piece(rng)
        found = place(rng, size, taken, bounds)
        if not found:
            continue
        spot, yaw = found
        taken.append(spot)
        root.add(Obj(f"{piece.__name__.title()}{index}", position=[spot.x, 0, spot.z],
                     rotation=[0, yaw, 0] if yaw else None,
                     components=[component("BoxCollider", size=list(size), center=[0, size[1] / 2, 0])],
                     children=models))
    return root
