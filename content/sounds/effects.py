"""Sound effects: vehicle, interface, weapon and pick-up sounds, each built from a few layers."""

import math

from synth import (Noise, RATE, TAU, decay, envelope, fade, gain, highpass, loop_crossfade, lowpass, midi, mix,
                   normalise, seconds, tone)


def finish(samples, peak=0.85, fade_out=0.01):
    """Centre, scale to the peak and fade both ends so the sound starts and stops silently."""
    return fade(normalise(samples, peak), 0.002, fade_out)


def loop(render, length, peak=0.8, overlap=0.1):
    """A seamless loop of `length` seconds; render(duration) must give a continuous sound."""
    samples = render(length + overlap)
    return normalise(loop_crossfade(samples, seconds(length), seconds(overlap)), peak)


def noise(duration, seed):
    return Noise(seed).samples(seconds(duration))


# ---- vehicles ---------------------------------------------------------------------------------

def engine_loop():
    """Diesel idle: 30 Hz firing pulses with harmonics and a rough intake noise; integer-Hz parts
    repeat exactly every second, the noise is crossfaded. The game raises the pitch with speed."""
    def render(duration):
        count = seconds(duration)
        pulses = [0.0] * count
        for i in range(count):
            phase = (30.0 * i / RATE) % 1.0
            pulses[i] = math.exp(-phase * 6.0) - 0.3
        body = lowpass(pulses, 380.0, poles=2)
        rumble = mix(gain(tone(60.0, duration, "saw"), 0.25), gain(tone(90.0, duration, "triangle"), 0.2))
        rough = gain(lowpass(noise(duration, 3), 300.0, poles=2), 0.8)
        throb = [0.85 + 0.15 * math.sin(TAU * 5.0 * i / RATE) for i in range(count)]
        engine = mix(body, lowpass(rumble, 700.0, poles=2), rough)
        return lowpass([s * t for s, t in zip(engine, throb)], 1600.0, poles=2)
    return loop(render, 1.0, 0.7)


def siren():
    """Two-tone wail, 0.5 s high and 0.5 s low, looping every 2 s."""
    def render(duration):
        count = seconds(duration)
        phase, result = 0.0, []
        for i in range(count):
            t = i / RATE
            target = 960.0 if (t % 1.0) < 0.5 else 720.0
            phase = (phase + target / RATE) % 1.0
            result.append(0.6 * (4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase)
                          + 0.4 * math.sin(TAU * phase))
        return lowpass(result, 3000.0)
    return loop(render, 2.0, 0.5, overlap=0.02)


def horn():
    """Truck air horn: two detuned saw chords, a quick swell and a short release."""
    duration = 0.9
    chord = mix(*[gain(tone(f, duration, "saw"), 0.3) for f in (185.0, 187.5, 233.0, 235.0, 277.0)])
    return finish(envelope(lowpass(chord, 1800.0), 0.03, 0.1, 0.85, 0.12), 0.8)


def helicopter_rotor():
    """Blade slap at 12 per second over turbine whine and wash; loops every second."""
    def render(duration):
        count = seconds(duration)
        slap = lowpass(noise(duration, 5), 900.0)
        beats = [math.exp(-((12.0 * i / RATE + 0.5) % 1.0) * 9.0) for i in range(count)]
        thump = [s * b * 2.5 for s, b in zip(slap, beats)]
        whine = gain(tone(1320.0, duration, "sine"), 0.04)
        wash = gain(lowpass(noise(duration, 9), 300.0), 0.6)
        return mix(thump, whine, wash)
    return loop(render, 1.0, 0.75)


def tyre_screech():
    """Rubber squealing on asphalt: a wavering squeal near 1 kHz with its overtone over a hiss of
    scrubbed rubber; it loops every second and the vehicle package sets its volume by the slip."""
    def render(duration):
        count = seconds(duration)
        squeal = mix(tone(1040.0, duration, "triangle", vibrato=0.025, vibrato_rate=7.0),
                     gain(tone(2080.0, duration, "sine", vibrato=0.025, vibrato_rate=7.0), 0.35))
        chatter = lowpass(noise(duration, 13), 30.0)
        level = max(abs(s) for s in chatter) or 1.0
        wobble = [0.75 + 0.25 * s / level for s in chatter]
        scrub = gain(lowpass(highpass(noise(duration, 17), 1500.0), 6000.0), 0.5)
        return mix([s * w for s, w in zip(squeal, wobble[:count])], scrub)
    return loop(render, 1.0, 0.7)


def impact():
    """A vehicle hitting something hard: a heavy body thump, a crunch of metal and a short rattle
    of loose parts."""
    thump = decay(tone(65.0, 0.9, glide_to=40.0), 0.12)
    crunch = gain(decay(lowpass(highpass(noise(0.9, 81), 300.0), 3500.0), 0.07, attack=0.001), 1.4)
    clang = gain(decay(mix(tone(410.0, 0.9, "triangle"), gain(tone(647.0, 0.9), 0.6)), 0.09), 0.35)
    rattle = [0.0] * seconds(0.06) + gain(decay(highpass(noise(0.8, 83), 2500.0), 0.12), 0.4)
    return finish(mix(thump, crunch, clang, rattle), 0.95, 0.2)


def reverse_beeper():
    """A truck backing up: a 1 kHz beep every second, half a second on, looping."""
    duration = 1.0
    beep = tone(1000.0, 0.5, "square")
    return normalise(lowpass(fade(beep, 0.004, 0.004) + [0.0] * seconds(duration - 0.5), 3000.0), 0.6)


# ---- doors, passengers, interface ---------------------------------------------------------------

def hiss(duration, seed, rising):
    body = highpass(noise(duration, seed), 2500.0)
    count = len(body)
    return [s * ((i / count) if rising else (1.0 - i / count)) ** 0.5 for i, s in enumerate(body)]


def clunk(seed):
    return mix(decay(tone(95.0, 0.25, "sine", glide_to=60.0), 0.06),
               gain(decay(lowpass(noise(0.12, seed), 1200.0), 0.025), 0.8))


def door_open():
    """Pneumatic bus door: air release, then the leaves knock against their stops."""
    air = gain(hiss(0.55, 21, rising=False), 0.35)
    return finish(mix(air, [0.0] * seconds(0.45) + clunk(22)), 0.8, 0.05)


def door_close():
    """The leaves swing shut with a solid knock, then a short air puff."""
    puff = gain(hiss(0.3, 23, rising=False), 0.25)
    return finish(mix(clunk(24), [0.0] * seconds(0.12) + puff), 0.85, 0.05)


def chime(notes, step, length, level=1.0):
    """Bell-like notes one after another, each ringing on."""
    total = step * (len(notes) - 1) + length
    result = [0.0] * seconds(total)
    for k, note in enumerate(notes):
        f = midi(note)
        bell = decay(mix(tone(f, length), gain(tone(f * 2.0, length), 0.3), gain(tone(f * 4.02, length), 0.08)),
                     length / 3.5)
        start = seconds(step * k)
        for i, s in enumerate(bell):
            result[start + i] += s * level
    return result


def pickup():
    """A patient or cargo is picked up: a quick upward pair of bright notes."""
    return finish(chime([76, 83], 0.09, 0.35), 0.8)


def boarding():
    """A passenger steps aboard: the bus's two-note bell."""
    return finish(chime([81, 76], 0.28, 0.6), 0.75)


def button_click():
    """A short, soft interface click."""
    click = mix(decay(tone(1800.0, 0.04, "sine"), 0.006), gain(decay(highpass(noise(0.04, 31), 3000.0), 0.003), 0.5))
    return finish(click, 0.7, 0.005)


def clock_tick():
    """The level clock's tick in its last seconds: a dry wooden knock."""
    knock = mix(decay(tone(2400.0, 0.06), 0.008), gain(decay(lowpass(noise(0.06, 33), 4000.0), 0.004), 0.6))
    return finish(knock, 0.7, 0.005)


def coin():
    """A coin: a short note jumping up a fourth."""
    notes = mix(decay(tone(midi(83), 0.09, "square"), 0.05),
                [0.0] * seconds(0.07) + decay(tone(midi(88), 0.3, "square"), 0.1))
    return finish(lowpass(notes, 5000.0), 0.55)


def health_pickup():
    """Health restored: a soft rising major arpeggio."""
    return finish(chime([72, 76, 79, 84], 0.07, 0.45), 0.75)


def footstep():
    """One step on gravel: a low thud and a short crunch."""
    thud = decay(tone(110.0, 0.12, glide_to=70.0), 0.03)
    crunch = gain(decay(lowpass(highpass(noise(0.12, 41), 800.0), 5000.0), 0.02), 0.5)
    return finish(mix(thud, crunch), 0.6)


# ---- weapons ----------------------------------------------------------------------------------

def shot(duration, crack_cutoff, body_hz, tail, seed):
    crack = decay(highpass(noise(duration, seed), crack_cutoff), 0.012)
    boom = decay(tone(body_hz, duration, glide_to=body_hz * 0.4), 0.05)
    rumble = gain(decay(lowpass(noise(duration, seed + 1), 700.0), tail), 1.2)
    return mix(crack, gain(boom, 0.9), rumble)


def gunshot():
    """Pistol: a sharp crack with a short tail."""
    return finish(shot(0.35, 1500.0, 160.0, 0.06, 51), 0.9, 0.05)


def rifle_shot():
    """Rifle: a harder crack and a longer rolling tail."""
    return finish(shot(0.7, 1000.0, 120.0, 0.16, 53), 0.95, 0.1)


def explosion():
    """Grenade or tank blast: a deep thump and a long low roar falling away."""
    duration = 2.2
    count = seconds(duration)
    cutoff = [150.0 + 2500.0 * math.exp(-i / (RATE * 0.15)) for i in range(count)]
    roar = decay(lowpass(noise(duration, 61), cutoff), 0.5, attack=0.004)
    thump = decay(tone(70.0, duration, glide_to=30.0), 0.18)
    return finish(mix(gain(roar, 1.6), thump), 0.95, 0.3)


def hit_marker():
    """A hit on an enemy: a tight high tick."""
    return finish(mix(decay(tone(3200.0, 0.07, "triangle"), 0.012), gain(decay(tone(4800.0, 0.07), 0.008), 0.5)),
                  0.6, 0.005)


def grenade_throw():
    """The grenade leaves the hand: an airy whoosh that rises and fades."""
    duration = 0.45
    count = seconds(duration)
    cutoff = [600.0 + 3000.0 * (i / count) for i in range(count)]
    air = lowpass(highpass(noise(duration, 71), 400.0), cutoff)
    shape = [math.sin(math.pi * i / count) ** 2 for i in range(count)]
    return finish([s * e for s, e in zip(air, shape)], 0.6)
