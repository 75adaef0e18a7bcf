"""Writes the game's sounds, assets/audio/*.wav, and their list, docs/audio.md.

    python3 content/sounds/generate.py          write every file
    python3 content/sounds/generate.py --check  exit 1 naming each file that differs from the output
"""

import array
import io
import pathlib
import sys
import wave

sys.dont_write_bytecode = True
ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

import effects  # noqa: E402
import generated  # noqa: E402
import songs  # noqa: E402
from synth import RATE  # noqa: E402

AUDIO_DIR = ROOT / "assets" / "audio"
LIST = ROOT / "docs" / "audio.md"

SOUNDS = (  # name, how it is made, loops, where the game plays it
    ("level_music", songs.level_music, True, "background music of the driving levels (`GameManager.bgMusic`)"),
    ("menu_music", songs.menu_music, True, "main menu, shop and level selection music"),
    ("commando_music", songs.commando_music, True, "commando menu and mission music"),
    ("level_complete", songs.level_complete, False, "level complete panel (`levelCompleteSound`)"),
    ("level_failed", songs.level_failed, False, "time's up and level failed panels"),
    ("clock_tick", effects.clock_tick, False, "the level clock's tick in its last seconds"),
    ("siren", effects.siren, True, "the ambulance's siren"),
    ("horn", effects.horn, False, "vehicle and traffic horn"),
    ("engine_loop", effects.engine_loop, True, "engine; the vehicle package raises its pitch with speed"),
    ("tyre_screech", effects.tyre_screech, True, "tyres slipping; the vehicle package plays it louder the harder they slip"),
    ("impact", effects.impact, False, "a vehicle hitting something hard; louder the harder the hit"),
    ("reverse_beeper", effects.reverse_beeper, True, "the trucks backing up, while in reverse"),
    ("door_open", effects.door_open, False, "bus and ambulance doors opening"),
    ("door_close", effects.door_close, False, "bus and ambulance doors closing"),
    ("pickup", effects.pickup, False, "a patient or cargo picked up"),
    ("boarding", effects.boarding, False, "a passenger boards or leaves the bus"),
    ("button_click", effects.button_click, False, "every UI button"),
    ("gunshot", effects.gunshot, False, "pistol shot"),
    ("rifle_shot", effects.rifle_shot, False, "rifle shot (player and enemies)"),
    ("explosion", effects.explosion, False, "grenade and tank explosions"),
    ("hit_marker", effects.hit_marker, False, "a shot hits an enemy"),
    ("grenade_throw", effects.grenade_throw, False, "a grenade is thrown"),
    ("health_pickup", effects.health_pickup, False, "a health box is used"),
    ("helicopter_rotor", effects.helicopter_rotor, True, "the escape helicopter's rotor"),
    ("footstep", effects.footstep, False, "soldier and passenger footsteps"),
    ("coin", effects.coin, False, "cash and coins earned or spent"),
)


def wav_bytes(samples):
    """16-bit PCM mono at the generator's rate."""
    pcm = array.array("h", (max(-32767, min(32767, int(round(s * 32767.0)))) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    out = io.BytesIO()
    with wave.open(out, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(pcm.tobytes())
    return out.getvalue()


IN_THE_WORLD = [
    "", "## Sound in the world", "",
    "An `AudioSource` with `spatialBlend` 1 is heard from where it stands by the scene's",
    "`AudioListener`: the first live one in scene order, on the main camera of every scene (the",
    "level's follow camera, the soldier's view in a mission). The source is at full volume within",
    "`minDistance` metres of the listener, then falls off as `minDistance / distance` (half as loud",
    "at twice the distance) down to `maxDistance`, past which it holds that level. It is panned to",
    "its side in the listener's view at constant power: straight ahead or behind it is the same in",
    "both ears, fully to one side it is √2 in that ear and silent in the other. `spatialBlend` 0,",
    "the default, plays the same in both ears wherever the source is (music, the interface);",
    "values between blend the two. Without a live listener every sound plays as 2D. The desktop",
    "mixer applies these gains to each ear (docs/desktop.md); headless runs compute the same",
    "(`AudioSource::stereoGain`).", "",
    "The scenes give every sound that belongs to a place in the world its reach (near, far) from",
    "`content/scenes/props.py`: `OWN_VEHICLE` for the player's vehicle (engine, tyre screech,",
    "impact, reverse beeper, doors; full volume from the follow camera behind it), `STREET` for",
    "traffic horns, pick-ups and passengers boarding, `GUNFIRE` for enemy rifles and `ROTOR` for",
    "the escape helicopter. Music, the interface, the level clock, the siren and the soldier's own",
    "sounds stay 2D.", "",
    "The vehicle package plays the driving sounds (docs/physics.md): the screech loops while a",
    "tyre slips, louder the harder it slips; the impact sounds once for a hard hit, louder the",
    "harder it is; the beeper loops on the trucks and the bus while they are in reverse.", "",
    "check-data reports an `AudioSource` with `spatialBlend N is outside 0…1`, `minDistance N is",
    "negative` (or `maxDistance`) and `minDistance N is above maxDistance M`.",
]


def listing(rendered):
    lines = ["# Audio", "",
             "Every sound the game plays is written by `content/sounds/generate.py` (Python 3, standard",
             "library only): music from small note scores (pads, bass, lead, drums), effects from",
             "oscillators, noise, envelopes and filters. All files are 16-bit PCM mono at %d Hz in" % RATE,
             "`assets/audio/`; this page is written by the same run. The CTest test `content/sounds` fails",
             "when a committed file differs from what the generator writes; `content/sounds-listening`",
             "checks the files themselves: no clipping, peaks between 0.4 and 0.97 of full scale (music at",
             "0.8, so effects stand out over it), silent ends, clean loop seams, under 8 MB in all.", "",
             "Loops end where they begin (notes ringing past the end are added to the start, noise is",
             "crossfaded), so they repeat without a click; one-shots start and end at silence.", "",
             "| file | length | loops | use |", "|---|---|---|---|"]
    for (name, _, loops, use), samples in zip(SOUNDS, rendered):
        lines.append("| `audio/%s.wav` | %.2f s | %s | %s |" % (name, len(samples) / RATE, "yes" if loops else "no", use))
    return "\n".join(lines + IN_THE_WORLD) + "\n"


def build():
    rendered = [make() for _, make, _, _ in SOUNDS]
    files = {AUDIO_DIR / (name + ".wav"): wav_bytes(samples) for (name, _, _, _), samples in zip(SOUNDS, rendered)}
    files[LIST] = listing(rendered).encode()
    return files


if __name__ == "__main__":
    sys.exit(generated.run(__doc__.splitlines()[0], build, ROOT))
