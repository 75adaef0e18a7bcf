"""The text of docs/models.md, written from the models themselves so sizes and points stay true."""

INTRODUCTION = """# Models

Every model the game loads is written by `content/models/generate.py` (Python 3, standard library
only) into `assets/models/NAME.glb`; this page is written by the same run. Do not edit either by
hand: change the generator and run it again. The CTest test `content/models` fails when the
committed files differ from what the generator writes, and `content/models-validator` runs the
Khronos glTF validator over every file when node and the npm package `gltf-validator` are there.

## Conventions

- glTF 2.0 binary, one scene, a root node named after the model; metres; y up; the model faces
  +z; its origin is on the ground under its centre (wheels: the axle centre; doors: the hinge).
- Each part is a child node with one mesh, one primitive per material. Materials are
  metallic-roughness with `baseColorFactor` (linear); lights have an `emissiveFactor`.
- A vehicle's painted shell uses the material "Paint", so a livery can replace that one colour.
- Markers are empty child nodes at attachment points; their positions are listed below in the
  model's own frame. "L" wheels are on the +x side (left when facing +z), "R" on the -x side.
- Vehicle bodies carry no wheels: put the wheel model named in the marker's note at each
  `Wheel_*` marker (the axle is along x; the same model serves both sides).
- Size is width (x) x height (y) x length (z) of the geometry's bounds.
"""


def vector(values):
    return "(%s)" % ", ".join("%.2f" % v for v in values)


def size(model):
    lows, highs = model.bounds()
    return " x ".join("%.2f" % (highs[i] - lows[i]) for i in range(3))


def section(model):
    lines = ["### %s" % model.name, "",
             "%s. File `models/%s.glb`, size %s m; parts: %s." % (
                 model.description[0].upper() + model.description[1:], model.name, size(model),
                 ", ".join(part.name for part in model.parts)), ""]
    if model.markers:
        lines += ["| marker | position | note |", "|---|---|---|"]
        lines += ["| `%s` | %s | %s |" % (name, vector(position), note) for name, position, note in model.markers]
        lines.append("")
    return lines


def markdown(groups):
    lines = [INTRODUCTION]
    for title, models in groups:
        lines += ["## %s" % title, ""]
        for model in models:
            lines += section(model)
    return "\n".join(lines).rstrip() + "\n"
