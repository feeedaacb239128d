"""Things to hold: currencies, seeds, fertilizers, materials and feeds, drawn about their middle."""

from studio.palette import (BARK, BERRY, BLUE, BLUSH, BUTTER, CORAL, CREAM, GOLD, GRASS, LEAF, LILAC, MINT, ORANGE,
                            PEACH, PLUM, SAND, SKY, STONE, WATER, WHITE, WOOD, dark, light, mix)
from studio.shapes import (around, blob, box, circle, ellipse, heart, leaf, mirrored, path, place, polygon, shine,
                           sparkle, star, stroke, tube)

from .crops import RAINBOW, crop
from .faces import face
from .objes import crystal


def coin(x=0, y=0, size=1.0):
    stamp = [
        stroke("M0 20 V0", dark(GOLD, 0.3), 5),
        [leaf(0, 4, 27, turn, dark(GOLD, 0.2), 0.5, line=0) for turn in (-48, 48)],
    ]
    return place(
        [
            circle(0, 0, 50, GOLD),
            circle(0, 0, 37, BUTTER, line=3, edge=dark(GOLD, 0.2)),
            stamp,
            shine(-24, -30, 11, 4, -40),
        ],
        x,
        y,
        size,
    )


def orb():
    return [
        circle(0, 0, 50, mix(LILAC, PLUM, 0.3)),
        circle(6, 9, 36, LILAC, line=0),
        circle(10, 16, 23, light(BLUSH, 0.2), line=0),
        shine(-20, -26, 16, 8),
        sparkle(10, 10, 20),
    ]


def gem(color):
    facets = stroke("M-50 -12 H50 M-20 -12 L0 46 L20 -12 L0 -40 Z", light(color, 0.6), 3)
    return [polygon([(-30, -42), (30, -42), (54, -12), (0, 50), (-54, -12)], color), facets]


def glossy_heart(color):
    return [heart(0, 0, 52, color), shine(-27, -24, 13, 7)]


def glossy_star(color=GOLD):
    return [star(0, 0, 56, color, inner=0.58), shine(-12, -18, 9, 5)]


def drop(color, size=1.0):
    return place(
        [path("M0 -56 Q40 -8 40 16 C40 66 -40 66 -40 16 Q-40 -8 0 -56 Z", color), shine(-19, 8, 12, 6, -70)], scale=size
    )


def clover():
    return [
        tube("M0 0 Q4 40 22 54", LEAF, 5, 3),
        [place(heart(0, -25, 27, LEAF), turn=turn) for turn in (45, 135, 225, 315)],
    ]


def rainbow_brick():
    return [
        [
            stroke(f"M{-r} 26 C{-r} {26 - r * 1.45} {r} {26 - r * 1.45} {r} 26", color, 10)
            for r, color in zip((54, 45, 36, 27, 18), RAINBOW)
        ],
        mirrored(
            [circle(50, 30, 14, WHITE, line=3), circle(22, 32, 12, WHITE, line=3), circle(36, 28, 17, WHITE, line=3)]
        ),
    ]


def flask(color):
    return [
        box(-13, -60, 26, 20, WOOD, 5),
        path("M-15 -44 H15 V-22 C66 0 48 56 0 56 C-48 56 -66 0 -15 -22 Z", light(SKY, 0.5)),
        path("M-39 14 Q0 2 39 14 C40 62 -40 62 -39 14 Z", color, line=0),
        sparkle(6, 28, 13),
        shine(-22, -2, 9, 4, -50),
    ]


def card(color, emblem):
    return place(
        [box(-38, -52, 76, 104, color, 10), box(-29, -43, 58, 86, light(color, 0.7), 6, line=0), emblem], turn=10
    )


def ticket(color, emblem):
    outline = "M-58 -34 H58 V-11 Q44 0 58 11 V34 H-58 V11 Q-44 0 -58 -11 Z"
    return place([path(outline, color), box(-39, -25, 78, 50, light(color, 0.7), 6, line=0), emblem], turn=-14)


def arrows(count, color):
    return [stroke(f"M{x - 6} -12 L{x + 6} 0 L{x - 6} 12", color, 7) for x in range(-9 * (count - 1), 9 * count, 18)]


def bookmark():
    hammer = place([box(-4, -14, 8, 44, WOOD, 3, line=3), box(-17, -24, 34, 17, STONE, 4, line=3)], 0, -2, turn=20)
    return place(
        [stroke("M0 -46 Q6 -68 24 -62", CORAL, 5), path("M-30 -52 H30 V56 L0 38 L-30 56 Z", MINT), hammer], turn=-10
    )


def blueprint(color):
    plan = stroke("M-20 20 V-4 L0 -22 L20 -4 V20 Z M-5 20 V6 H5 V20", WHITE, 4)
    return [
        box(-44, -40, 88, 80, light(BLUE, 0.15), 4),
        plan,
        box(-54, -52, 108, 18, color, 9),
        box(-54, 34, 108, 18, color, 9),
    ]


def emblem(color, stars):
    shield = "M0 -52 Q24 -38 44 -40 Q52 28 0 56 Q-52 28 -44 -40 Q-24 -38 0 -52 Z"
    wings = mirrored([leaf(34, 12, 44, turn, WHITE, line=3) for turn in (85, 55, 28)]) if stars > 1 else []
    band = [circle(x, y, 7, hue, line=0) for (x, y, _), hue in zip(around(0, -2, 25, 6), RAINBOW) if color == LILAC]
    marks = [star(x, -2, 23 - 5 * stars, WHITE, line=2, edge=dark(color, 0.4)) for x in ((0,), (-13, 13))[stars - 1]]
    return [wings, path(shield, color), place(path(shield, light(color, 0.4), line=0), scale=0.76), band, marks]


def pipia(color):
    return [
        leaf(0, -34, 30, 30, LEAF, line=3),
        mirrored(ellipse(48, 12, 13, 8, WHITE, line=3)),
        blob([(-58, 48), (-40, -40), (40, -40), (58, 48)], light(color, 0.25)),
        face(0, 8),
    ]


def gift(color, ribbon=GOLD):
    return [
        box(-42, -14, 84, 66, light(color, 0.25)),
        box(-50, -30, 100, 24, color),
        box(-9, -30, 18, 82, ribbon, 2, line=3),
        mirrored(path("M0 -32 Q22 -72 36 -52 Q40 -34 0 -32 Z", ribbon, line=3)),
    ]


def lens():
    return [
        tube("M20 20 L50 50", WOOD, 13),
        circle(-10, -10, 43, GOLD),
        circle(-10, -10, 33, light(SKY), line=3),
        stroke("M-27 -10 L-14 4 L8 -24", LEAF, 8),
    ]


def sack(color, emblem):
    cloth = path("M-20 -30 L-32 -56 Q0 -46 32 -56 L20 -30 C70 6 60 56 0 56 C-60 56 -70 6 -20 -30 Z", color)
    return [cloth, box(-25, -36, 50, 11, WOOD, 5, line=3), circle(0, 17, 28, CREAM, line=0), place(emblem, 0, 17, 0.42)]


def basket():
    return [
        stroke("M-44 4 C-44 -76 44 -76 44 4", BARK, 7),
        place(crop(301), 20, -14, 0.6, 25),
        place(crop(201), -18, -6, 0.55),
        path("M-54 4 H54 L42 52 H-42 Z", WOOD),
        stroke("M-48 20 H48 M-44 36 H44", BARK, 3),
    ]


def puzzle_piece(color):
    outline = "M-42 -30 H-14 C-30 -66 26 -66 10 -30 H38 V-2 C72 -18 72 36 38 22 V50 H-42 V22 C-8 34 -8 -14 -42 -2 Z"
    return [path(outline, color), sparkle(10, 12, 16)]


def rosette(color, emblem):
    tails = mirrored(polygon([(4, 10), (30, 4), (46, 66), (28, 58), (18, 74)], dark(color, 0.1)))
    return [tails, star(0, -10, 50, color, 14, 0.86), circle(0, -10, 30, CREAM, line=3), place(emblem, 0, -10, 0.4)]


def seed_packet(color, picture):
    return [
        box(-42, -56, 84, 112, CREAM, 7),
        box(-42, -56, 84, 22, color, 7),
        stroke("M-30 -45 H30", WHITE, 3, 0.7),
        place(picture, 0, 11, 0.58),
        [place(ellipse(0, 0, 6, 9, WOOD, line=2.5), x, y, turn=turn) for x, y, turn in ((46, 48, 30), (56, 34, -20))],
    ]


def _clock():
    return [circle(0, 0, 50, WHITE, line=8, edge=dark(LEAF)), stroke("M0 -30 V0 L22 14", BARK, 10)]


FERTILIZERS = {
    1: sack(CORAL, polygon([(14, -58), (-36, 10), (-4, 10), (-14, 58), (36, -12), (4, -12)], GOLD, line=7)),
    2: sack(GRASS, _clock()),
    3: sack(PEACH, polygon([(0, -54), (46, 0), (20, 0), (20, 48), (-20, 48), (-20, 0), (-46, 0)], ORANGE, line=7)),
    4: sack(SKY, drop(WATER)),
    5: sack(BUTTER, glossy_heart(CORAL)),
    6: sack(LILAC, clover()),
}

MATERIALS = {
    1: [tube("M-44 44 L40 -42 M-4 2 L-10 -36 M-18 18 L26 24", WOOD, 11), leaf(24, -26, 34, 100, LEAF)],
    2: [
        blob([(-60, 34), (-46, -30), (20, -46), (62, 0), (44, 42)], STONE),
        stroke("M-40 6 Q0 22 44 -2", light(STONE, 0.6), 6),
        shine(-14, -20, 14, 6),
    ],
    3: place(
        [
            path("M-34 -8 Q-38 42 0 56 Q38 42 34 -8 Z", WOOD),
            tube("M0 -38 V-52", BARK, 6),
            path("M-42 -4 C-44 -54 44 -54 42 -4 Q0 6 -42 -4 Z", BARK),
            shine(-16, 20, 10, 4, 70),
        ],
        turn=18,
    ),
    4: [leaf(-32, 38, 116, 40, WATER, 0.3), stroke("M-44 52 L-8 10", WHITE, 5)],
    5: [
        box(-20, 28, 40, 18, BLUSH),
        path("M0 42 L-54 -4 Q-56 -32 -32 -32 Q-22 -54 0 -44 Q22 -54 32 -32 Q56 -32 54 -4 Z", BLUSH),
        mirrored(stroke("M0 36 V-36 M4 34 L30 -24", CORAL, 3)),
    ],
    6: [
        blob([(-46, 50), (-44, -20), (6, -66), (50, -6), (40, 50)], mix(ORANGE, GOLD, 0.5)),
        leaf(-8, 28, 44, 22, ORANGE, line=0),
        shine(-16, -20, 13, 6, -55),
    ],
    7: [crystal(-12, 44, SKY, 0.8, -34), crystal(12, 44, LILAC, 0.75, 34), crystal(0, 48, light(WATER), 1.2)],
    8: [glossy_heart(light(CORAL, 0.15)), stroke("M0 -20 L-22 2 L0 40 L22 2 Z M-48 -8 L-22 2 M48 -8 L22 2", BLUSH, 3)],
    9: [
        place(glossy_star(BUTTER), turn=14),
        face(0, 4, 0.75, "sleep"),
        sparkle(46, -44, 12, GOLD),
        sparkle(-48, 40, 9, GOLD),
    ],
}


def _morsel(feed_id):
    return {
        1: [
            place(ellipse(0, 0, 9, 12, color, line=2.5), x, y, turn=x * 4)
            for x, y, color in ((-9, 4, GOLD), (9, 4, WOOD), (0, -8, SAND))
        ],
        2: [leaf(0, 16, 42, -20, LEAF, 0.55, line=3), circle(8, 6, 8, BERRY, line=2.5)],
        3: circle(0, 0, 17, WHITE, line=3),
        4: [circle(-6, 3, 12, BERRY, line=3), circle(9, -3, 11, BLUE, line=3)],
        5: [star(0, 0, 20, GOLD, 8, 0.85, line=3), circle(0, 0, 6, ORANGE, line=0)],
        6: [
            box(-18, -10, 36, 28, SAND, 5, line=3),
            box(-19, -15, 38, 13, WHITE, 6, line=3),
            circle(0, -19, 7, BERRY, line=2.5),
        ],
    }[feed_id]


def feed_bowl(feed_id: int, morsels: int = 6):
    heap = [(0, -2), (-30, 0), (30, 0), (-16, -22), (16, -22), (0, -42)][:morsels]
    color = (WOOD, MINT, BLUE, BLUSH, PEACH, LILAC)[feed_id - 1]
    return [
        [place(_morsel(feed_id), x, y) for x, y in reversed(heap)],
        path("M-56 8 H56 Q52 50 0 50 Q-52 50 -56 8 Z", color),
        heart(0, 29, 10, WHITE, line=0),
    ]
