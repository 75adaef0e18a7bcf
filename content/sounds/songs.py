"""The game's music: three loops and two jingles, each a short score."""

from music import Song
from synth import fade, normalise

FOUR_ON_FLOOR = {"kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x.",
                 "open": "..............x."}


def level_music():
    """Driving: bright and steady, A minor to C major, 124 bpm, 16 bars."""
    song = Song(124, 16)
    progression = "Am F C G"
    song.chords(progression, 4, 0.05, "x.......x.......")
    song.bass_line(progression, 2, "R.R.5.R.R.R.O.5.", 0.32)
    song.drums(FOUR_ON_FLOOR, 0.45)
    song.melody("A4/2 C5/2 E5/4 D5/2 C5/2 A4/4 F4/2 A4/2 C5/4 D5/4 C5/4 "
                "E5/2 G5/2 E5/4 D5/2 C5/2 D5/4 B4/4 G4/4 B4/4 D5/4 "
                "A4/2 C5/2 E5/2 A5/2 G5/4 E5/4 F5/4 E5/2 D5/2 C5/4 A4/4 "
                "G4/2 C5/2 E5/4 G5/4 E5/4 D5/4 B4/4 G4/8", 0.16)
    return song.render()


def menu_music():
    """Menus: relaxed bell arpeggios over soft drums, C major, 96 bpm, 12 bars."""
    song = Song(96, 12)
    progression = "C Am F G"
    song.chords(progression, 4, 0.045)
    song.bass_line(progression, 2, "R.......R...5...", 0.3)
    song.drums({"kick": "x.......x.......", "snare": "....x.......x...", "hat": "..x...x...x...x."}, 0.3)
    song.melody("E5/2 G5/2 C6/2 G5/2 E5/2 G5/2 C6/4 E5/2 A5/2 C6/2 A5/2 E5/2 A5/2 C6/4 "
                "F5/2 A5/2 C6/2 A5/2 F5/2 A5/2 C6/4 D5/2 G5/2 B5/2 G5/2 D5/2 G5/2 B5/4", 0.2, instrument="bell")
    return song.render()


def commando_music():
    """Missions: driving sixteenth bass and a square lead, D minor, 132 bpm, 16 bars."""
    song = Song(132, 16)
    progression = "Dm Dm Bb C"
    song.chords(progression, 3, 0.04, "x.......x.......")
    song.bass_line(progression, 2, "R.RR.RR.R.RR.R5.", 0.3)
    song.drums({"kick": "x..x..x.x..x..x.", "snare": "....x.......x..x", "hat": "xxxxxxxxxxxxxxxx"}, 0.42)
    song.melody("D5/3 F5/3 A5/2 G5/4 F5/4 D5/3 F5/3 A5/2 C6/4 A5/4 "
                "Bb5/4 A5/4 G5/4 F5/4 E5/4 G5/4 A5/8", 0.12, shape="square")
    return song.render()


def jingle(bpm, progression, melody, tail):
    song = Song(bpm, len(progression.split()), loop=False, tail=tail)
    song.chords(progression, 4, 0.08)
    song.bass_line(progression, 2, "R...............", 0.3)
    song.melody(melody, 0.3)
    return fade(normalise(song.buffer, 0.85), 0.002, 0.2)


def level_complete():
    """Rising fanfare ending on a held major chord."""
    return jingle(160, "C C", "C5/2 E5/2 G5/2 C6/2 -/2 G5/2 C6/6 -/14", 0.15)


def level_failed():
    """Falling phrase that ends low and unresolved."""
    return jingle(120, "Cm Ab", "G4/4 F#4/4 F4/4 E4/4 Eb4/8 -/8", 0.15)
