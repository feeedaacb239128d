"""Greenery, drawn about its foot."""

from studio.palette import (BARK, BERRY, BLUSH, BUTTER, CORAL, CREAM, GOLD, GRASS, LEAF, LILAC, PINE, SAND, STONE,
                            WHITE, WOOD, dark, light, mix)
from studio.shapes import blob, blossom, box, circle, cloud, ellipse, leaf, path, place, shadow, shine, stroke, tube

WEED = mix(PINE, GOLD, 0.3)
MEADOW = mix(LEAF, GRASS, 0.45)


def tuft(x=0, y=0, size=1.0, color=MEADOW):
    blades = "M-20 0 Q-22 -20 -34 -32 Q-14 -28 -9 -14 Q-8 -36 2 -50 Q10 -32 9 -14 Q16 -28 34 -34 Q22 -18 20 0"
    return place(path(blades, color, line=3, edge=dark(color, 0.3)), x, y, size)


def flower(x=0, y=0, color=CORAL, size=1.0):
    stem = [
        tube("M0 0 Q4 -24 0 -48", LEAF, 4, 2),
        leaf(1, -4, 28, 55, LEAF, line=3),
        leaf(1, -4, 24, -55, LEAF, line=3),
    ]
    return place([stem, blossom(0, -56, 21, color, CREAM if color == GOLD else GOLD)], x, y, size)


def tulip(x=0, y=0, color=CORAL, size=1.0):
    cup = "M-16 -78 L-7 -69 L0 -81 L7 -69 L16 -78 Q22 -46 0 -46 Q-22 -46 -16 -78 Z"
    leaves = [leaf(0, 0, 40, turn, LEAF, 0.3, line=3) for turn in (-30, 30)]
    return place([tube("M0 0 V-48", LEAF, 4, 2), leaves, path(cup, color, line=3)], x, y, size)


def posy(color, x=0, y=0, size=1.0):
    return place(
        [flower(-30, -4, light(color, 0.5), 0.8), flower(30, -6, WHITE, 0.75), flower(0, 4, color)], x, y, size
    )


def foliage(puffs, color):
    """A leafy mass, lit from the upper left."""
    lit = [(x - r * 0.1, y - r * 0.16, r * 0.8) for x, y, r in puffs]
    marks = [
        stroke(
            f"M{x - 16} {y - r * 0.3:.0f} Q{x - 4} {y - r * 0.3 - 14:.0f} {x + 10} {y - r * 0.3 - 4:.0f}",
            light(color, 0.45),
            5,
        )
        for x, y, r in puffs[::2]
    ]
    return [cloud(puffs, dark(color, 0.1), edge=dark(color, 0.55)), cloud(lit, color, line=0), marks]


def bush(color=LEAF, bloom=None):
    puffs = [(-52, -36, 38), (0, -62, 52), (54, -38, 40), (0, -32, 36)]
    blooms = [blossom(x, y, 14, bloom, BUTTER) for x, y in ((-52, -42), (-10, -84), (14, -38), (56, -52)) if bloom]
    return [shadow(0, 0, 98, 16), foliage(puffs, color), blooms]


def trunk():
    wood = "M-34 0 Q-16 -30 -18 -110 L-58 -180 L-34 -186 L0 -140 L30 -190 L54 -180 L20 -110 Q18 -30 36 0 Q0 12 -34 0 Z"
    return [shadow(0, 2, 120, 24), path(wood, mix(BARK, WOOD, 0.4)), stroke("M-2 -28 V-62 M8 -78 V-98", BARK)]


def tree(color=LEAF):
    crown = [(-92, -200, 62), (92, -202, 62), (-62, -284, 70), (58, -288, 72), (0, -326, 62), (0, -216, 78)]
    return [trunk(), foliage(crown, color)]


def fir(color=PINE):
    def tier(y, half, height):
        skirt = (
            f"M0 {y - height} Q{half * 0.4} {y - height * 0.4} {half} {y} Q{half * 0.66} {y + 26} {half / 3} {y + 8} "
            f"Q0 {y + 34} {-half / 3} {y + 8} Q{-half * 0.66} {y + 26} {-half} {y} "
            f"Q{-half * 0.4} {y - height * 0.4} 0 {y - height} Z"
        )
        return path(skirt, light(color, -y / 1100))

    return [
        shadow(0, 2, 96, 20),
        box(-16, -70, 32, 74, BARK),
        tier(-76, 120, 170),
        tier(-166, 96, 150),
        tier(-250, 69, 130),
    ]


def rock(x=0, y=0, size=1.0, color=STONE):
    return place(
        [blob([(-52, 6), (-46, -40), (0, -62), (46, -34), (52, 6)], color), shine(-14, -36, 14, 6)], x, y, size
    )


def toadstool(x=0, y=0, size=1.0, color=BERRY):
    cap = path("M-30 -26 C-30 -66 30 -66 30 -26 Q0 -18 -30 -26 Z", color, line=3)
    spots = [circle(sx, sy, 5, WHITE, line=0) for sx, sy in ((-14, -36), (4, -46), (16, -33))]
    return place([box(-9, -28, 18, 28, CREAM, line=3), cap, spots], x, y, size)


def reeds(x=0, y=0):
    stalks = [
        [tube(f"M{dx / 2} 0 L{dx} {-h}", LEAF, 3, 2), box(dx - 7, -h - 26, 14, 38, BARK, 7, line=3)]
        for dx, h in ((-22, 66), (2, 92), (24, 58))
    ]
    return place([stalks, tuft(0, 2)], x, y)


def stump(x=0, y=0):
    wood = path("M-46 0 Q-34 -14 -34 -52 H34 Q34 -14 46 0 Q0 16 -46 0 Z", BARK)
    return place([wood, ellipse(0, -52, 34, 14, SAND), ellipse(0, -52, 16, 6, SAND, line=2)], x, y)


def thicket(kind: int):
    """An overgrown corner, in one of three looks."""
    brambles = foliage([(-70, -50, 46), (-14, -84, 56), (54, -56, 48), (0, -40, 40)], WEED)
    runners = stroke("M-30 -128 C-44 -176 4 -184 2 -158 M74 -88 C104 -132 136 -104 116 -90", dark(WEED, 0.35), 5)
    berries = [
        circle(x, y, 7, mix(BERRY, LILAC, 0.5), line=2) for x, y in ((-66, -60), (-54, -50), (20, -96), (58, -60))
    ]
    planks = [
        place(box(-13, -130, 26, 130, mix(WOOD, STONE, 0.6), 4), x, 0, turn=turn) for x, turn in ((48, 24), (92, -12))
    ]
    clutter = [[stump(72, 6), toadstool(22, 14, 0.7)], [planks, rock(-60, 12, 0.7)], [rock(66, 10), rock(10, 16, 0.5)]][
        kind % 3
    ]
    grass = [tuft(x, y, size, mix(WEED, SAND, 0.3)) for x, y, size in ((-116, 2, 1.3), (-28, 16, 0.9), (124, 8, 1.1))]
    return [shadow(0, 4, 146, 24), runners, brambles, berries, clutter, grass]


def building_site():
    earth = blob(
        [(-170, -40), (-90, -110), (100, -112), (172, -44), (110, 26), (-110, 26)], mix(WOOD, SAND, 0.45), line=0
    )
    pegs = [(-96, -74), (96, -74), (112, -4), (-112, -4)]
    twine = stroke("M-96 -102 Q0 -90 96 -102 L112 -32 Q0 -18 -112 -32 Z", CREAM, 4)
    flag = path("M-96 -116 L-58 -106 L-96 -94 Z", BLUSH, line=3)
    spade = place(
        [tube("M0 -30 V-104 M-12 -106 H12", WOOD, 7, 3), path("M-17 -36 H17 V-8 Q0 12 -17 -8 Z", STONE)],
        24,
        -44,
        turn=12,
    )
    return [
        earth,
        twine,
        flag,
        [box(x - 6, y - 42, 12, 44, WOOD, 4, line=3) for x, y in pegs],
        spade,
        rock(-40, -40, 0.3),
    ]
