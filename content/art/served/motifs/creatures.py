"""Animals and pets, drawn about their feet in three parts that can move: tail, body and head."""

from typing import NamedTuple

from studio.palette import (BARK, BLUSH, BUTTER, CORAL, CREAM, GOLD, INK, LEAF, ORANGE, PEACH, SAND, SLATE, STONE,
                            WATER, WHITE, WOOD, dark, light, mix)
from studio.shapes import blossom, circle, cloud, ellipse, leaf, mirrored, path, place, shadow, star, stroke, tube

from .faces import face

NECK = -56


class Creature(NamedTuple):
    tail: list
    body: list
    head: list
    has_beak: bool = False

    def head_with(self, mood: str):
        beak = path("M-9 -76 Q0 -86 9 -76 Q0 -64 -9 -76 Z", ORANGE, line=2.5)
        nose = ellipse(0, -78, 4, 3, INK, line=0)
        return [self.head, face(0, -83, 1.1, mood, mouth=not self.has_beak), beak if self.has_beak else nose]

    def whole(self, mood: str = "smile"):
        return [shadow(0, 0, 50, 11), self.tail, self.body, self.head_with(mood)]


def _beast(fur, ears, tail, marks=(), over=(), belly=CREAM):
    paws = mirrored([ellipse(19, -5, 14, 8, fur, line=3), stroke("M24 -40 Q12 -36 15 -26", dark(fur, 0.5), 3)])
    body = [ellipse(0, -32, 34, 31, fur), ellipse(0, -27, 19, 20, belly, line=0), paws]
    return Creature(tail, body, [ears, ellipse(0, -87, 46, 38, fur), marks, over])


def _bird(feathers, breast, marks=(), crest=()):
    feet = mirrored(ellipse(15, -3, 11, 5, ORANGE, line=2.5))
    wings = mirrored(place(ellipse(0, 0, 11, 22, dark(feathers, 0.1), line=3), 37, -40, turn=-22))
    body = [feet, ellipse(0, -39, 39, 35, feathers), ellipse(0, -33, 25, 24, breast, line=0), wings]
    tail = [leaf(24, -22, 42, turn, dark(feathers, 0.1), line=3) for turn in (62, 88)]
    return Creature(tail, body, [crest, ellipse(0, -86, 40, 35, feathers), marks], has_beak=True)


def _pointed_ears(fur, lining=BLUSH):
    return mirrored(
        [
            path("M12 -118 Q28 -140 41 -142 Q48 -122 42 -100 Z", fur),
            path("M25 -118 L37 -131 L38 -112 Z", lining, line=0),
        ]
    )


def _round_ears(fur):
    return mirrored([circle(33, -117, 14, fur), circle(33, -118, 7, BLUSH, line=0)])


def _side_ears(fur, turn):
    return mirrored(place([ellipse(0, -18, 12, 23, fur), ellipse(0, -18, 5, 13, BLUSH, line=0)], 36, -104, turn=turn))


def _muzzle():
    return path("M-43 -82 Q-18 -92 0 -78 Q18 -92 43 -82 Q38 -51 0 -51 Q-38 -51 -43 -82 Z", CREAM, line=0)


def _brush(fur, tip):
    return [
        path("M22 -12 Q88 -6 80 -86 Q34 -72 22 -12 Z", fur),
        path("M80 -84 Q60 -77 50 -63 Q64 -52 79 -54 Z", tip, line=0),
    ]


def _quiff(color):
    return [leaf(0, -116, 22, turn, color, line=3) for turn in (-25, 20)]


_RUSSET, _TAUPE, _CAT = mix(ORANGE, BARK, 0.4), mix(WOOD, SLATE, 0.35), light(SLATE, 0.5)
_PUFF = circle(36, -18, 12, WHITE, line=3)

rabbit = _beast(
    WHITE,
    mirrored(place([ellipse(0, -32, 14, 38, WHITE), ellipse(0, -32, 6, 25, BLUSH, line=0)], 17, -110, turn=10)),
    _PUFF,
)
sparrow = _bird(WOOD, CREAM, mirrored(ellipse(22, -74, 15, 13, CREAM, line=0)))
duck = _bird(WHITE, CREAM, crest=_quiff(WHITE))
squirrel = _beast(
    _RUSSET,
    _pointed_ears(_RUSSET, SAND),
    [
        path("M20 -10 C92 0 106 -100 66 -104 C34 -104 44 -60 20 -10 Z", _RUSSET),
        stroke("M58 -30 C88 -56 80 -90 64 -80", SAND, 6),
    ],
    _muzzle(),
)
hedgehog = _beast(light(SAND), [star(0, -88, 64, BARK, 14, 0.8), _round_ears(SAND)], star(0, -42, 52, BARK, 12, 0.78))
raccoon_dog = _beast(
    _TAUPE,
    _round_ears(dark(_TAUPE, 0.4)),
    _brush(_TAUPE, dark(_TAUPE, 0.6)),
    [mirrored(ellipse(21, -81, 17, 13, dark(_TAUPE, 0.35), line=0)), ellipse(0, -70, 13, 12, CREAM, line=0)],
    leaf(-8, -120, 32, 50, LEAF, line=3),
)
owl = _bird(mix(BARK, STONE, 0.4), SAND, mirrored(circle(16, -84, 19, CREAM, line=0)), _pointed_ears(BARK, SAND))
fox = _beast(ORANGE, _pointed_ears(ORANGE, CREAM), _brush(ORANGE, CREAM), _muzzle())
fawn = _beast(
    WHITE,
    [mirrored(tube("M15 -120 Q18 -148 32 -162 M20 -142 L8 -156", GOLD, 6, 3)), _side_ears(WHITE, 62)],
    _PUFF,
    [circle(x, y, 3.5, PEACH, line=0) for x, y in ((-10, -108), (0, -101), (10, -108))],
    blossom(-30, -116, 12, BLUSH, GOLD),
)
puppy = _beast(
    SAND,
    [],
    tube("M28 -20 Q56 -26 54 -52", WOOD, 10),
    ellipse(0, -69, 18, 14, WHITE, line=0),
    mirrored(place(ellipse(0, 20, 14, 27, WOOD), 36, -118, turn=-24)),
)
kitten = _beast(
    _CAT,
    _pointed_ears(_CAT),
    tube("M28 -14 C70 -12 44 -52 64 -62", _CAT, 9),
    stroke("M0 -121 V-107 M-12 -119 V-109 M12 -119 V-109", SLATE, 4),
    mirrored(stroke("M38 -78 L55 -82 M38 -71 L54 -68", INK, 2)),
)
chick = _bird(BUTTER, light(BUTTER, 0.5), crest=_quiff(GOLD))
lamb = _beast(
    light(PEACH, 0.55),
    _side_ears(light(PEACH, 0.55), 105),
    cloud([(-24, -36, 22), (24, -36, 22), (-28, -18, 16), (32, -18, 17)], WHITE),
    over=cloud([(-26, -116, 15), (-9, -122, 17), (10, -122, 17), (27, -115, 15)], WHITE, 3),
    belly=WHITE,
)
bluebird = _bird(WATER, CREAM, crest=_quiff(WATER))
lovebird = _bird(BLUSH, WHITE, crest=_quiff(CORAL))
referee_bird = _bird(GOLD, CREAM, crest=_quiff(CORAL))

ANIMALS = dict(enumerate((rabbit, sparrow, duck, squirrel, hedgehog, raccoon_dog, owl, fox, fawn), 1))
PETS = dict(enumerate((puppy, kitten, chick, lamb), 1))
