"""Street and level props: fence, jersey barrier, trees, street lamp, checkpoint arch, goal ring,
the bus-stop shelter, traffic cone, guide arrow and cargo crate; the commando pick-ups: health box,
grenade and the mission's case."""

from geometry import box, cone, cylinder, extrude, lathe, rounded_box, sphere, torus
from buildings import front_panel
from detail import COARSE
from model import Material, Model, with_stand_ins
import palette
import texture

FENCE_GREEN = Material("FencePaint", "3f6b4a", roughness=0.5, metallic=0.5)
BARK = Material("Bark", "6b4a2e", roughness=0.95)
LEAVES = Material("Leaves", "6aae48", roughness=0.9, texture=texture.FOLIAGE)
NEEDLES = Material("Needles", "44844c", roughness=0.9, texture=texture.FOLIAGE)
REFLECTOR = Material("Reflector", "f2c230", roughness=0.3, emissive="3a2c00")
STRIPE_RED = Material("StripeRed", "c8281e", roughness=0.5)
MARKER = Material("Marker", "ffd23a", roughness=0.4, emissive="d8a000")
SIGN_BLUE = Material("SignBlue", "1f5fae", roughness=0.5)
ORANGE = Material("ConeOrange", "f26a1b", roughness=0.6)
PLANK = Material("Plank", "6e4a2a", roughness=0.85)
SHELTER_GLASS = Material("ShelterGlass", "c6dceb", roughness=0.1, opacity=0.35)
GRENADE_GREEN = Material("GrenadeGreen", "4a5a34", roughness=0.6, metallic=0.2)
JERSEY_PROFILE = [(-0.305, 0.0), (0.305, 0.0), (0.305, 0.075), (0.23, 0.33), (0.075, 0.81), (-0.075, 0.81),
                  (-0.23, 0.33), (-0.305, 0.075)]  # (z, y) cross-section of the standard barrier


def fence(d):
    """A 4 m fence panel along x from x = -2 to 2: posts at both ends, two rails and bars. A coarse
    stand-in has flat bars without tips, a rough one posts and rails only."""
    model = Model("fence", "palisade fence panel, 4 m long (x) and 1.8 m high")
    panel = model.part("Fence")
    bars = [-1.8 + 0.15 * k for k in range(25)]
    panel.add(FENCE_GREEN, *[box((0.08, 1.9, 0.08), (x, 0.95, 0.0)) for x in (-1.96, 1.96)],
              *[box((3.9, 0.05, 0.04), (0.0, y, 0.0)) for y in (0.3, 1.55)])
    if d.full:
        panel.add(FENCE_GREEN, *[box((0.03, 1.7, 0.02), (x, 0.9, 0.0)) for x in bars],
                  *[cone(0.025, 0.08, 4, "y").at(x, 1.75, 0.0) for x in bars])
    elif d.level == 1:
        panel.add(FENCE_GREEN, *[front_panel(0.03, 1.7, 0.0).two_sided().at(x, 0.9, 0.0) for x in bars])
    if d.level < 2:
        panel.add(palette.CONCRETE, *[box((0.2, 0.1, 0.2), (x, 0.05, 0.0)) for x in (-1.96, 1.96)])
    return model


def jersey_barrier():
    """A 3 m concrete jersey barrier along x with reflectors; stands end to end."""
    model = Model("jersey_barrier", "concrete jersey barrier, 3 m long (x), 0.81 m high, 0.61 m wide")
    barrier = model.part("Barrier")
    barrier.add(palette.CONCRETE, extrude(JERSEY_PROFILE, 3.0, bevel=0.02))
    barrier.add(REFLECTOR, *[box((0.3, 0.08, 0.2), (x, 0.62, 0.0)) for x in (-0.9, 0.9)])
    bands = [box((0.5, 0.05, 0.16), (-1.25 + 0.5 * k, 0.8, 0.0)) for k in range(6)]
    barrier.add(STRIPE_RED, *bands[0::2])
    barrier.add(palette.WHITE_PAINT, *bands[1::2])
    return model


def tree_round(d):
    """A broadleaf tree: a trunk, a branch and a crown of overlapping spheres; its stand-ins have fewer
    facets, no branch and (rough) only the four biggest spheres of the crown."""
    model = Model("tree_round", "broadleaf tree, round crown, about 6 m high")
    tree = model.part("Tree")
    tree.add(BARK, cylinder(0.18, 2.6, d.pick(10, 6, 4), "y").at(0.0, 1.3, 0.0))
    if d.full:
        tree.add(BARK, cylinder(0.08, 1.2, 8, "y").rotated("z", 35.0).at(0.45, 2.6, 0.0))
    crown = ((1.8, (0.0, 4.2, 0.0)), (1.3, (1.1, 3.6, 0.5)), (1.2, (-0.9, 3.7, -0.6)), (1.1, (0.2, 5.3, -0.3)),
             (1.0, (-0.6, 4.9, 0.8)), (0.9, (0.9, 4.8, -0.9)), (0.8, (-1.2, 4.3, 0.5)))  # biggest first
    facets = d.pick([(12, 7)] + [(10, 6)] * 5 + [(8, 5)], [(8, 4)] + [(5, 4)] * 6, [(6, 3)] + [(4, 3)] * 3)
    tree.add(LEAVES, *[sphere(radius, *f).at(*centre) for (radius, centre), f in zip(crown, facets)])
    return model


def tree_pine(d):
    """A pine: a trunk under five tiers of needles, each a wide skirt narrowing to a point; the rough
    stand-in's tiers are plain four-sided cones."""
    model = Model("tree_pine", "pine tree, five layered tiers, about 8 m high")
    tree = model.part("Tree")
    tree.add(BARK, cylinder(0.16, 2.2, d.pick(10, 4, 4), "y").at(0.0, 1.1, 0.0))
    tiers = ((2.2, 1.6, 2.4), (1.85, 2.7, 2.3), (1.5, 3.8, 2.2), (1.1, 4.9, 2.1), (0.7, 5.8, 2.0))  # radius, base, height
    tree.add(NEEDLES, *[lathe(tier(radius, height, d), d.pick(12, 6, 4)).rotated("y", 15.0 * k).at(0.0, base, 0.0)
                        for k, (radius, base, height) in enumerate(tiers)])
    return model


def tier(radius, height, d):
    """The (radius, height) profile of a pine's tier: a skirt, then a cone to the tip; only the cone rough."""
    skirt = [(radius * 0.55, 0.3)] if d.level < 2 else []
    return [(0.0, 0.0), (radius, 0.0)] + skirt + [(0.0, height)]


def street_lamp(d):
    """A 7 m lamp post with its arm and lamp head reaching towards +z (over the road); the rough stand-in
    has no foot and no lit glass."""
    model = Model("street_lamp", "street lamp, 7 m post, arm over the road towards +z")
    lamp = model.part("Lamp")
    if d.level < 2:
        lamp.add(palette.STEEL, cylinder(0.2, 0.4, d.pick(12, 8, None), "y").at(0.0, 0.2, 0.0))
    lamp.add(palette.STEEL, cylinder(0.08, 7.0, d.pick(12, 6, 4), "y").at(0.0, 3.7, 0.0),
             cylinder(0.05, 1.6, d.pick(8, 4, 3), "z").at(0.0, 7.1, 0.8))
    lamp.add(palette.GUN_METAL, d.rounded_box((0.36, 0.16, 0.7), 0.05, (0.0, 7.05, 1.65)))
    if d.level < 2:
        lamp.add(palette.LAMP_LIGHT, box((0.28, 0.03, 0.56), (0.0, 6.96, 1.65)))
    model.mark("Light", (0.0, 6.9, 1.65), "the lamp head, where a light source goes")
    return model


def checkpoint_arch(d):
    """A drive-through arch 9 m wide between its pillars, red-and-white striped, lit banner on top. Its
    stand-in leaves out the faces that touch another box or the ground; being boxes already, it has
    no rougher one."""
    model = Model("checkpoint_arch", "checkpoint arch, 9 m clear width and 5 m clear height")
    arch = model.part("Arch")
    for x in (-4.8, 4.8):
        for k in range(5):
            hidden = () if d.full else ("-y", "+y")  # the ground, the next band or the beam covers them
            arch.add(STRIPE_RED if k % 2 else palette.WHITE_PAINT, box((0.6, 1.0, 0.6), (x, 0.5 + k, 0.0), hidden))
    arch.add(palette.WHITE_PAINT, box((10.2, 0.2, 0.6), (0.0, 5.1, 0.0)), box((10.2, 0.2, 0.6), (0.0, 5.9, 0.0)))
    arch.add(palette.CHASSIS, box((10.0, 0.6, 0.5), (0.0, 5.5, 0.0), () if d.full else ("-y", "+y")))
    lit = () if d.full else ("-x", "+x", "-y", "+y")
    arch.add(MARKER, *[box((0.5, 0.5, 0.52), (-4.5 + 1.0 * k, 5.5, 0.0), lit) for k in range(0, 10, 2)])
    model.mark("Gate", (0.0, 0.0, 0.0), "the middle of the opening; drive through along z")
    return model


def goal_ring(d):
    """A glowing ring lying on the ground, 5 m across, with four upright arrows pointing down."""
    model = Model("goal_ring", "goal marker ring, 5 m across, glowing yellow (material Marker)")
    ring = model.part("Ring")
    ring.add(MARKER, torus(2.5, 0.12, *d.pick((40, 8), (20, 4), (10, 3)), "y").at(0.0, 0.14, 0.0),
             *[cone(0.3, 0.6, d.pick(4, 4, 3), "y").scaled(1.0, -1.0, 1.0).at(x, 1.6, z)
               for x, z in ((2.5, 0.0), (-2.5, 0.0), (0.0, 2.5), (0.0, -2.5))])
    return model


def bus_shelter(d):
    """A bus-stop shelter, 4 m wide (x), open towards +z (the road), with a bench and a stop sign. Its
    stand-ins lose the bench's legs; the rough one also the side glass, the bench, the sign's white
    disc, the poster, the timetable and the lit panel."""
    model = Model("bus_shelter", "bus-stop shelter with bench and stop sign, open to +z")
    shelter = model.part("Shelter")
    shelter.add(palette.STEEL, *[box((0.08, 2.5, 0.08), (x, 1.25, z)) for x in (-1.96, 1.96) for z in (-0.7, 0.7)],
                box((4.2, 0.1, 1.8), (0.0, 2.55, 0.0)))
    shelter.add(SHELTER_GLASS, box((3.84, 1.9, 0.03), (0.0, 1.25, -0.7)))
    if d.level < 2:
        shelter.add(SHELTER_GLASS, *[box((0.03, 1.9, 1.3), (x, 1.25, 0.0)) for x in (-1.96, 1.96)])
        shelter.add(palette.WOOD, box((2.8, 0.06, 0.4), (0.0, 0.5, -0.42)))
    if d.full:
        shelter.add(palette.GUN_METAL, *[box((0.06, 0.45, 0.3), (x, 0.25, -0.42)) for x in (-1.2, 1.2)])
    shelter.add(palette.GUN_METAL, cylinder(0.04, 2.6, d.pick(8, 4, 3), "y").at(2.6, 1.3, 0.8))
    shelter.add(SIGN_BLUE, cylinder(0.3, 0.04, d.pick(20, 8, 5), "z").at(2.6, 2.5, 0.8))
    if d.level < 2:
        shelter.add(palette.WHITE_PAINT, cylinder(0.2, 0.05, d.pick(20, 8, None), "z").at(2.6, 2.5, 0.8))
    if d.level < 2:
        shelter.add(palette.WHITE_PAINT, box((0.5, 0.7, 0.02), (-1.2, 1.5, -0.67)),
                    box((0.3, 0.4, 0.04), (2.6, 1.7, 0.8)))
    if d.level < 2:
        shelter.add(palette.LAMP_LIGHT, box((0.06, 1.5, 1.0), (1.96, 1.3, 0.0)))
    shelter.add(palette.CONCRETE, box((4.6, 0.12, 2.4), (0.0, 0.06, 0.1)))
    for index, x in enumerate((-1.0, 0.0, 1.0)):
        model.mark("Wait_%02d" % (index + 1), (x, 0.12, 0.2), "where a waiting passenger stands")
    model.mark("Stop", (0.0, 0.0, 3.0), "where the bus's front door stops, on the road in front")
    return model


def traffic_cone():
    model = Model("traffic_cone", "traffic cone, 0.75 m, orange with white bands")
    cone_part = model.part("Cone")
    cone_part.add(ORANGE, box((0.4, 0.04, 0.4), (0.0, 0.02, 0.0)),
                  lathe([(0.16, 0.04), (0.13, 0.25), (0.0, 0.75)], 16))
    cone_part.add(palette.WHITE_PAINT, *[cylinder(r, 0.08, 16, "y").at(0.0, y, 0.0)
                                         for r, y in ((0.122, 0.32), (0.09, 0.48))])
    return model


def guide_arrow():
    """A flat arrow pointing +z, 1.6 m long, origin at its centre, lit so it reads from far away."""
    model = Model("guide_arrow", "guide arrow pointing +z, 1.6 m long, glowing yellow")
    arrow = model.part("Arrow")
    head = extrude([(0.0, -0.45), (0.0, 0.45), (0.6, 0.0)], 0.2).rotated("z", 90.0)
    arrow.add(MARKER, box((0.36, 0.2, 1.0), (0.0, 0.0, -0.3)), head.at(0.0, 0.0, 0.2))
    return model


def crate(d):
    """A 1.2 m wooden cargo crate, planked, with dark corner braces (the rough stand-in's bands only)."""
    model = Model("crate", "wooden cargo crate, 1.2 m cube")
    box_part = model.part("Crate")
    box_part.add(palette.WOOD, d.rounded_box((1.2, 1.2, 1.2), 0.02, (0.0, 0.6, 0.0)))
    box_part.add(PLANK, *[box((1.22, 0.12, 1.22), (0.0, y, 0.0)) for y in (0.08, 0.6, 1.12)])
    if d.level < 2:
        box_part.add(PLANK, *[box((0.12, 1.2, 1.22), (x, 0.6, 0.0)) for x in (-0.54, 0.54)])
    return model


def health_box(d):
    """A first-aid box with a red cross on every side (on the rough stand-in, front and back only)."""
    model = Model("health_box", "health box pick-up, white with a red cross, 0.5 m")
    kit = model.part("HealthBox")
    kit.add(palette.WHITE_PAINT, d.soft_box((0.5, 0.32, 0.36), 0.04, (0.0, 0.16, 0.0)))
    kit.add(STRIPE_RED, box((0.3, 0.09, 0.38), (0.0, 0.17, 0.0)), box((0.09, 0.3, 0.38), (0.0, 0.17, 0.0)))
    if d.level < 2:
        kit.add(STRIPE_RED, box((0.52, 0.08, 0.24), (0.0, 0.17, 0.0)), box((0.52, 0.24, 0.08), (0.0, 0.17, 0.0)))
        kit.add(palette.PLASTIC, box((0.16, 0.04, 0.04), (0.0, 0.34, 0.0)))
    return model


def grenade(d):
    model = Model("grenade", "hand grenade, 0.1 m, origin at its centre")
    body = model.part("Grenade")
    body.add(GRENADE_GREEN, sphere(0.045, *d.pick((12, 8), (8, 5), (4, 3))).scaled(1.0, 1.25, 1.0))
    if d.level < 2:
        body.add(palette.GUN_METAL, cylinder(0.016, 0.03, d.pick(8, 5, None), "y").at(0.0, 0.06, 0.0),
                 box((0.012, 0.07, 0.02), (0.02, 0.035, 0.0)).rotated("z", -15.0))
    return model


def mission_case(d):
    """The item a mission asks the player to find: a metal case with a lit tag."""
    model = Model("mission_case", "mission item: aluminium case, 0.5 m, with a glowing tag")
    case = model.part("Case")
    case.add(palette.STEEL, d.soft_box((0.5, 0.36, 0.14), 0.03, (0.0, 0.18, 0.0)))
    if d.level < 2:
        case.add(palette.PLASTIC, box((0.16, 0.04, 0.04), (0.0, 0.38, 0.0)), box((0.52, 0.03, 0.16), (0.0, 0.2, 0.0)))
    case.add(MARKER, box((0.08, 0.08, 0.02), (0.12, 0.28, 0.075)))
    return model


def models():
    return [with_stand_ins(fence), jersey_barrier(), with_stand_ins(tree_round), with_stand_ins(tree_pine),
            with_stand_ins(street_lamp), with_stand_ins(checkpoint_arch, levels=(COARSE,)), with_stand_ins(goal_ring),
            with_stand_ins(bus_shelter), traffic_cone(), guide_arrow(), with_stand_ins(crate),
            with_stand_ins(health_box), with_stand_ins(grenade), with_stand_ins(mission_case)]
