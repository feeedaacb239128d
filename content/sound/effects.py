"""The sound effects. Small deeds get a note or two, achievements a phrase."""

from synth import Track, bass, bell, flute, glide, harp, marimba, music_box, rustle

# How loud each effect is heard, in decibels of full scale (see synth.loudness): alike, but for the tap, which sounds
# under every button and so stays in the background.
LOUDNESS = -15
TAP_LOUDNESS = -25


def _phrase(voice, notes: str, step: float):
    return lambda: Track().run(voice, notes, step).echo()


def _fanfare(notes: str, chord: str, step: float):
    """A phrase that lands on a spread chord, with a glint above it."""

    def play() -> Track:
        landing = step * (len(notes.split()) - 1)
        track = Track().run(bell, notes, step).run(harp, chord, 0.035, landing, 0.6)
        return track.run(music_box, "G6 C7 E7", 0.09, landing + 0.25, 0.15).echo()

    return play


def click() -> Track:
    return Track().lay(glide(620, 900, 0.07)).lay(rustle(0.015, 0.3), level=0.15)


def shutter() -> Track:
    return Track().lay(rustle(0.04, 0.3)).lay(glide(900, 500, 0.03), level=0.4).lay(rustle(0.08, 0.2), 0.09)


def seed() -> Track:
    return Track().lay(rustle(0.12, 0.15), level=0.5).run(marimba, "G4 C5", 0.09)


def water() -> Track:
    track = Track().lay(rustle(0.8, 0.4, attack=0.15, decay=2.5), level=0.16)
    for at, hertz in ((0.03, 640), (0.15, 860), (0.24, 720), (0.37, 1010), (0.5, 800), (0.62, 1150)):
        track.lay(glide(hertz, hertz * 1.8, 0.08), at, 0.8 - at / 2)
    return track


def fertilizer() -> Track:
    track = Track().run(music_box, "E6 G6 D6 A6", 0.08, 0.15, 0.6)
    for at in (0, 0.13, 0.26):
        track.lay(rustle(0.1, 0.5, attack=0.02), at, 0.6)
    return track


def grow() -> Track:
    return Track().lay(glide(260, 780, 0.28, 1.5), level=0.5).run(harp, "C5 E5 G5 C6", 0.07)


def harvest() -> Track:
    return Track().lay(glide(300, 950, 0.08)).run(music_box, "G5 C6+E6", 0.08, 0.07, 0.6)


def build_up() -> Track:
    return Track().run(marimba, "C4 C4 G4", 0.13).run(bell, "C5+G5 E5+C6", 0.14, 0.42, 0.55).echo()


def card_in() -> Track:
    return Track().lay(rustle(0.22, 0.35, attack=0.12, decay=1.5), level=0.4).run(marimba, "D5", 0, 0.18)


def _attack(notes: str):
    def play() -> Track:
        track = Track().lay(rustle(0.12, 0.4, attack=0.08, decay=1), level=0.35)
        return track.lay(glide(240, 80, 0.16), 0.1, 0.6).run(marimba, notes, 0.06, 0.1, 0.7)

    return play


def drum_roll() -> Track:
    track = Track()
    beats = 40
    for beat in range(beats):
        level = (0.3 + 0.7 * beat / beats) * (1 if beat % 2 else 0.8)
        track.lay(rustle(0.09, 0.25), beat * 0.05, level).lay(glide(210, 170, 0.07), beat * 0.05, level / 2)
    return track


def battle_start() -> Track:
    return Track().run(flute, "A4 A4 D5+F#5+A5", 0.16).lay(glide(150, 60, 0.25), 0.32, 1.4).echo()


def lose() -> Track:
    return Track().run(flute, "E5 D5 C5 . B4 . A4", 0.2).run(bass, "F3 E3 A2", 0.6, level=0.6).echo()


LOUDNESS_OF = {"SE/Common/ButtonClick": TAP_LOUDNESS, "SE/Garden/TakeScreenShot": TAP_LOUDNESS}

CLIPS = {
    "SE/Common/ButtonClick": click,
    "SE/UI/PicturebookComplete": _fanfare("E5 G5 C6 . A5 C6 F6 . D6 B5 G6 . E6", "C4 G4 C5 E5 G5", 0.11),
    "SE/Garden/Seed": seed,
    "SE/Garden/Water": water,
    "SE/Garden/Fertilizer": fertilizer,
    "SE/Garden/GrowUp": grow,
    "SE/Garden/Harvest": harvest,
    "SE/Garden/TakeScreenShot": shutter,
    "SE/Garden/ExpUp": _phrase(marimba, "C5 D5 E5 G5 A5", 0.05),
    "SE/Garden/LevelUp": _phrase(bell, "C5 E5 G5 C6+E5", 0.09),
    "SE/Garden/RankUp": _fanfare("G4 C5 E5 G5 . E5 C6", "C4 E4 G4", 0.09),
    "SE/Garden/GradeUp": _fanfare("F5 A5 C6 . G5 B5 D6 . . E6", "C4 G4 C5 E5", 0.13),
    "SE/Garden/BuildUp": build_up,
    "SE/Garden/TaskClear": _fanfare("G5 A5 B5 C6", "C4 G4 E5", 0.11),
    "SE/Garden/AreaClear": _fanfare("C5 E5 G5 . A5 . F5 A5 C6 . B5 . D6 . C6", "C3 G3 C4 E4 G4 C5", 0.14),
    "SE/Garden/LoveHouseExpUp": _phrase(harp, "F5 A5 C6", 0.07),
    "SE/Garden/LoveHouseLevelUp": _phrase(harp, "F4 A4 C5 E5 F5 A5 C6 E6 . F5+A5+F6", 0.07),
    "SE/Garden/GachaSE1": _phrase(music_box, "C5 G5 D6 E6 . G5+C6", 0.08),
    "SE/Garden/GachaSE2": _fanfare("Ab4 C5 Eb5 Ab5 Bb4 D5 F5 Bb5 D6 . E6", "C4 G4 C5 E5 G5 C6", 0.075),
    "SE/Battle/BattleStartSE": battle_start,
    "SE/Battle/BattleFinishSE": _phrase(bell, "A5 A5 . D5+D6", 0.11),
    "SE/Battle/BattleDrumRollSE": drum_roll,
    "SE/Battle/MyCardInSE": card_in,
    "SE/Battle/MyCardAttackSE": _attack("D5 A5"),
    "SE/Battle/EnemyCardAttackSE": _attack("F4 D4"),
    "SE/Battle/WinSE": _fanfare("G4 C5 E5 G5 . E5 G5 . C6", "C3 C4 E4 G4 C5", 0.12),
    "SE/Battle/LoseSE": lose,
}
