"""Builders for the scene file format of docs/scenes.md."""

_UNSET = object()


def vec(*values):
    """A position, rotation, scale or size as a list of numbers."""
    if len(values) == 1 and isinstance(values[0], (list, tuple)):
        values = tuple(values[0])
    if not all(isinstance(v, (int, float)) for v in values):
        raise TypeError(f"vec expects numbers, got {values!r}")
    return list(values)


def colour(value, alpha=None):
    """A colour from "#rrggbb", "#rrggbbaa" or an (r, g, b[, a]) tuple in 0..1."""
    if isinstance(value, str):
        digits = value.lstrip("#")
        if len(digits) not in (6, 8):
            raise ValueError(f"colour expects #rrggbb or #rrggbbaa, got {value!r}")
        channels = [int(digits[i : i + 2], 16) / 255 for i in range(0, len(digits), 2)]
    else:
        channels = list(value)
    if len(channels) == 3:
        channels.append(1.0 if alpha is None else alpha)
    elif alpha is not None:
        channels[3] = alpha
    return [round(c, 4) for c in channels]


def ref(target, component_type=None):
    """A reference to an object id, or to a component of a type on that object."""
    if component_type is None:
        return target
    return {"ref": target, "component": component_type}


def binding(target, component_type, op, arg=_UNSET):
    """One entry of an onClick / onValueChanged list."""
    entry = {"target": target, "component": component_type, "op": op}
    if arg is not _UNSET:
        entry["arg"] = arg
    return entry


def component(type_name, enabled=None, **fields):
    """A component of a registered type with its field values."""
    data = {"type": type_name}
    if enabled is not None:
        data["enabled"] = enabled
    data.update(fields)
    return data


class Obj:
    """One scene object; children and components are appended in order."""

    def __init__(
        self,
        name,
        id=None,
        tag=None,
        active=True,
        position=None,
        rotation=None,
        scale=None,
        components=(),
        children=(),
    ):
        self.name = name
        self.id = id
        self.tag = tag
        self.active = active
        self.position = position
        self.rotation = rotation
        self.scale = scale
        self.components = list(components)
        self.children = list(children)

    def add(self, child):
        """Appends a child object and returns it, so trees can be built top-down."""
        self.children.append(child)
        return child

    def comp(self, type_name, enabled=None, **fields):
        """Appends a component and returns the object, so calls can be chained."""
        self.components.append(component(type_name, enabled, **fields))
        return self

    def get(self, type_name):
        """The first component of a type, for later edits by the module building it."""
        for entry in self.components:
            if entry["type"] == type_name:
                return entry
        raise KeyError(f"object {self.name} has no {type_name}")

    def to_json(self):
        data = {}
        if self.id is not None:
            data["id"] = self.id
        data["name"] = self.name
        if self.tag is not None:
            data["tag"] = self.tag
        if not self.active:
            data["active"] = False
        for key in ("position", "rotation", "scale"):
            value = getattr(self, key)
            if value is not None:
                data[key] = vec(value)
        if self.components:
            data["components"] = self.components
        if self.children:
            data["children"] = [to_json(child) for child in self.children]
        return data


class PrefabInstance:
    """An instance of a prefab file; keys given here replace the prefab root's."""

    def __init__(self, path, overrides=None, **keys):
        self.path = path
        self.overrides = overrides or {}
        self.keys = keys

    def to_json(self):
        data = {"prefab": self.path}
        for key, value in self.keys.items():
            if value is None:
                continue
            data[key] = vec(value) if key in ("position", "rotation", "scale") else value
        if self.overrides:
            data["overrides"] = self.overrides
        return data


def prefab_instance(path, id=None, name=None, position=None, rotation=None, scale=None,
                    active=None, overrides=None):
    """An object made from prefabs/NAME.json with its own placement and component overrides."""
    return PrefabInstance(path, overrides, id=id, name=name, active=active,
                          position=position, rotation=rotation, scale=scale)


def to_json(node):
    if isinstance(node, dict):
        return node
    return node.to_json()


def scene(name, objects):
    """A scene document: assets/scenes/NAME.json."""
    return {"scene": name, "objects": [to_json(o) for o in objects]}


def prefab(root):
    """A prefab document: one object tree."""
    return to_json(root)


def data_asset(type_name, fields):
    """A data asset document: assets/data/NAME.json."""
    return {"type": type_name, "fields": fields}
