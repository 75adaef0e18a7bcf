"""run-scenario --windowed draws a script's frames and `screenshot` writes them as PNG files,
at the size --window asks for; headless the same script fails with its reason. Usage: screenshot_test.py HAULSTRIKE SOURCE_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile

from png_image import read_png

SKIP = 77


def windowed_command(binary, *args):
    command = [binary, "run-scenario", "--windowed", *args]
    if os.environ.get("DISPLAY") or not shutil.which("xvfb-run"):
        return command
    return ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *command]


def shots_at(binary, script, window):
    """Runs `script` in a window of `window` ((width, height), None for the default)
    and returns what it printed on stderr when no window could be opened."""
    size = ["--window", f"{window[0]}x{window[1]}"] if window else []
    run = subprocess.run(windowed_command(binary, *size, script), capture_output=True,
                         text=True, timeout=120)
    if "cannot open a window" in run.stderr or "no desktop front end" in run.stderr:
        return run.stderr.strip().splitlines()[-1]
    assert run.returncode == 0, run.stdout + run.stderr
    assert run.stdout == f"PASS {script}\n1 passed, 0 failed\n", run.stdout
    return None


def main():
    binary, source = sys.argv[1], sys.argv[2]
    assets = os.path.join(source, "tests/fixtures/desktop/assets")
    with tempfile.TemporaryDirectory(prefix="hs_screenshot_") as temp:
        script = os.path.join(temp, "shot.scn")
        with open(script, "w") as f:
            f.write(f"use assets {assets}\nload scene desktop\nadvance 3 frames\n"
                    "screenshot first.png\nadvance 1 frame\nscreenshot second.png\n")
        for window, expected in ((None, (1280, 720)), ((960, 720), (960, 720)),
                                 ((640, 480), (640, 480))):
            no_window = shots_at(binary, script, window)
            if no_window:
                print("no window here:", no_window)
                return SKIP
            for name in ("first.png", "second.png"):
                image = read_png(os.path.join(temp, name))
                assert (image.width, image.height) == expected, (window, image.width, image.height)
                colours = image.distinct_colours()
                assert len(colours) > 20, f"{name} shows only {len(colours)} colours"

        headless = subprocess.run([binary, "run-scenario", script], capture_output=True,
                                  text=True, timeout=60)
        assert headless.returncode == 1
        assert f"{script}:4: screenshot needs a window: run the script with run-scenario " \
               "--windowed\n" in headless.stdout, headless.stdout
    print("windowed screenshots: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
