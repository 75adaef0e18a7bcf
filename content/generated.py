"""Writing or checking a generator's output files, shared by the model and sound generators.

A generator builds every file in memory as {path: bytes}; `--check` compares instead of writing.
"""

import argparse


def differing(files, stale=()):
    """Paths whose committed bytes are not the generator's output, plus stale files it no longer makes."""
    return [path for path, data in files.items() if not path.exists() or path.read_bytes() != data] + list(stale)


def write(files, stale=()):
    for path in stale:
        path.unlink()
    for path, data in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)


def run(description, build, root, stale=lambda files: ()):
    """Command-line entry: write the files, or with --check name each differing one and return 1."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    arguments = parser.parse_args()
    files = build()
    if not arguments.check:
        write(files, stale(files))
        return 0
    paths = differing(files, stale(files))
    for path in paths:
        print("differs from the generator's output: %s" % path.relative_to(root))
    return 1 if paths else 0
