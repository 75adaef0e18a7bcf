"""Core of the scene generator: objects, components, references, bindings, prefab
instances, vectors and colours, and a stable JSON writer.

Modules under content/scenes/ build documents with these helpers; generate.py writes them."""

from .core import (
    Obj,
    binding,
    colour,
    component,
    data_asset,
    prefab,
    prefab_instance,
    ref,
    scene,
    vec,
)
from .writer import dumps

__all__ = [
    "Obj",
    "binding",
    "colour",
    "component",
    "data_asset",
    "dumps",
    "prefab",
    "prefab_instance",
    "ref",
    "scene",
    "vec",
]
