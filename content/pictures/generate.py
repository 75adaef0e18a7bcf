"""Draws the game's pictures into assets/pictures/.

    python3 content/pictures/generate.py          write every picture
    python3 content/pictures/generate.py --check  exit 1 naming each picture whose
                                                  committed pixels differ from the output
"""

import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from icons import PICTURES  # noqa: E402
from lib import png, sdf  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")


def draw(name):
    build, size = PICTURES[name]
    return name, size, sdf.render(build(), size)


def committed_pixels(path):
    try:
        with open(path, "rb") as f:
            return png.decode(f.read())
    except (OSError, ValueError):
        return None


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with multiprocessing.Pool() as pool:
        drawn = pool.map(draw, sorted(PICTURES))
    differing = []
    for name, size, pixels in drawn:
        path = os.path.normpath(os.path.join(ASSETS, name))
        if check:
            if committed_pixels(path) != (size, size, pixels):
                differing.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png.encode(size, size, pixels))
    for path in differing:
        print(f"pictures: {os.path.relpath(path)} differs from the generator's output "
              "(run python3 content/pictures/generate.py)", file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
