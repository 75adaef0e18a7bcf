"""Runs the Khronos glTF validator (npm package gltf-validator) over assets/models/*.glb.

The package is looked for in $GLTF_VALIDATOR_DIR, then build/tools/node_modules (where
`npm install --prefix build/tools gltf-validator` puts it), then npm's global folder. Without
node or the package the check is skipped with exit status 77.
"""

import os
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SKIPPED = 77


def package_dirs():
    if os.environ.get("GLTF_VALIDATOR_DIR"):
        yield pathlib.Path(os.environ["GLTF_VALIDATOR_DIR"])
    yield ROOT / "build" / "tools" / "node_modules" / "gltf-validator"
    npm = shutil.which("npm")
    if npm:
        found = subprocess.run([npm, "root", "-g"], capture_output=True, text=True, check=False)
        yield pathlib.Path(found.stdout.strip()) / "gltf-validator"


def main():
    node = shutil.which("node")
    package = next((d for d in package_dirs() if (d / "package.json").exists()), None) if node else None
    if package is None:
        print("skipped: node or the npm package gltf-validator is not installed")
        return SKIPPED
    files = sorted(str(p) for p in (ROOT / "assets" / "models").glob("*.glb"))
    script = pathlib.Path(__file__).with_name("validate.js")
    return subprocess.run([node, str(script), str(package.resolve()), *files], check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
