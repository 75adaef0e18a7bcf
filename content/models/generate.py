"""Writes the game's models, assets/models/*.glb, and their catalogue, docs/models.md.

    python3 content/models/generate.py          write every file (and remove stale models)
    python3 content/models/generate.py --check  exit 1 naming each file that differs from the output
"""

import argparse
import pathlib
import sys

import catalogue
import glb
import vehicles
import wheels

ROOT = pathlib.Path(__file__).resolve().parents[2]
MODELS_DIR = ROOT / "assets" / "models"
CATALOGUE = ROOT / "docs" / "models.md"
GROUPS = (("Vehicles", vehicles), ("Wheels", wheels))


def build():
    """Every output file as {path: bytes}."""
    groups = [(title, module.models()) for title, module in GROUPS]
    files = {MODELS_DIR / (model.name + ".glb"): glb.encode(model) for _, models in groups for model in models}
    files[CATALOGUE] = catalogue.markdown(groups).encode()
    return files


def stale(files):
    return sorted(set(MODELS_DIR.glob("*.glb")) - set(files))


def check(files):
    differing = [path for path, data in files.items() if not path.exists() or path.read_bytes() != data]
    for path in differing + stale(files):
        print("differs from the generator's output: %s" % path.relative_to(ROOT))
    return 1 if differing or stale(files) else 0


def write(files):
    MODELS_DIR.mkdir(parents=True, exist_ok=True)
    for path in stale(files):
        path.unlink()
    for path, data in files.items():
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    arguments = parser.parse_args()
    files = build()
    return check(files) if arguments.check else write(files)


if __name__ == "__main__":
    sys.exit(main())
