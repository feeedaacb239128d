"""The VIP levels' medals, from 0 to 10: a medal whose metal warms with the level, a crown from level 1, and the
level's number."""

from served.motifs import crops
from studio.framing import icon
from studio.palette import BARK, BERRY, BLUE, GOLD, LILAC, MINT, ORANGE, PLUM, SLATE, TEAL, WHITE, dark, light, mix
from studio.shapes import circle, place, shine, sparkle, star, stroke

_METALS = (
    light(SLATE, 0.4),
    mix(ORANGE, BARK, 0.4),
    mix(ORANGE, BARK, 0.2),
    light(SLATE, 0.55),
    light(SLATE, 0.3),
    GOLD,
    dark(GOLD, 0.15),
    MINT,
    TEAL,
    BLUE,
    LILAC,
)
_RIBBONS = (SLATE, BERRY, BERRY, BLUE, BLUE, PLUM, PLUM, TEAL, TEAL, PLUM, BERRY)

# Strokes of each digit in a box 0..24 wide and 0..40 high.
_DIGITS = {
    "0": "M12 2 C1 2 1 38 12 38 C23 38 23 2 12 2 Z",
    "1": "M6 9 L13 3 L13 38 M6 38 L20 38",
    "2": "M3 10 C4 0 22 0 21 11 C20 20 3 28 3 38 L22 38",
    "3": "M3 6 C10 -1 23 2 20 12 C18 18 12 19 9 19 C14 19 22 21 21 30 C20 40 6 40 2 34",
    "4": "M16 38 L16 2 L2 27 L23 27",
    "5": "M21 2 L5 2 L4 17 C9 14 22 14 22 26 C22 39 7 40 2 34",
    "6": "M19 3 C9 2 3 12 3 25 C3 34 7 38 12 38 C18 38 22 34 22 27 C22 20 17 16 12 16 C7 16 4 19 3 23",
    "7": "M2 2 L22 2 L10 38",
    "8": "M12 19 C4 19 3 11 4 8 C6 1 18 1 20 8 C21 11 20 19 12 19 C3 19 2 27 3 31 C5 39 19 39 21 31 C22 27 21 19 12 19 Z",
    "9": "M21 17 C20 21 17 24 12 24 C7 24 3 20 3 13 C3 6 7 2 12 2 C18 2 22 7 22 15 C22 28 16 38 6 37",
}


def _number(text, x, y, height):
    scale = height / 40
    width = 24 * scale
    gap = 6 * scale
    total = len(text) * width + (len(text) - 1) * gap
    left = x - total / 2
    shapes = []
    for index, digit in enumerate(text):
        at = left + index * (width + gap)
        for color, line in ((dark(_RIBBONS[0], 0.5), 13), (WHITE, 7)):
            shapes.append(place(stroke(_DIGITS[digit], color, line / scale), at, y - height / 2, scale))
    return shapes


def _medal(level):
    metal = _METALS[level]
    ribbon = _RIBBONS[level]
    shapes = [
        star(0, 20, 88, ribbon, 10, 0.8, line=4),
        circle(0, 20, 70, metal, line=5),
        circle(0, 20, 56, light(metal, 0.25), line=0),
        shine(-24, -8, 18, 10),
    ]
    if level >= 1:
        shapes.append(crops.crown(0, -52, 1.8 + 0.05 * level))
    shapes += _number(str(level), 0, 22, 56)
    if level >= 5:
        shapes += [sparkle(62, -30, 12), sparkle(-66, 58, 9)]
    return shapes


def draw() -> None:
    for level in range(len(_METALS)):
        icon(f"IconImage/Vip/vip_{level}", _medal(level))
