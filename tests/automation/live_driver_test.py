"""The live driver end to end, through tools/haulstrike_driver.py: a game driven over stdio and
over a loopback port, the session recorded, replayed to the same state hash and written as a
scenario that passes; other addresses refused. Usage: live_driver_test.py HAULSTRIKE SOURCE_DIR"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, "tools"))
from haulstrike_driver import DriverError, Game  # noqa: E402


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def drive(game):
    """A short session through the shipped menus; returns the final state hash."""
    game.run("wait until scene startMenu within 6 seconds")
    check(game.read("scene") == "startMenu", "the splash leads to the start menu")
    game.run("set store int PLAYER_CASH 3000")
    check(game.read("store int PLAYER_CASH") == 3000, "a stored key reads back")
    game.run("press Canvas/Play")
    game.run("wait until scene shop within 60 frames")
    try:
        game.run("expect scene Main")
        raise AssertionError("a failed expectation must not pass")
    except DriverError as failure:
        check(str(failure) == 'expected scene "Main" got "shop"', str(failure))
    answer = game.request("frobnicate")
    check(not answer["ok"] and answer["error"] == 'unknown command "frobnicate"', answer)
    check(isinstance(game.read("frame"), int), "the frame count reads as a number")
    game.run("advance 10 frames")
    return game.read("hash")


def windowed(command):
    """The command on a virtual display when there is no display; None when neither exists."""
    if os.environ.get("DISPLAY"):
        return command
    if shutil.which("xvfb-run"):
        return ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", *command]
    return None


def screenshot_through_driver(binary, data, temp):
    """In a window, the driver's `screenshot` writes the picture of the running game."""
    command = windowed([binary, "--data-dir", data, "play"])
    quiet = dict(os.environ, SDL_AUDIODRIVER="dummy")
    probe = command and subprocess.run(command + ["--frames", "1"], capture_output=True,
                                       text=True, timeout=120, env=quiet)
    if not probe or probe.returncode != 0:
        print("live driver: no window here, the windowed check is skipped")
        return
    picture = os.path.join(temp, "driven.png")
    with Game.launch(command, env=quiet) as game:
        game.run("advance 10 frames")
        game.run(f"screenshot {picture}")
    with open(picture, "rb") as f:
        check(f.read(8) == b"\x89PNG\r\n\x1a\n", "the screenshot is a PNG")


def run(binary, *args, **kwargs):
    return subprocess.run([binary, *args], capture_output=True, text=True, timeout=120, **kwargs)


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="hs_driver_") as temp:
        recording = os.path.join(temp, "session.jsonl")
        script = os.path.join(temp, "session.scn")
        data = os.path.join(temp, "data")
        with Game.launch([binary, "--data-dir", data, "play", "--headless", "--record", recording,
                          "--record-scenario", script]) as game:
            hash_seen = drive(game)
        check(game.process.wait(timeout=60) == 0, "the driven game ends with 0")

        replay = run(binary, "play", "--headless", "--replay", recording)
        check(replay.returncode == 0, replay.stderr)
        check(f"the state hash matches the recording ({hash_seen})" in replay.stdout,
              replay.stdout)
        scenario = run(binary, "run-scenario", script)
        check(scenario.stdout.startswith(f"PASS {script}"), scenario.stdout + open(script).read())

        server = subprocess.Popen([binary, "--data-dir", data, "play", "--headless",
                                   "--automation", "127.0.0.1:0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        listening = server.stdout.readline()
        port = re.search(r"listening on 127\.0\.0\.1:(\d+)", listening)
        check(port, f"the game says where it listens, got {listening!r}")
        with Game.connect("127.0.0.1:" + port.group(1)) as game:
            game.run("wait until scene startMenu within 6 seconds")
            check(game.read("store int PLAYER_CASH") == 3000, "the store of the first session")
        check(server.wait(timeout=60) == 0, server.stderr.read())

        screenshot_through_driver(binary, data, temp)

        refused = run(binary, "play", "--headless", "--automation", "0.0.0.0:7070")
        check(refused.returncode == 2, refused.stderr)
        check("loopback only" in refused.stderr, refused.stderr)
    print("live driver: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
