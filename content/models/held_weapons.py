"""The player's weapons as seen in first person: one model per store weapon, held in gloved hands
at the lower right of the view.

A model's origin is the eye: hang it under the view camera with no offset and it sits where the
player sees it, barrel along +z. Its "Muzzle" marker is the barrel's end in the camera's frame,
where the flash goes. A model carries no stand-ins: held at the eye, it is always drawn close. The
colours follow the store's pictures: gunmetal with wooden or olive furniture.
"""

import math

from geometry import box, cylinder, extrude, lathe, rounded_box, sphere
from model import Material, Model
import texture

METAL = Material("Gunmetal", "7d8796", roughness=0.45, metallic=0.6)
DARK = Material("DarkMetal", "3a414d", roughness=0.5, metallic=0.5)
WOOD = Material("Wood", "b0703a", roughness=0.7)
OLIVE = Material("Olive", "6f7f45", roughness=0.75)
GLOVE = Material("Glove", "34302a", roughness=0.9)
SLEEVE = Material("Sleeve", "6f8650", roughness=0.85, texture=texture.CAMOUFLAGE)
SCREEN = Material("Screen", "53f28b", roughness=0.3, emissive="2a9a50")
BUTTON = Material("Button", "ff4d4d", roughness=0.4, emissive="a01818")

# Where the right hand holds the grip, in the eye's frame: right of and below the eye, a forearm ahead.
HOLD = (0.15, -0.235, 0.30)
ROUND = 12  # facets of barrels and tubes


class Weapon:
    """A weapon being built in its own frame (origin at the top of the grip, barrel along +z):
    geometry per material for the "Weapon" and "Hands" parts, and the muzzle point."""

    def __init__(self, name, description):
        self.model = Model(name, description)
        self.weapon, self.hands = self.model.part("Weapon"), self.model.part("Hands")

    def add(self, material, *geometries):
        self.weapon.add(material, *[g.at(*HOLD) for g in geometries])

    def hold(self, left):
        """The right hand on the grip and the left one under the point `left`, in their sleeves."""
        x, y, z = left
        self.hands.add(GLOVE, *[g.at(*HOLD) for g in right_glove() + left_glove(left)])
        self.hands.add(SLEEVE, sleeve((0.005, -0.07, -0.08), (0.07, -0.26, -0.34)).at(*HOLD),
                       sleeve((x - 0.02, y - 0.03, z - 0.07), (x - 0.15, y - 0.22, z - 0.34)).at(*HOLD))

    def muzzle(self, point, note="end of the barrel: the muzzle flash goes here"):
        self.model.mark("Muzzle", tuple(round(a + b, 4) for a, b in zip(point, HOLD)), note)
        return self.model


def tube(radius, z0, z1, y=0.0, segments=ROUND):
    """A cylinder along z from z0 to z1 on the line x = 0 at height y."""
    return cylinder(radius, z1 - z0, segments, "z").at(0.0, y, (z0 + z1) / 2.0)


def between(geometry, a, b):
    """Geometry built along +z from the origin, turned and moved to run from a towards b."""
    d = [b[i] - a[i] for i in range(3)]
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return geometry.rotated("x", pitch).rotated("y", yaw).at(*a)


def rod(a, b, radius, segments=6):
    length = math.dist(a, b)
    return between(cylinder(radius, length, segments, "z").at(0.0, 0.0, length / 2.0), a, b)


def sleeve(wrist, elbow):
    """A forearm in a camouflage sleeve, narrowing to the wrist."""
    length = math.dist(wrist, elbow)
    return between(lathe([(0.0, 0.0), (0.032, 0.0), (0.042, length), (0.0, length)], 10, "z"), wrist, elbow)


def right_glove():
    """A fist round a pistol grip that rakes back below the origin."""
    return [rounded_box((0.05, 0.075, 0.06), 0.018, (0.0, -0.045, -0.01), 1).rotated("x", 15.0),
            rounded_box((0.02, 0.022, 0.05), 0.008, (-0.026, 0.0, -0.005), 1)]


def left_glove(point):
    """A hand cupped under `point`, its fingers up the near (-x) side."""
    x, y, z = point
    return [rounded_box((0.06, 0.03, 0.09), 0.012, (x, y - 0.012, z), 1),
            rounded_box((0.018, 0.045, 0.075), 0.008, (x - 0.032, y + 0.008, z + 0.005), 1)]


def pistol_grip(size=(0.032, 0.1, 0.045)):
    """A grip hanging from the origin, raked back."""
    return box(size, (0.0, -size[1] / 2.0, -0.01)).rotated("x", 15.0)


def stock(rear, top, drop, length, width=0.04):
    """A shoulder stock from the receiver's rear face at z = `rear`, from `top` down to `top - 0.06`
    there, falling by `drop` over `length`."""
    return extrude([(rear, top), (rear, top - 0.06), (rear - length, top - 0.07 - drop),
                                  (rear - length, top - drop + 0.02)], width)


def assault_rifle():
    w = Weapon("view_assault_rifle", "assault rifle in gloved hands: wooden stock and handguard, curved magazine")
    w.add(METAL, rounded_box((0.05, 0.075, 0.30), 0.008, (0.0, 0.035, 0.08), 1),
          box((0.044, 0.02, 0.26), (0.0, 0.08, 0.06)), box((0.03, 0.022, 0.04), (0.0, 0.082, 0.21)),
          tube(0.011, 0.23, 0.64, 0.04), tube(0.009, 0.40, 0.53, 0.068),
          box((0.012, 0.045, 0.012), (0.0, 0.062, 0.54)), tube(0.015, 0.60, 0.665, 0.04),
          extrude([(0.105, 0.0), (0.165, 0.0), (0.205, -0.15), (0.14, -0.17)], 0.03))
    w.add(WOOD, rounded_box((0.056, 0.05, 0.2), 0.01, (0.0, 0.035, 0.33), 1), tube(0.014, 0.23, 0.40, 0.072),
          pistol_grip())
    w.add(WOOD, stock(-0.07, 0.068, 0.06, 0.34))
    w.add(DARK, box((0.052, 0.006, 0.2), (0.0, 0.045, 0.06)))
    w.hold((0.0, 0.008, 0.36))
    return w.muzzle((0.0, 0.04, 0.665))


def shotgun():
    w = Weapon("view_shotgun", "pump shotgun in gloved hands: long barrel over the magazine tube, wooden pump and stock")
    w.add(METAL, rounded_box((0.05, 0.08, 0.22), 0.008, (0.0, 0.035, 0.06), 1),
          tube(0.014, 0.17, 0.78, 0.058), tube(0.012, 0.17, 0.68, 0.022), tube(0.016, 0.68, 0.70, 0.022))
    w.add(WOOD, rounded_box((0.05, 0.045, 0.17), 0.012, (0.0, 0.02, 0.42), 1), pistol_grip())
    w.add(WOOD, stock(-0.05, 0.07, 0.08, 0.36, width=0.044))
    w.add(DARK, sphere(0.005, 6, 4).at(0.0, 0.074, 0.765), box((0.052, 0.006, 0.12), (0.0, 0.03, 0.06)),
          *[box((0.051, 0.004, 0.012), (0.0, 0.043, 0.36 + 0.03 * k)) for k in range(4)])
    w.hold((0.0, 0.0, 0.42))
    return w.muzzle((0.0, 0.058, 0.78))


def smg():
    w = Weapon("view_smg", "submachine gun in gloved hands: compact receiver, straight magazine, wire stock")
    w.add(METAL, rounded_box((0.05, 0.09, 0.30), 0.01, (0.0, 0.04, 0.06), 1), tube(0.017, 0.21, 0.34, 0.05),
          tube(0.010, 0.34, 0.42, 0.05), box((0.03, 0.2, 0.045), (0.0, -0.09, 0.15)), pistol_grip(),
          box((0.012, 0.03, 0.012), (0.0, 0.095, 0.30)), box((0.02, 0.025, 0.03), (0.0, 0.095, -0.04)),
          *[rod(a, b, 0.007) for a, b in (((0.0, 0.06, -0.09), (0.0, 0.06, -0.36)),
                                          ((0.0, 0.06, -0.36), (0.0, -0.06, -0.36)),
                                          ((0.0, -0.06, -0.36), (0.0, 0.0, -0.09)))])
    w.add(DARK, cylinder(0.02, 0.008, ROUND, "x").at(-0.026, 0.05, 0.12), box((0.052, 0.006, 0.16), (0.0, 0.06, 0.05)))
    w.hold((0.0, -0.07, 0.15))
    return w.muzzle((0.0, 0.05, 0.42))


def rpg_launcher():
    w = Weapon("view_rpg_launcher", "rocket launcher on the shoulder: launch tube with wooden grips, olive warhead")
    w.add(METAL, tube(0.04, -0.35, 0.45, 0.08), tube(0.046, 0.42, 0.46, 0.08),
          box((0.02, 0.035, 0.03), (0.0, 0.135, 0.06)), box((0.02, 0.04, 0.015), (0.0, 0.135, 0.30)))
    w.add(WOOD, tube(0.047, -0.1, 0.2, 0.08), pistol_grip((0.032, 0.1, 0.04)).at(0.0, 0.045, 0.0),
          pistol_grip((0.032, 0.09, 0.04)).at(0.0, 0.045, 0.2))
    warhead = lathe([(0.0, 0.45), (0.03, 0.45), (0.03, 0.5), (0.065, 0.58), (0.065, 0.63), (0.018, 0.76), (0.0, 0.77)],
                    ROUND, "z", smooth_angle=20.0)
    w.add(OLIVE, warhead.at(0.0, 0.08, 0.0))
    w.hold((0.0, -0.04, 0.21))
    return w.muzzle((0.0, 0.08, 0.77), "tip of the warhead: the launch flash goes here")


def remote_bomb():
    w = Weapon("view_remote_bomb", "bomb detonator in a gloved hand: screen, red button and antenna")
    tilt, lift = 25.0, (-0.03, 0.07, 0.05)  # held up into view, leaning away from the eye

    def held(*geometries):
        return [g.rotated("x", tilt).at(*lift) for g in geometries]

    w.add(METAL, *held(rounded_box((0.055, 0.1, 0.035), 0.01, (0.0, 0.06, 0.0), 1),
                       cylinder(0.0035, 0.08, 6, "y").at(0.018, 0.15, 0.0), sphere(0.006, 6, 4).at(0.018, 0.19, 0.0)))
    w.add(SCREEN, *held(box((0.038, 0.03, 0.004), (0.0, 0.08, -0.018))))
    w.add(BUTTON, *held(cylinder(0.01, 0.01, ROUND, "y").at(-0.01, 0.112, 0.0)))
    w.add(DARK, *held(*[box((0.01, 0.008, 0.004), (x, y, -0.018)) for x in (-0.014, 0.0, 0.014) for y in (0.038, 0.053)]))
    w.hands.add(GLOVE, *[g.at(*HOLD) for g in held(rounded_box((0.068, 0.06, 0.055), 0.02, (0.0, 0.015, 0.0), 1))])
    w.hands.add(SLEEVE, sleeve((-0.025, 0.04, 0.03), (0.06, -0.2, -0.28)).at(*HOLD))
    tip = 0.19
    return w.muzzle((0.018 + lift[0], tip * math.cos(math.radians(tilt)) + lift[1],
                     tip * math.sin(math.radians(tilt)) + lift[2]), "tip of the antenna: the signal flash goes here")


def sniper():
    w = Weapon("view_sniper", "sniper rifle in gloved hands: long barrel, telescopic sight, wooden stock")
    w.add(METAL, rounded_box((0.045, 0.065, 0.28), 0.008, (0.0, 0.03, 0.06), 1), tube(0.013, 0.2, 0.46, 0.04),
          tube(0.009, 0.46, 0.84, 0.04), tube(0.013, 0.80, 0.85, 0.04),
          *[box((0.02, 0.04, 0.02), (0.0, 0.085, z)) for z in (0.0, 0.15)],
          *[rod((x, 0.02, 0.52), (x, 0.02, 0.74), 0.005) for x in (-0.012, 0.012)])
    w.add(DARK, tube(0.018, -0.06, 0.2, 0.118), lathe([(0.0, 0.16), (0.019, 0.16), (0.028, 0.2), (0.028, 0.27),
                                                        (0.0, 0.27)], ROUND, "z").at(0.0, 0.118, 0.0),
          tube(0.023, -0.12, -0.04, 0.118), cylinder(0.011, 0.03, 8, "y").at(0.0, 0.14, 0.07))
    w.add(WOOD, rounded_box((0.05, 0.04, 0.24), 0.012, (0.0, 0.002, 0.30), 1), pistol_grip())
    w.add(WOOD, stock(-0.08, 0.06, 0.04, 0.38))
    w.hold((0.0, -0.018, 0.32))
    return w.muzzle((0.0, 0.04, 0.85))


def machine_gun():
    w = Weapon("view_machine_gun", "machine gun in gloved hands: vented barrel jacket, olive ammunition box, bipod")
    w.add(METAL, rounded_box((0.06, 0.1, 0.34), 0.01, (0.0, 0.04, 0.04), 1), tube(0.023, 0.21, 0.48, 0.05),
          tube(0.012, 0.48, 0.72, 0.05), tube(0.017, 0.66, 0.72, 0.05), pistol_grip(),
          box((0.014, 0.04, 0.014), (0.0, 0.085, 0.62)),
          *[rod((x, 0.03, 0.46), (x, 0.03, 0.68), 0.006) for x in (-0.016, 0.016)])
    vents = [cylinder(0.0075, 0.004, 6, "x").at(-0.022, 0.05, 0.25 + 0.05 * k) for k in range(5)]
    vents += [cylinder(0.0075, 0.004, 6, "y").at(0.0, 0.072, 0.25 + 0.05 * k) for k in range(5)]
    w.add(DARK, *vents, box((0.062, 0.006, 0.22), (0.0, 0.065, 0.02)))
    w.add(OLIVE, rounded_box((0.07, 0.09, 0.11), 0.01, (-0.008, -0.05, 0.13), 1))
    w.add(WOOD, stock(-0.13, 0.085, 0.05, 0.34, width=0.048))
    w.hold((0.0, 0.022, 0.30))
    return w.muzzle((0.0, 0.05, 0.72))


def grenade_launcher():
    w = Weapon("view_grenade_launcher", "revolving grenade launcher in gloved hands: six-shot drum, stubby barrel, "
                                        "olive stock")
    w.add(METAL, rounded_box((0.05, 0.07, 0.14), 0.008, (0.0, 0.05, -0.0), 1), tube(0.065, 0.07, 0.21, 0.03, 16),
          tube(0.03, 0.21, 0.52, 0.05), tube(0.034, 0.49, 0.53, 0.05), pistol_grip(),
          pistol_grip((0.03, 0.08, 0.035)).at(0.0, 0.02, 0.34), box((0.016, 0.012, 0.3), (0.0, 0.086, 0.33)))
    grooves = [box((0.012, 0.006, 0.13)).at(0.0, 0.066, 0.14).rotated("z", 60.0 * k + 30.0) for k in range(6)]
    w.add(DARK, *[g.at(0.0, 0.03, 0.0) for g in grooves])
    w.add(OLIVE, stock(-0.07, 0.085, 0.06, 0.34, width=0.046))
    w.hold((0.0, -0.02, 0.34))
    return w.muzzle((0.0, 0.05, 0.53))


def models():
    return [build() for build in (assault_rifle, shotgun, smg, rpg_launcher, remote_bomb, sniper, machine_gun,
                                  grenade_launcher)]
