"""Writes the game's models, assets/models/*.glb, and their catalogue, docs/models.md.

    python3 content/models/generate.py          write every file (and remove stale models)
    python3 content/models/generate.py --check  exit 1 naming each file that differs from the output
"""

import pathlib
import sys

sys.dont_write_bytecode = True
ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

import buildings  # noqa: E402
import catalogue  # noqa: E402
import compound  # noqa: E402
import figures  # noqa: E402
import fittings  # noqa: E402
import generated  # noqa: E402
import glb  # noqa: E402
import held_weapons  # noqa: E402
import military  # noqa: E402
import props  # noqa: E402
import roads  # noqa: E402
import traffic  # noqa: E402
import vehicles  # noqa: E402
import wheels  # noqa: E402

MODELS_DIR = ROOT / "assets" / "models"
CATALOGUE = ROOT / "docs" / "models.md"
GROUPS = (("Vehicles", vehicles), ("Wheels", wheels), ("Vehicle fittings", fittings), ("Traffic", traffic),
          ("People", figures), ("Weapons in view", held_weapons),
          ("Tank and helicopter", military), ("Compound", compound),
          ("Buildings", buildings), ("Roads and markings", roads), ("Props", props))


def build():
    """Every output file as {path: bytes}."""
    groups = [(title, module.__doc__, module.models()) for title, module in GROUPS]
    files = {MODELS_DIR / (model.name + ".glb"): glb.encode(model) for _, _, models in groups for model in models}
    files[CATALOGUE] = catalogue.markdown(groups).encode()
    return files


def stale(files):
    return sorted(set(MODELS_DIR.glob("*.glb")) - set(files))


if __name__ == "__main__":
    sys.exit(generated.run(__doc__.splitlines()[0], build, ROOT, stale))
