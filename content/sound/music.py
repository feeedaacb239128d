"""The music. Each piece is a tune in eighth notes over one chord a bar, and loops without a seam."""

from synth import Track, bass, bell, flute, glide, harp, marimba, music_box, pitch, rustle

# Ten decibels under the effects, so that at the default volumes (effects 0.6, music 1) it stays 5.6 dB beneath them.
LOUDNESS = -25
LOUDNESS_OF: dict[str, float] = {}  # No piece stands apart.


def _chord(name: str) -> list[int]:
    """Root, third, fifth and octave of a chord such as "F" or "Dm", around middle C."""
    root = pitch("F3") + (pitch(name.removesuffix("m") + "3") - pitch("F3")) % 12
    return [root, root + (3 if name.endswith("m") else 4), root + 7, root + 12]


def _piece(tempo: int, lead, tune: str, chords: str, backing, figure: str, low: str, drums: str = "") -> Track:
    """`figure` and `low` give the chord's tone for each eighth of a bar; `drums` a tom (o) or a shaker (x)."""
    eighth = 30 / tempo
    bar = eighth * len(figure)
    assert [len(notes.split()) for notes in tune.split("|")] == [len(figure)] * len(chords.split())
    kit = {"o": (glide(150, 60, 0.16), 0.45), "x": (rustle(0.06, 0.5), 0.07)}

    track = Track(loop_seconds=bar * len(chords.split())).run(lead, tune, eighth)
    for number, name in enumerate(chords.split()):
        tones = _chord(name)
        for step in range(len(figure)):
            at = number * bar + step * eighth
            if figure[step] != ".":
                track.lay(backing(tones[int(figure[step])]), at, 0.34)
            if low[step] != ".":
                track.lay(bass(tones[int(low[step])] - 12), at, 0.5)
            if drums and drums[step] in kit:
                sound, level = kit[drums[step]]
                track.lay(sound, at, level)
    return track.echo(1.5 * eighth, 0.16)


def garden() -> Track:
    """A slow waltz on a music box."""
    tune = """
        A5 . . G5 F5 . | E5 . G5 . C5 . | D5 . F5 . A5 G5 | E5 . . . . . |
        D5 . . F5 Bb5 . | A5 . F5 . C5 . | D5 . G5 . Bb5 A5 | G5 . . . . . |
        A5 . . Bb5 C6 . | G5 . E5 . G5 . | F5 . A5 . D6 . | C6 . . . A5 . |
        Bb5 . . A5 G5 F5 | G5 . . . E5 . | F5 . . . . . | . . . . C5 D5 |
        F5 . . . D5 . | G5 . . . E5 . | A5 . C6 . E5 . | F5 . . . . . |
        Bb5 . A5 . G5 . | A5 . F5 . C5 . | D5 . F5 . G5 . | E5 . . . G5 ."""
    chords = "F C Dm Am Bb F Gm C  F C Dm Am Bb C F F  Bb C Am Dm Gm F Bb C"
    return _piece(96, music_box, tune, chords, harp, "0.2.13", "0.....")


def task() -> Track:
    """Busy hands."""
    tune = """
        G4 . B4 D5 . B4 D5 . | E5 . G5 . E5 D5 C5 . | B4 . D5 G5 . D5 B4 . | A4 . D5 . F#5 . . . |
        G5 . E5 B4 . E5 G5 . | E5 . C5 . E5 G5 A5 . | F#5 . A5 . F#5 E5 D5 . | G5 . . . . . D5 ."""
    return _piece(112, marimba, tune, "G C G D Em C D G", harp, ".1.2.1.2", "0...2...", "..x...x.")


def gacha() -> Track:
    """Something is about to be unwrapped."""
    tune = """
        E5 . G5 . C6 . B5 . | A5 . . F#5 D5 . . . | E5 . G5 . B5 . G5 . | A5 . . . C6 . . . |
        C6 . A5 . F5 . A5 . | B5 . G5 . D6 . . . | C6 . Ab5 . Eb6 . C6 . | D6 . . . Bb5 . F5 ."""
    return _piece(120, bell, tune, "C D Em Am F G Ab Bb", harp, "01230123", "0.....0.", "....x...")


def battle() -> Track:
    """A friendly contest at the village fair."""
    tune = """
        D5 . F#5 . A5 . F#5 A5 | B5 . . G5 D5 . G5 . | A5 . F#5 . D5 E5 F#5 . | E5 . . . A4 . C#5 . |
        D5 . F#5 . B5 . A5 . | G5 . B5 . D6 . B5 . | A5 . G5 . E5 . C#5 . | D5 . . . . . . . |
        B4 . D5 . G5 . . . | C#5 . E5 . A5 . . . | A5 . F#5 . C#5 . F#5 . | D5 . F#5 . B5 . . . |
        G5 . E5 . B4 . E5 . | D5 . G5 . B5 . G5 . | A5 . . . E5 . G5 . | E5 . . . C#5 . A4 ."""
    chords = "D G D A Bm G A D  G A F#m Bm Em G A A"
    return _piece(138, flute, tune, chords, marimba, ".1.2.1.3", "0.2.0.2.", "o.x.o.xx")


def boss() -> Track:
    """The same fair, with the champion across the fence."""
    tune = """
        A4 . A4 C5 E5 . A5 . | A5 . . F5 C5 . F5 . | G5 . G5 D5 B4 . D5 . | E5 . . . G#5 . . . |
        A5 . E5 A5 C6 . A5 . | F5 . A5 . D6 . A5 . | C6 . A5 . F5 . A5 . | G#5 . B5 . E5 . . ."""
    return _piece(150, flute, tune, "Am F G E Am Dm F E", marimba, "02120212", "0..0..0.", "o.xo.xox")


CLIPS = {
    "BGM/BGM": garden,
    "BGM/TaskBGM": task,
    "BGM/GachaBGM": gacha,
    "BGM/BattleBGM_Normal": battle,
    "BGM/BattleBGM_Boss": boss,
}
