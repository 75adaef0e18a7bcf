"""People: soldiers (player and enemy), the hostage, the patient and bus passengers.

One articulated figure, 1.8 m tall, facing +z: "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"
(and "Rifle" for soldiers). Limbs and head are nodes placed at their joint, so turning a node
about its origin swings the limb. Soldiers hold the rifle forward at the ready.
"""

from geometry import box, cylinder, sphere
from model import Material, Model, with_stand_ins
import palette
import texture

HIP, SHOULDER, NECK = 0.95, 1.45, 1.52
ARM_FORWARD = -50.0  # degrees about x that bring a soldier's hands forward onto the rifle


class Outfit:
    def __init__(self, top, trousers, headgear, hair="3b2a1e", vest=None, armband=None, pattern=None):
        self.top = Material("Top", top, roughness=0.85, texture=pattern)
        self.trousers = Material("Trousers", trousers, roughness=0.85, texture=pattern)
        self.headgear = headgear  # (kind, hex colour) or None
        self.hair = Material("Hair", hair, roughness=0.9)
        self.vest = Material("Vest", vest, roughness=0.8) if vest else None
        self.armband = Material("Armband", armband, roughness=0.6) if armband else None


def leg(d, model, side, outfit):
    x = 0.11 * side
    part = model.part("LegR" if side > 0 else "LegL", (x, HIP, 0.0))
    part.add(outfit.trousers, d.soft_box((0.16, 0.82, 0.18), 0.05, (x, HIP - 0.42, 0.0)))
    part.add(palette.BOOTS, d.rounded_box((0.15, 0.12, 0.27), 0.04, (x, 0.06, 0.04)))


def arm(d, model, side, outfit, forward):
    x = 0.27 * side
    part = model.part("ArmR" if side > 0 else "ArmL", (x, SHOULDER, 0.0))
    sleeve = d.soft_box((0.12, 0.56, 0.13), 0.045, (0.0, -0.28, 0.0))
    hand = sphere(0.055, *d.pick((10, 6), (6, 4), (4, 3))).at(0.0, -0.6, 0.0)
    turn = forward if side > 0 else forward * 0.8
    part.add(outfit.top, sleeve.rotated("x", turn).rotated("z", 8.0 * side).at(x, SHOULDER, 0.0))
    part.add(palette.SKIN, hand.rotated("x", turn).rotated("z", 8.0 * side).at(x, SHOULDER, 0.0))
    if outfit.armband and d.level < 2:
        band = cylinder(0.072, 0.07, d.pick(10, 6, None), "y").at(0.0, -0.12, 0.0)
        part.add(outfit.armband, band.rotated("x", turn).rotated("z", 8.0 * side).at(x, SHOULDER, 0.0))


def head(d, model, outfit):
    """The head and neck, its cover (helmet, bandage, beret or hair) and, on the full model, the eyes."""
    part = model.part("Head", (0.0, NECK, 0.0))
    round_facets = d.pick((16, 8), (10, 6), (6, 4))
    cover_facets = d.pick((16, 8), (10, 5), (6, 3))
    ring = d.pick(16, 10, 6)
    part.add(palette.SKIN, cylinder(0.05, 0.1, d.pick(10, 6, 4), "y").at(0.0, NECK + 0.02, 0.0),
             sphere(0.115, *round_facets).scaled(0.95, 1.1, 1.0).at(0.0, 1.67, 0.0))
    kind, colour = outfit.headgear or ("hair", None)
    cover = Material("Headgear", colour, roughness=0.7) if colour else outfit.hair
    if kind == "helmet":
        part.add(cover, sphere(0.135, *cover_facets).scaled(1.0, 0.8, 1.05).at(0.0, 1.72, -0.01),
                 cylinder(0.145, 0.03, ring, "y").at(0.0, 1.7, -0.01))
    elif kind == "bandage":
        part.add(outfit.hair, sphere(0.12, *cover_facets).scaled(1.0, 0.75, 1.05).at(0.0, 1.73, -0.02))
        part.add(cover, cylinder(0.128, 0.07, ring, "y").at(0.0, 1.72, 0.0))
    elif kind == "beret":
        part.add(cover, cylinder(0.12, 0.05, ring, "y").scaled(1.0, 1.0, 1.1).rotated("z", -10.0).at(0.01, 1.78, 0.0))
    else:
        part.add(cover, sphere(0.12, *cover_facets).scaled(1.0, 0.75, 1.05).at(0.0, 1.73, -0.02))
    if d.full:
        part.add(palette.BOOTS, *[sphere(0.016, 6, 4).at(x, 1.69, 0.105) for x in (0.04, -0.04)])


def torso(d, model, outfit):
    part = model.part("Torso")
    part.add(outfit.top, d.soft_box((0.44, 0.6, 0.24), 0.08, (0.0, 1.22, 0.0)))
    part.add(outfit.trousers, d.soft_box((0.38, 0.16, 0.22), 0.05, (0.0, HIP, 0.0)))
    if outfit.vest:
        part.add(outfit.vest, d.soft_box((0.46, 0.4, 0.28), 0.06, (0.0, 1.25, 0.0)))
    if outfit.vest and d.full:
        part.add(outfit.vest, *[box((0.08, 0.1, 0.04), (x, 1.18, 0.15)) for x in (-0.12, 0.0, 0.12)],
                 *[box((0.08, 0.08, 0.06), (x, HIP + 0.02, 0.12)) for x in (-0.15, 0.15)])


def rifle(d, model):
    """A rifle held at chest height pointing +z, gripped by the right hand; the rough stand-in's is its
    receiver, barrel and stock."""
    grip = (0.12, 1.08, 0.38)
    part = model.part("Rifle", grip)
    gx, gy, gz = grip
    part.add(palette.GUN_METAL, box((0.05, 0.08, 0.5), (gx, gy + 0.03, gz + 0.12)),
             cylinder(0.013, 0.32, d.pick(8, 4, 3), "z").at(gx, gy + 0.05, gz + 0.52))
    if d.level < 2:
        part.add(palette.GUN_METAL, box((0.035, 0.16, 0.05), (gx, gy - 0.07, gz + 0.2)),
                 box((0.03, 0.04, 0.12), (gx, gy + 0.1, gz + 0.1)))
    part.add(palette.WOOD, box((0.045, 0.1, 0.24), (gx, gy, gz - 0.22)))
    if d.level < 2:
        part.add(palette.WOOD, box((0.04, 0.1, 0.045), (gx, gy - 0.05, gz)))
    return (gx, gy + 0.05, gz + 0.69)


def figure(d, name, description, outfit, armed):
    model = Model(name, description)
    torso(d, model, outfit)
    head(d, model, outfit)
    for side in (-1, 1):
        leg(d, model, side, outfit)
        arm(d, model, side, outfit, ARM_FORWARD if armed else 0.0)
    if armed:
        model.mark("Muzzle", rifle(d, model), "end of the rifle's barrel: muzzle flash and shots start here")
    model.mark("Camera_Shoulder", (0.6, 1.9, -2.6), "third-person camera behind the right shoulder")
    model.mark("Head_Top", (0.0, 1.85, 0.0), "top of the head, for markers and health bars")
    return model


def models():
    people = (
        ("soldier_player", "player soldier, olive camouflage uniform, helmet and tan vest, rifle at the ready",
         Outfit("6f8650", "62754a", ("helmet", "4f5f38"), vest="b59a6a", pattern=texture.CAMOUFLAGE), True),
        ("soldier_enemy", "enemy soldier, slate uniform, red vest, beret and armband, rifle at the ready",
         Outfit("5a6472", "3e4652", ("beret", "b3261e"), vest="a8281f", armband="c0281f"), True),
        ("hostage", "hostage, civilian in a white shirt and jeans",
         Outfit("eeeeea", "3d5a8a", None, hair="4a3020"), False),
        ("patient", "patient, light blue gown, bandaged head",
         Outfit("9cc7e0", "9cc7e0", ("bandage", "f4f4f0")), False),
        ("passenger", "bus passenger, civilian in a red jacket and grey trousers",
         Outfit("c8463a", "6b6e73", None, hair="2a1d14"), False),
    )
    return [with_stand_ins(figure, *person) for person in people]
