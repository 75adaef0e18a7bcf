"""The text of docs/models.md, written from the models themselves so sizes and points stay true."""

INTRODUCTION = """# Models

Every model the game loads is written by `content/models/generate.py` (Python 3, standard library
only) into `assets/models/NAME.glb`; this page is written by the same run. Do not edit either by
hand: change the generator and run it again. The CTest test `content/models` fails when the
committed files differ from what the generator writes, `content/models-shapes` checks the
geometry (faces point outwards, wheels touch the ground, coupling points exist), the unit test
`ShippedModelsTest` reads every file with the engine's loader (at most 12 000 triangles a model)
and `content/models-validator` runs the Khronos glTF validator over every file when node and the npm
package `gltf-validator` are there (`npm install --prefix build/tools gltf-validator`; elsewhere
set `GLTF_VALIDATOR_DIR` to the package's folder). To look at a model, put it in a scene with a
`MeshRenderer` whose `mesh` is `models/NAME.glb` and take a windowed `screenshot`.

## Conventions

- glTF 2.0 binary, one scene, a root node named after the model; metres; the engine's frame as
  the renderer reads it, x right, y up, z forward: the model faces +z and its right-hand side is
  +x (a right-handed glTF viewer shows it mirrored left to right). The origin is on the ground
  under the model's centre (wheels: the axle centre; doors: the hinge; weapons in view: the
  eye). Yaw follows the engine: +90 degrees about y turns +z towards +x.
- Each part is a child node with one mesh, one primitive per material. Materials are
  metallic-roughness with `baseColorFactor` (linear); lights have an `emissiveFactor`;
  see-through glass (the bus shelter's) has an alpha below 1 and `alphaMode` `BLEND`.
- Some materials (walls, roofs, cladding, concrete, paving, wood, foliage, glass, the trailer's
  panels, the pickup's bed liner, container sides, tank tracks, camouflage on the player soldier
  and the tank) also have a `baseColorTexture`: a small grey pattern (a PNG of at most 256 x
  256, embedded in the file) that the colour tints, repeating with a fixed size in metres. Their
  primitives carry `TEXCOORD_0`, projected from the model's frame along each vertex's main
  normal axis, so the pattern keeps its scale on every face.
- A vehicle's painted shell uses the material "Paint", so a livery can replace that one colour.
- Markers are empty child nodes at attachment points; their positions are listed below in the
  model's own frame. "L" wheels are on the -x (left-hand) side, "R" on the +x side.
- Vehicle bodies carry no wheels: put the wheel model named in the marker's note at each
  `Wheel_*` marker (the axle is along x; the same model serves both sides).
- Size is width (x) x height (y) x length (z) of the geometry's bounds (a vehicle body without
  its wheels). A part with a pivot is a node at that point: turn the node to turn the part.

## Levels of detail

A model of more than about 200 triangles (but a weapon in view, always drawn close to the eye)
also carries coarser stand-ins of itself: a second root node of the scene named exactly `LOD1`
and, for most, a third named exactly `LOD2`. Each holds, as child nodes, a complete copy of the
model's visible parts (same part names and pivots, the same materials) in the same model space,
so nothing moves or changes colour when the renderer switches;
every other root node is the full detail, and the markers stay on the model's own root node. The
renderer draws `LOD1` when the model's bounding sphere spans less than 20 % of the viewport's
height and `LOD2` below 6 %: `LOD1` is built to look like the model at about 140 px tall in a 720
px frame (fewer segments, no bevels, small fittings such as bolts, handles, gutters, seams and
ribs flattened or left out), `LOD2` at about 40 px (boxes and a few faces: the silhouette and the
main colours). The generator builds every level from the same dimensions (`content/models/detail.py`);
`content/models-shapes` checks that each stand-in lies within the model's bounds, uses only the
model's materials and has fewer triangles than the level above. The table at the end lists the
triangles of every level.
"""


def vector(values):
    return "(%s)" % ", ".join("%.2f" % v for v in values)


def size(model):
    lows, highs = model.bounds()
    return "%s m (y from %.2f to %.2f)" % (" x ".join("%.2f" % (highs[i] - lows[i]) for i in range(3)), lows[1], highs[1])


def part_name(part):
    return "%s (pivot %s)" % (part.name, vector(part.pivot)) if part.pivot else part.name


def section(model):
    lines = ["### %s" % model.name, "",
             "%s. File `models/%s.glb`, size %s; parts: %s." % (
                 model.description[0].upper() + model.description[1:], model.name, size(model),
                 ", ".join(part_name(part) for part in model.parts)), ""]
    if model.markers:
        lines += ["| marker | position | note |", "|---|---|---|"]
        lines += ["| `%s` | %s | %s |" % (name, vector(position), note) for name, position, note in model.markers]
        lines.append("")
    return lines


def triangle_table(groups):
    """Triangles of each model's full detail and of its stand-ins, and the stand-ins' share of it."""
    lines = ["## Triangles", "", "| model | full | LOD1 | LOD2 |", "|---|---:|---:|---:|"]
    for _, _, models in groups:
        for model in models:
            full = model.triangles()
            levels = ["%d (%d %%)" % (s.triangles(), round(100.0 * s.triangles() / full)) for s in model.stand_ins]
            levels += ["-"] * (2 - len(levels))
            lines.append("| %s | %d | %s |" % (model.name, full, " | ".join(levels)))
    return lines + [""]


def markdown(groups):
    lines = [INTRODUCTION]
    for title, summary, models in groups:
        lines += ["## %s" % title, "", " ".join(summary.split()), ""]
        for model in models:
            lines += section(model)
    lines += triangle_table(groups)
    return "\n".join(lines).rstrip() + "\n"
