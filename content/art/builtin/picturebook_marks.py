"""The picturebook's marks: the rarity tag of an entry, the quality that a stage asks for and the level of a sheet's bonus."""

from studio import gallery
from studio.palette import *
from studio.shapes import around, box, circle, path, place, shine, star, stroke

# Letters and figures drawn as strokes in a cell 48 wide and 64 high.
_GLYPHS = {
    "N": "M7 62 V3 L41 61 V2",
    "R": "M7 62 V3 H26 C44 3 44 33 26 33 H7 M24 33 L42 62",
    "S": "M41 11 C35 0 8 0 8 17 C8 33 41 28 41 46 C41 65 10 65 5 53",
    "U": "M7 2 V43 C7 67 41 67 41 43 V2",
    "C": "M42 12 C32 -2 5 2 5 32 C5 62 32 66 42 52",
    "B": "M7 62 V3 H25 C42 3 42 31 25 31 H7 M25 31 C46 31 46 62 25 62 H7",
    "A": "M3 62 L24 3 L45 62 M11 42 H37",
    "-": "M10 33 H38",
    "1": "M13 14 L28 3 V62 M13 62 H42",
    "2": "M6 15 C10 -3 43 0 41 18 C39 35 8 44 5 62 H44",
    "3": "M7 9 C17 -2 42 1 40 17 C38 30 26 31 19 31 C42 31 46 48 38 57 C30 66 10 65 5 56",
    "4": "M33 62 V3 L5 44 H45",
    "5": "M40 3 H12 L8 30 C22 22 44 25 42 45 C40 65 12 66 5 54",
}


def _word(text: str, x: float, y: float, height: float, color: str, width: float):
    """The text centred on (x, y), `height` high, outlined so that it stands on any colour."""
    scale = height / 64
    advance = 44 * scale
    left = x - advance * len(text) / 2 - 2 * scale
    shapes = []
    for outline, line in ((dark(color, 0.55), width + 6), (WHITE, width)):
        for index, letter in enumerate(text):
            shapes.append(place(stroke(_GLYPHS[letter], outline, line / scale), left + index * advance, y - height / 2, scale))
    return shapes


# From a plain green tag up to a golden one; a rarity that no entry has gets a grey tag with a dash.
_RARITIES = (("-", STONE), ("N", LEAF), ("R", WATER), ("SR", PLUM), ("UR", GOLD))
_QUALITIES = (("C", STONE), ("B", LEAF), ("A", WATER), ("S", GOLD), ("SS", CORAL))
BONUS_LEVELS = 5
# An entry has at most five stages: a seal of five petals, one filled for each stage claimed.
STAGES = 5


def _rarity_tag(letters: str, color: str, locked: bool):
    face = mix(color, STONE, 0.65) if locked else color
    shapes = [box(3, 3, 114, 50, face, 25, edge=dark(face)), shine(26, 15, 12, 5)]
    if not locked and letters == "UR":
        shapes += [star(14, 12, 9, WHITE), star(106, 44, 7, WHITE)]
    return shapes + _word(letters, 60, 28, 34, face, 7)


def _quality_mark(letters: str, color: str):
    return [circle(28, 28, 25, color, edge=dark(color)), shine(18, 16, 7, 4), *_word(letters, 28, 29, 26 if len(letters) == 1 else 20, color, 6)]


def _bonus_level(level: int):
    ribbon = [path("M30 60 L18 108 L34 98 L42 114 L52 66 Z", CORAL, edge=dark(CORAL)),
              path("M66 60 L78 108 L62 98 L54 114 L44 66 Z", CORAL, edge=dark(CORAL))]
    petals = [circle(48 + 34 * dx, 46 + 34 * dy, 13, BUTTER, edge=dark(GOLD))
              for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    return [*ribbon, *petals, circle(48, 46, 34, GOLD, edge=dark(GOLD)), shine(34, 30, 9, 5),
            *_word(str(level), 48, 47, 36, GOLD, 7)]


def _completed_seal(claimed: int):
    petals = [circle(x, y, 9, CORAL if index < claimed else CREAM, edge=dark(CORAL if index < claimed else SAND))
              for index, (x, y, _) in enumerate(around(28, 28, 16, STAGES))]
    ground = GOLD if claimed == STAGES else WHITE
    return [circle(28, 28, 26, ground, edge=dark(SAND)), *petals, circle(28, 28, 6, BUTTER, edge=dark(GOLD))]


def draw() -> None:
    for claimed in range(STAGES + 1):
        gallery.picture(f"Icon/picturebook_completed_{claimed}", 56, 56, _completed_seal(claimed))
    for rarity, (letters, color) in enumerate(_RARITIES):
        gallery.picture(f"Icon/picturebook_rarity_{rarity}", 120, 56, _rarity_tag(letters, color, False))
        if rarity >= 1:
            gallery.picture(f"Icon/picturebook_rarity_locked_{rarity}", 120, 56, _rarity_tag(letters, color, True))
    for quality, (letters, color) in enumerate(_QUALITIES):
        gallery.picture(f"Icon/picturebook_quality_{quality}", 56, 56, _quality_mark(letters, color))
    for level in range(1, BONUS_LEVELS + 1):
        gallery.picture(f"Icon/picturebook_bonus_level_{level}", 96, 120, _bonus_level(level))
