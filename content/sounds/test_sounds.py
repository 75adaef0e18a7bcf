"""Listening checks on the committed sounds: the format the game loads, no clipping, sensible
loudness, one-shots that start and end silent, loops without a click at the seam, and a budget."""

import array
import pathlib
import sys
import unittest
import wave

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import generate  # noqa: E402
from synth import RATE  # noqa: E402

FULL_SCALE = 32767


def samples(name):
    with wave.open(str(generate.AUDIO_DIR / (name + ".wav")), "rb") as file:
        assert (file.getnchannels(), file.getsampwidth(), file.getframerate()) == (1, 2, RATE), name
        data = array.array("h", file.readframes(file.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data


def typical_large_step(data):
    """The step between neighbouring samples that 99 % of the sound stays under."""
    steps = sorted(abs(data[i + 1] - data[i]) for i in range(len(data) - 1))
    return steps[int(len(steps) * 0.99)]


class SoundTest(unittest.TestCase):
    def test_no_clipping_and_a_peak_loud_enough_to_hear(self):
        for name, _, _, _ in generate.SOUNDS:
            peak = max(abs(s) for s in samples(name)) / FULL_SCALE
            with self.subTest(sound=name):
                self.assertGreater(peak, 0.4)
                self.assertLess(peak, 0.97)

    def test_one_shots_start_and_end_in_silence(self):
        for name, _, loops, _ in generate.SOUNDS:
            if not loops:
                data = samples(name)
                with self.subTest(sound=name):
                    self.assertLess(abs(data[0]), 200)
                    self.assertLess(abs(data[-1]), 200)

    def test_loops_join_without_a_click(self):
        for name, _, loops, _ in generate.SOUNDS:
            if loops:
                data = samples(name)
                with self.subTest(sound=name):
                    self.assertLessEqual(abs(data[0] - data[-1]), typical_large_step(data))

    def test_music_loops_last_twenty_to_forty_seconds_and_all_audio_fits_the_budget(self):
        for name in ("level_music", "menu_music", "commando_music"):
            self.assertTrue(20.0 <= len(samples(name)) / RATE <= 40.0, name)
        total = sum((generate.AUDIO_DIR / (name + ".wav")).stat().st_size for name, _, _, _ in generate.SOUNDS)
        self.assertLess(total, 8 * 1024 * 1024)


if __name__ == "__main__":
    unittest.main()
