"""A recorded session replays to the same state hashes, in this build and, when a reference
build is given and exists (the debug build, from another preset), across the two: a session
recorded by the reference replays here to its own hash.
Usage: replay_test.py HAULSTRIKE [REFERENCE_HAULSTRIKE]"""

import os
import re
import subprocess
import sys
import tempfile

HASH_LINE = re.compile(r"^haulstrike: state hash at .*$", re.M)
SESSION = ["--headless", "--autoplay", "--frames", "900", "--seed", "11", "--state-hash", "300"]


def play(binary, data, *args, allowed=(0,)):
    run = subprocess.run([binary, "--data-dir", data, "play", *args], capture_output=True,
                         text=True, timeout=300)
    if run.returncode not in allowed:
        raise AssertionError(f"{binary} play {' '.join(args)}: {run.returncode}\n{run.stderr}")
    return HASH_LINE.findall(run.stdout), run.stdout


def record_and_replay(recorder, replayer, temp):
    with tempfile.TemporaryDirectory(dir=temp) as data:
        recording = os.path.join(data, "session.jsonl")
        # The bot has not won the whole campaign in 900 frames: exit 1 says so.
        recorded, _ = play(recorder, data, *SESSION, "--record", recording, allowed=(0, 1))
        replayed, out = play(replayer, data, "--replay", recording, "--headless",
                             "--state-hash", "300")
    if len(recorded) != 4 or recorded != replayed:
        raise AssertionError(f"recorded by {recorder}:\n" + "\n".join(recorded) +
                             f"\nreplayed by {replayer}:\n" + "\n".join(replayed))
    if "the state hash matches the recording" not in out:
        raise AssertionError(out)


def main():
    binary = sys.argv[1]
    reference = sys.argv[2] if len(sys.argv) > 2 else None
    with tempfile.TemporaryDirectory(prefix="hs_replay_test_") as temp:
        record_and_replay(binary, binary, temp)
        if reference and os.path.exists(reference):
            record_and_replay(reference, binary, temp)
            print(f"replay: the same hashes here and in {reference}")
    print("replay: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
