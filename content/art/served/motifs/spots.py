"""The places in a garden that open a feature when tapped, drawn about their foot."""

from studio.palette import (BARK, BERRY, BLUE, BLUSH, BUTTER, CORAL, CREAM, GOLD, LEAF, LILAC, MINT, PLUM, SKY, TEAL,
                            WATER, WHITE, WOOD, dark, light)
from studio.shapes import box, circle, heart, mirrored, path, place, shadow, sparkle, stroke, tube

from .buildings import pennant
from .creatures import rabbit, referee_bird
from .crops import crop, crown
from .furnishings import post
from .goods import FERTILIZERS, basket, coin, flask, gift, pipia, rosette
from .objes import crystal
from .plants import tuft


def _counter(half, color=WOOD):
    planks = stroke(f"M{8 - half} -50 H{half - 8} M{8 - half} -24 H{half - 8}", dark(color, 0.12), 3)
    return [
        shadow(0, 2, half + 30, 18),
        box(-half, -78, 2 * half, 80, light(color, 0.3), 6),
        planks,
        box(-half - 10, -90, 2 * half + 20, 18, color),
    ]


def _board(color, picture):
    return [
        post(110),
        box(-66, -206, 132, 116, color, 16),
        box(-54, -194, 108, 92, CREAM, 10, line=0),
        place(picture, 0, -148, 0.68),
        tuft(0, 8, 0.8),
    ]


def _dress(color):
    return [
        stroke("M0 -62 V-46", BARK),
        path(
            "M-14 -48 L-34 -34 L-26 -18 L-16 -22 L-36 44 Q0 56 36 44 L16 -22 L26 -18 L34 -34 L14 -48 Q0 -38 -14 -48 Z",
            color,
        ),
        stroke("M-16 -10 H16", WHITE, 6),
    ]


def trophy():
    return [
        mirrored(tube("M30 -36 C66 -40 56 2 22 4", GOLD, 6, 3)),
        box(-7, 10, 14, 30, GOLD, 2),
        box(-28, 36, 56, 18, WOOD),
        path("M-36 -50 H36 Q38 20 0 20 Q-38 20 -36 -50 Z", GOLD),
        sparkle(0, -18, 17),
    ]


def shop():
    stripes = [
        path(
            f"M{x * 0.8} -286 H{(x + 48) * 0.8} L{x + 48} -216 C{x + 48} -186 {x} -186 {x} -216 Z",
            (CORAL, WHITE)[index % 2],
            line=3,
        )
        for index, x in enumerate(range(-168, 168, 48))
    ]
    wares = [place(FERTILIZERS[2], -84, -122, 0.62), place(basket(), 84, -122, 0.66)]
    return [
        mirrored(box(116, -220, 14, 140, WOOD, 4)),
        place(rabbit.whole(), 0, -50, 0.8),
        _counter(130),
        wares,
        stripes,
        coin(0, -38, 0.55),
    ]


def item_box():
    return [
        place(crop(301), 36, -104, 0.7, 20),
        place(crop(101), -34, -104, 0.7, -12),
        place(crop(201), 2, -96, 0.55),
        _counter(70),
        box(-22, -56, 44, 30, CREAM, 6, line=3),
    ]


def material_lab():
    return [
        place(flask(LILAC), -52, -138, 0.9),
        place(flask(LEAF), 14, -122, 0.6),
        crystal(70, -88, WATER, 0.85, 8),
        _counter(100, TEAL),
        [circle(x, y, r, light(LILAC), line=2) for x, y, r in ((-44, -212, 8), (-62, -234, 11))],
        sparkle(0, -36, 22, BUTTER, line=2),
    ]


def battle_gate():
    banner = path("M-104 -236 Q0 -256 104 -236 V-168 Q0 -188 -104 -168 Z", BLUE)
    return [
        mirrored([post(250, 108), pennant(108, -248, BERRY)]),
        banner,
        place(trophy(), 0, -212, 0.72),
        place(referee_bird.whole(), 0, 0, 0.8),
    ]


def clothes_rack():
    return [
        shadow(0, 2, 112, 14),
        tube("M-88 0 V-176 H88 V0", WOOD, 9),
        place(_dress(BLUSH), -38, -112),
        place(_dress(SKY), 38, -112),
    ]


def scales():
    pan = [stroke("M44 -92 L74 -166 L104 -92", BARK, 3), path("M38 -92 H110 Q74 -56 38 -92 Z", GOLD)]
    return [
        post(176, color=GOLD),
        box(-40, -18, 80, 20, WOOD),
        place(pipia(LEAF), -74, -112, 0.45),
        crystal(74, -90, LILAC, 0.55),
        mirrored(pan),
        tube("M-76 -168 H76", GOLD, 7, 3),
        circle(0, -178, 12, CORAL),
    ]


def stage():
    curtain = mirrored(path("M96 -200 H8 Q24 -124 78 -96 L70 -30 H96 Z", PLUM))
    return [
        shadow(0, 2, 126, 16),
        box(-92, -200, 184, 176, light(LILAC, 0.5)),
        place(_dress(GOLD), 0, -86, 0.95),
        curtain,
        box(-106, -216, 212, 30, LILAC, 12),
        crown(0, -214, 1.2),
        box(-110, -32, 220, 34, WOOD),
    ]


def festival_table():
    return [
        place(crop(501), -42, -128, 0.85),
        place(crop(601), 48, -128, 0.7, 15),
        _counter(92, GOLD),
        place(rosette(CORAL, crop(101)), 0, -44, 0.55),
    ]


def chest(color):
    return [
        shadow(0, 2, 92, 14),
        box(-70, -64, 140, 66, color),
        path("M-72 -62 C-76 -134 76 -134 72 -62 Z", light(color, 0.25)),
        mirrored(box(36, -108, 15, 110, GOLD, 4, line=3)),
        heart(0, -58, 18, GOLD),
        sparkle(-82, -118, 15, BUTTER, line=2),
        sparkle(84, -96, 11, BUTTER, line=2),
    ]


def _shaking_phone():
    return [
        place([box(-26, -46, 52, 92, WHITE, 10), heart(0, 0, 16, CORAL, line=0)], turn=14),
        mirrored(stroke("M46 -20 Q56 0 46 20 M60 -30 Q74 0 60 30", CORAL, 5)),
    ]


def _hand_bell():
    return [circle(0, 40, 10, dark(GOLD)), path("M-46 36 Q-30 20 -30 -10 C-30 -58 30 -58 30 -10 Q30 20 46 36 Z", GOLD)]


def letter():
    return [box(-48, -32, 96, 64, WHITE), stroke("M-44 -28 L0 6 L44 -28", WOOD, 3), heart(0, 6, 14, CORAL, line=0)]


def bridge():
    deck = [
        path("M-190 0 Q0 -70 190 0 V-130 Q0 -200 -190 -130 Z", light(WOOD, 0.3)),
        [stroke(f"M{x} {-37 + x * x / 1030:.0f} V{-163 + x * x / 1030:.0f}", WOOD, 3) for x in range(-152, 153, 38)],
    ]
    rail = [
        [box(x - 8, -88 + x * x / 1030, 16, 60, WOOD, 5) for x in (-176, -60, 60, 176)],
        tube("M-180 -52 Q0 -118 180 -52", WOOD, 10),
    ]
    return [deck, place(rail, 0, -128), rail]


SPOTS = {
    "GardenShopProperty": shop(),
    "GardenItemBoxProperty": item_box(),
    "GardenMaterialLabProperty": material_lab(),
    "GardenBattleProperty": battle_gate(),
    "GardenExchangeAvatarProperty": clothes_rack(),
    "GardenExchangeObjeProperty": scales(),
    "GardenOshamasProperty": stage(),
    "GardenCollectionEventProperty": festival_table(),
    "GardenLuskenCollaborationProperty": _board(LILAC, gift(PLUM)),
    "GardenGPSChallengeProperty": _board(BLUSH, _shaking_phone()),
    "GardenAnimalPushNotificationSettingsProperty": _board(MINT, _hand_bell()),
}
