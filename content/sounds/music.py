"""Music loops rendered from small scores: chords per bar, a bass line, a lead melody and drums.

A score is written in steps of a sixteenth note. Notes that ring past the end of the loop are
added to its beginning, so the loop repeats without a seam.
"""

import functools

from synth import (Noise, RATE, add_at, decay, envelope, gain, highpass, lowpass, midi, mix, normalise,
                   tone)

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "sus": (0, 5, 7)}


def note_number(name):
    """"C4" is 60; sharps as "F#3", flats as "Bb2"."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        pitch, rest = pitch + 1, rest[1:]
    elif rest.startswith("b"):
        pitch, rest = pitch - 1, rest[1:]
    return 12 * (int(rest) + 1) + pitch


def chord(name, octave):
    """Root number and chord tones of e.g. "Am", "F", "G7" with the root in the given octave."""
    root_length = 2 if len(name) > 1 and name[1] in "#b" else 1
    root = note_number(name[:root_length] + str(octave))
    return root, [root + step for step in CHORDS[name[root_length:]]]


# ---- instruments: each renders one note as a list of samples, cached by its arguments ----------

@functools.lru_cache(maxsize=None)
def bass(note, length):
    f = midi(note)
    body = mix(gain(tone(f, length, "saw"), 0.6), gain(tone(f / 2.0, length, "sine"), 0.7))
    return tuple(envelope(lowpass(body, 900.0, poles=2), 0.004, 0.12, 0.55, 0.04))


@functools.lru_cache(maxsize=None)
def lead(note, length, shape):
    body = lowpass(tone(midi(note), length, shape, vibrato=0.004, vibrato_rate=5.5), 3500.0, poles=2)
    return tuple(envelope(body, 0.006, 0.15, 0.45, 0.06))


@functools.lru_cache(maxsize=None)
def pad(note, length):
    f = midi(note)
    body = mix(tone(f * 0.997, length, "saw"), tone(f * 1.003, length, "saw"))
    return tuple(envelope(lowpass(body, 1400.0, poles=2), 0.12, 0.3, 0.7, 0.25))


@functools.lru_cache(maxsize=None)
def bell(note, length):
    f = midi(note)
    return tuple(decay(mix(tone(f, length), gain(tone(f * 2.0, length), 0.35), gain(tone(f * 3.01, length), 0.12)),
                       0.25))


@functools.lru_cache(maxsize=None)
def drum(kind):
    if kind == "kick":
        body = decay(tone(140.0, 0.3, glide_to=42.0), 0.11)
        click = decay(highpass(Noise(7).samples(300), 2000.0), 0.003)
        return tuple(mix(body, gain(click, 0.3)))
    if kind == "snare":
        rattle = decay(highpass(Noise(11).samples(int(RATE * 0.25)), 1400.0), 0.06)
        return tuple(mix(gain(rattle, 0.8), gain(decay(tone(190.0, 0.12, "triangle"), 0.04), 0.6)))
    if kind == "hat":
        return tuple(gain(decay(highpass(Noise(13).samples(int(RATE * 0.06)), 7000.0), 0.015), 0.5))
    return tuple(gain(decay(highpass(Noise(17).samples(int(RATE * 0.3)), 6000.0), 0.09), 0.45))  # open hat


# ---- scores -----------------------------------------------------------------------------------

class Song:
    """A loop of whole bars at a tempo, with instruments written into a shared sample buffer."""

    def __init__(self, bpm, bars, loop=True, tail=0.0):
        self.step = 60.0 / bpm / 4.0
        self.bars = bars
        self.loop = loop
        self.buffer = [0.0] * int(round((bars * 16 * self.step + tail) * RATE))

    def place(self, step, samples, level):
        add_at(self.buffer, [s * level for s in samples], int(round(step * self.step * RATE)), wrap=self.loop)

    def chords(self, progression, octave, level, pattern="x..............."):
        """Pad chords, one name per bar, struck on the pattern's x steps and held to the next."""
        for bar, name in enumerate(self.cycle(progression)):
            _, tones = chord(name, octave)
            for start, length in hits(pattern):
                for note in tones:
                    self.place(bar * 16 + start, pad(note, length * self.step), level)

    def bass_line(self, progression, octave, pattern, level):
        """Bass per bar: pattern steps "R" root, "5" fifth, "O" octave, "." hold or rest."""
        offsets = {"R": 0, "5": 7, "O": 12, "3": 4}
        for bar, name in enumerate(self.cycle(progression)):
            root, _ = chord(name, octave)
            for start, length in hits(pattern, offsets):
                self.place(bar * 16 + start, bass(root + offsets[pattern[start]], length * self.step * 0.9), level)

    def melody(self, text, level, shape="pulse", instrument=None):
        """Tokens "NOTE/STEPS" ("E5/2"; "-" for a rest), repeated to fill the loop."""
        tokens = [token.split("/") for token in text.split()]
        step, total = 0, self.bars * 16
        while step < total:
            for name, steps in tokens:
                if step >= total:
                    break
                length = int(steps) * self.step
                if name != "-":
                    sound = bell(note_number(name), length + 0.3) if instrument == "bell" else \
                        lead(note_number(name), length * 0.95, shape)
                    self.place(step, sound, level)
                step += int(steps)

    def drums(self, patterns, level):
        """Drum patterns of 16 steps each ("x" a hit), keyed by drum kind, repeated every bar."""
        for bar in range(self.bars):
            for kind, pattern in patterns.items():
                for start, _ in hits(pattern):
                    self.place(bar * 16 + start, drum(kind), level)

    def cycle(self, progression):
        names = progression.split()
        return [names[bar % len(names)] for bar in range(self.bars)]

    def render(self, peak=0.8):
        return normalise(self.buffer, peak)


def hits(pattern, marks="x"):
    """(start, length) of each struck step; a hit lasts until the next struck step or the bar's end."""
    starts = [i for i, c in enumerate(pattern) if c in marks]
    ends = starts[1:] + [len(pattern)]
    return list(zip(starts, [e - s for s, e in zip(starts, ends)]))
