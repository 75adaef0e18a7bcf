"""The 3D scenes behind the menus: the commando menu's helipad with its soldiers
and the main menu's truck on a country road. Both are built for a camera at the
origin's height looking along +z, and keep the middle third clear for the
buttons."""

from commando_world import mesh
from lib import Obj, component

TRUCK_WHEELS = [
    ("wheel_truck", (-1.02, 0.52, 2.15)), ("wheel_truck", (1.02, 0.52, 2.15)),
    ("wheel_truck_dual", (-0.94, 0.52, -1.35)), ("wheel_truck_dual", (0.94, 0.52, -1.35)),
    ("wheel_truck_dual", (-0.94, 0.52, -2.65)), ("wheel_truck_dual", (0.94, 0.52, -2.65)),
]


def plane(name, surface, size, position=(0, 0, 0)):
    return Obj(name, position=list(position), components=[
        component("MeshRenderer", shape="plane", size=[size[0], 1, size[1]], surface=surface)])


def helicopter(position, yaw):
    heli = mesh("helicopter", position, yaw, obj_name="Helicopter")
    heli.add(Obj("Rotor", position=[0, 3.45, 0], components=[
        component("MeshRenderer", mesh="models/helicopter_rotor.glb"),
        component("RotateAround", Speed=540)]))
    return heli


def commando_pad():
    """A helicopter turning its rotor on an asphalt pad, soldiers waiting beside it,
    containers and the compound fence behind."""
    parts = [
        plane("Ground", "dirt", (200, 200)),
        plane("Pad", "asphalt", (16, 16), (7, 0.02, 12)),
        helicopter((8, 0, 13), -35),
        mesh("soldier_player", (-3.2, 0, 3), 200, obj_name="Soldier"),
        mesh("soldier_player", (-4.6, 0, 4.4), 150, obj_name="Soldier"),
        mesh("soldier_player", (-2.4, 0, 5.6), 185, obj_name="Soldier"),
        mesh("crate", (-5.8, 0, 2.6), 20),
        mesh("crate", (-5.6, 1.2, 2.7), 35),
        mesh("container_green", (-10, 0, 13), 80),
        mesh("container_red", (-10.5, 0, 19), 95),
        mesh("container_blue", (-10.3, 2.59, 16), 88),
        mesh("jersey_barrier", (2.5, 0, 4), 10),
        mesh("warehouse", (-4, 0, 48), 180),
        mesh("tree_pine", (18, 0, 30)),
        mesh("tree_round", (-22, 0, 34)),
        mesh("tree_pine", (26, 0, 40)),
    ]
    parts += [mesh("fence", (-22 + 4 * i, 0, 26)) for i in range(12)]
    return Obj("Backdrop", children=parts)


def truck(position, yaw):
    body = mesh("truck", position, yaw, obj_name="Truck")
    for name, at in TRUCK_WHEELS:
        body.add(mesh(name, at))
    return body


def country_road():
    """The red truck on a road across the view, lamps, houses and trees beyond."""
    road = [mesh("road_straight", (-60 + 12 * i, 0, 6), 90) for i in range(11)]
    parts = [
        plane("Ground", "grass", (240, 240)),
        *road,
        truck((8.5, 0, 5.5), 112),
        mesh("street_lamp", (-8, 0, 13), 180),
        mesh("street_lamp", (16, 0, 13), 180),
        mesh("house_small", (-16, 0, 30), 170),
        mesh("house_large", (20, 0, 34), 195),
        mesh("warehouse", (-2, 0, 62), 180),
        mesh("tree_round", (-6, 0, 26)),
        mesh("tree_pine", (6, 0, 28)),
        mesh("tree_round", (30, 0, 24)),
        mesh("tree_pine", (-28, 0, 22)),
    ]
    return Obj("Backdrop", children=parts)


def country_road_view():
    """The menus' camera looking across the country road, and the road."""
    camera = Obj("Main Camera", position=[0, 2.2, -10], rotation=[6, 0, 0],
                 components=[component("Camera"), component("AudioListener")])
    return [camera, country_road()]


def showroom_yard():
    """The shop's yard round the turntable: asphalt in a grass field, the garage's
    warehouse, lamps, containers and trees in a ring beyond the orbiting camera."""
    parts = [
        plane("Ground", "grass", (300, 300)),
        plane("Yard", "asphalt", (60, 60), (0, 0.02, 0)),
        mesh("warehouse", (0, 0, 40), 180),
        mesh("container_blue", (-22, 0, 8), 90),
        mesh("container_red", (-22, 0, 1.5), 90),
        mesh("container_green", (-22, 2.59, 4.5), 90),
        mesh("house_small", (24, 0, -18), -60),
        mesh("tree_round", (26, 0, 6)),
        mesh("tree_pine", (20, 0, 22)),
        mesh("tree_pine", (-18, 0, -24)),
        mesh("tree_round", (-26, 0, 24)),
        mesh("tree_round", (4, 0, -30)),
    ]
    parts += [mesh("street_lamp", (x, 0, z), yaw)
              for x, z, yaw in ((16, 16, 225), (-16, 16, 135), (16, -16, -45), (-16, -16, 45))]
    return Obj("Yard", children=parts)
