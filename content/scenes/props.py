"""Shared building blocks of the driving scenes: primitive meshes and solid props."""

import math
import struct
import zlib

from lib import Obj, colour


def mesh(shape, size, tint, surface=None):
    """A MeshRenderer component of a primitive shape; `surface` picks the desktop's shading
    (asphalt, grass, dirt, goal, hazard)."""
    data = {"type": "MeshRenderer", "shape": shape, "size": list(size), "color": colour(tint)}
    if surface:
        data["surface"] = surface
    return data


def box(name, position, size, tint, id=None, tag=None, rotation=None, solid=False, active=True):
    """A visible box; solid boxes carry a matching collider."""
    piece = Obj(name, id=id, tag=tag, position=position, rotation=rotation, active=active)
    if solid:
        piece.comp("BoxCollider", size=list(size))
    piece.components.append(mesh("box", size, tint))
    return piece


def shape(kind, name, position, size, tint, id=None, rotation=None, active=True, surface=None):
    """A visible primitive without a collider."""
    piece = Obj(name, id=id, position=position, rotation=rotation, active=active)
    piece.components.append(mesh(kind, size, tint, surface))
    return piece


def trigger(name, position, size, id=None, tag=None, rotation=None, active=True):
    """An invisible trigger volume; callers append the component that reacts to it."""
    return Obj(name, id=id, tag=tag, position=position, rotation=rotation, active=active).comp(
        "BoxCollider", size=list(size), isTrigger=True)


def look_rotation(position, target):
    """Euler degrees (pitch, yaw, 0) that turn +z from position towards target."""
    dx, dy, dz = (t - p for p, t in zip(position, target))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def key(time, value):
    return {"time": round(time, 3), "value": list(value)}


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def controller(default_state, states, parameters=(), transitions=()):
    """An AnimatorController data asset."""
    fields = {"defaultState": default_state}
    if parameters:
        fields["parameters"] = list(parameters)
    fields["states"] = list(states)
    if transitions:
        fields["transitions"] = list(transitions)
    return {"type": "AnimatorController", "fields": fields}


def state(name, length, tracks=(), events=(), loop=False):
    data = {"name": name, "length": length}
    if loop:
        data["loop"] = True
    if tracks:
        data["tracks"] = list(tracks)
    if events:
        data["events"] = list(events)
    return data


def event(time, op, arg=None):
    data = {"time": time, "op": op}
    if arg is not None:
        data["arg"] = arg
    return data


def transition(source, target, parameter, value=True):
    return {"from": source, "to": target, "parameter": parameter, "value": value}


def sound(name, **fields):
    """An AudioSource playing audio/NAME.wav; it waits to be played unless told otherwise."""
    return {"type": "AudioSource", "clip": f"audio/{name}.wav", "playOnAwake": False, **fields}


# How far the world's sounds carry, in metres: full volume within the first distance of the
# listener (the main camera), half as loud at twice that, and no quieter past the second.
OWN_VEHICLE = (25, 150)  # the player's vehicle, heard from a follow camera 9 to 20 m behind it
STREET = (8, 120)        # traffic horns, doors, pick-ups and stops in the town
GUNFIRE = (6, 150)       # enemy rifles across a compound
ROTOR = (15, 250)        # the escape helicopter


def spatial(reach):
    """The AudioSource fields that place a sound in the world with the reach (near, far)."""
    near, far = reach
    return {"spatialBlend": 1, "minDistance": near, "maxDistance": far}


def world_sound(name, reach, **fields):
    """A sound(NAME) placed in the world, carrying as far as `reach` says."""
    return sound(name, **spatial(reach), **fields)


def png(width, height, pixel):
    """An RGBA picture; pixel(x, y) gives (r, g, b, a) in 0..255."""
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
