#!/usr/bin/env python3
"""Writes the generated scenes, prefabs and data assets under assets/.

Every module beside this file that defines build() contributes documents: build() returns
{path under assets/: document} (a JSON document, or bytes for a picture). With --check nothing is written; each file whose committed
text differs from what the modules build is named and the exit status is 1."""

import argparse
import importlib
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"

sys.path.insert(0, str(HERE))

from lib import dumps  # noqa: E402


def module_names():
    return sorted(p.stem for p in HERE.glob("*.py") if p.stem != "generate")


def collect():
    """Every generated file as {relative path: text}; two modules writing one path is an error."""
    files = {}
    owners = {}
    for name in module_names():
        module = importlib.import_module(name)
        build = getattr(module, "build", None)
        if build is None:
            continue
        for path, document in build().items():
            if path in files:
                raise SystemExit(f"generate.py: {path} is built by both {owners[path]} and {name}")
            if pathlib.PurePosixPath(path).is_absolute() or ".." in pathlib.PurePosixPath(path).parts:
                raise SystemExit(f"generate.py: {name} writes {path}, outside assets/")
            files[path] = document if isinstance(document, bytes) else dumps(document).encode()
            owners[path] = name
    return files


def differing(files):
    stale = []
    for path, text in files.items():
        target = ASSETS / path
        if not target.is_file() or target.read_bytes() != text:
            stale.append(path)
    return stale


def write(files):
    for path, text in files.items():
        target = ASSETS / path
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.is_file() or target.read_bytes() != text:
            target.write_bytes(text)
            print(f"wrote assets/{path}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="report files that differ from what the generator writes")
    args = parser.parse_args()
    files = collect()
    if not args.check:
        write(files)
        return 0
    stale = differing(files)
    for path in stale:
        print(f"assets/{path} differs from what content/scenes/generate.py writes")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
