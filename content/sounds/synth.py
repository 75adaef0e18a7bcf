"""Small synthesiser: oscillators, envelopes, filters and mixing on lists of float samples.

Everything is deterministic: noise comes from a seeded linear congruential generator, so the
generator writes the same bytes on every run.
"""

import math

RATE = 22050
TAU = 2.0 * math.pi


def seconds(count):
    return int(round(count * RATE))


class Noise:
    """White noise in [-1, 1] from a 32-bit linear congruential generator."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def samples(self, count):
        result = []
        state = self.state
        for _ in range(count):
            state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
            result.append(state / 2147483648.0 - 1.0)
        self.state = state
        return result


def tone(frequency, duration, shape="sine", vibrato=0.0, vibrato_rate=5.0, glide_to=None):
    """An oscillator at a frequency (optionally gliding linearly to glide_to) with phase kept exact."""
    count = seconds(duration)
    end = frequency if glide_to is None else glide_to
    wave = WAVES[shape]
    phase, result = 0.0, []
    for i in range(count):
        t = i / RATE
        f = frequency + (end - frequency) * (i / max(1, count - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * t)
        phase = (phase + f / RATE) % 1.0
        result.append(wave(phase))
    return result


WAVES = {
    "sine": lambda p: math.sin(TAU * p),
    "square": lambda p: 1.0 if p < 0.5 else -1.0,
    "pulse": lambda p: 1.0 if p < 0.25 else -1.0,
    "saw": lambda p: 2.0 * p - 1.0,
    "triangle": lambda p: 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p,
}


def envelope(samples, attack=0.005, decay=0.1, sustain=0.7, release=0.05):
    """Attack-decay-sustain-release over the whole list; the release ends at the last sample."""
    count = len(samples)
    a, d, r = seconds(attack), seconds(decay), seconds(release)
    result = []
    for i, s in enumerate(samples):
        if i < a:
            level = i / max(1, a)
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / max(1, d)
        else:
            level = sustain
        remaining = count - i
        if remaining < r:
            level *= remaining / max(1, r)
        result.append(s * level)
    return result


def decay(samples, time_constant, attack=0.002):
    """Exponential fall with a short linear attack, for plucks, hits and bells."""
    a = max(1, seconds(attack))
    k = 1.0 / max(1, seconds(time_constant))
    return [s * min(1.0, i / a) * math.exp(-i * k) for i, s in enumerate(samples)]


def lowpass(samples, cutoff, poles=1):
    """One-pole low-pass run `poles` times; cutoff in Hz, constant or a list with one value per sample."""
    for _ in range(poles):
        result, y = [], 0.0
        for i, s in enumerate(samples):
            c = cutoff[i] if isinstance(cutoff, list) else cutoff
            alpha = 1.0 - math.exp(-TAU * c / RATE)
            y += alpha * (s - y)
            result.append(y)
        samples = result
    return samples


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def gain(samples, amount):
    return [s * amount for s in samples]


def mix(*layers):
    """Sums lists of different lengths; the result is as long as the longest."""
    result = [0.0] * max(len(layer) for layer in layers)
    for layer in layers:
        for i, s in enumerate(layer):
            result[i] += s
    return result


def add_at(target, samples, start, wrap=False):
    """Adds samples into target from index start; with wrap the overhang goes to the beginning."""
    length = len(target)
    end = min(length, start + len(samples))
    target[start:end] = [a + b for a, b in zip(target[start:end], samples)]
    overhang = samples[end - start:]
    if wrap and overhang:
        add_at(target, overhang, 0, wrap=True)


def fade(samples, fade_in=0.003, fade_out=0.01):
    """Short linear fades so that a one-shot starts and ends at zero (no click)."""
    count = len(samples)
    a, r = max(1, seconds(fade_in)), max(1, seconds(fade_out))
    return [s * min(1.0, i / a, (count - 1 - i) / r) for i, s in enumerate(samples)]


def loop_crossfade(samples, length, overlap):
    """A seamless loop of `length` samples from a render of length + overlap samples."""
    result = list(samples[:length])
    for i in range(overlap):
        w = i / overlap
        result[i] = samples[i] * w + samples[length + i] * (1.0 - w)
    return result


def normalise(samples, peak):
    """Scales to the given peak; a DC offset is removed first so loops and one-shots stay centred."""
    mean = sum(samples) / len(samples)
    centred = [s - mean for s in samples]
    top = max(abs(s) for s in centred) or 1.0
    return [s * peak / top for s in centred]


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)
