"""Every crop, drawn about its middle, and the plants that bear them, drawn about their foot."""

from studio.palette import (BARK, BERRY, BLUE, BLUSH, BUTTER, CORAL, CREAM, GOLD, GRASS, LEAF, LILAC, MINT, NIGHT,
                            ORANGE, PINE, PLUM, SAND, SKY, SOIL, TEAL, WHITE, WOOD, dark, light, mix)
from studio.shapes import box, circle, ellipse, leaf, mirrored, path, place, polygon, shine, sparkle, stroke, tube

from .faces import face

RAINBOW = (CORAL, ORANGE, GOLD, LEAF, BLUE, LILAC)


def crown(x, y, size=1.0):
    points = [(-22, 0), (-27, -27), (-12, -15), (0, -33), (12, -15), (27, -27), (22, 0)]
    return place([polygon(points, GOLD, line=3), circle(0, -9, 4, CORAL, line=0)], x, y, size)


def _calyx(y, length):
    sepals = [leaf(0, y, length, turn, LEAF, 0.3, line=3) for turn in (-95, 95, -140, 140)]
    return [sepals, tube(f"M0 {y} Q0 {y - 12} 7 {y - 17}", LEAF, 5, 3)]


def _turnip(color):
    tops = [leaf(0, -18, 52, turn, LEAF, 0.42) for turn in (-36, 36, 0)]
    bulb = path("M0 56 C-6 40 -44 40 -44 8 C-44 -34 44 -34 44 8 C44 40 6 40 0 56 Z", color)
    return [tops, bulb, shine(-22, -6, 10, 5)]


def _tomato(color):
    return [
        path("M0 -30 C60 -52 72 46 0 46 C-72 46 -60 -52 0 -30 Z", color),
        shine(-28, -8, 10, 5, -55),
        _calyx(-32, 30),
    ]


def _carrot(color):
    tops = [leaf(0, -26, 44, turn, LEAF, 0.3) for turn in (-34, 34, 0)]
    root = path("M-30 -14 C-32 -40 32 -40 30 -14 Q24 36 6 62 Q0 68 -6 62 Q-24 36 -30 -14 Z", color)
    return [tops, root, stroke("M-20 28 H-8 M12 42 H3", dark(color), 3), shine(-16, -19, 7, 4)]


def _mushroom(color):
    stem = path("M-20 -6 Q-34 52 0 52 Q34 52 20 -6 Z", CREAM)
    cap = path("M-54 0 C-58 -70 58 -70 54 0 Q0 18 -54 0 Z", color)
    spots = [circle(x, y, r, light(color, 0.85), line=0) for x, y, r in ((-30, -16, 9), (0, -35, 8), (28, -14, 10))]
    return [stem, cap, shine(-22, -30, 14, 6) if color == WOOD else spots]


def _pumpkin(color):
    stalk = [tube("M0 -28 Q0 -44 10 -50", BARK, 9), leaf(-2, -34, 34, -66, LEAF, line=3)]
    ribs = [mirrored(ellipse(28, 8, 30, 38, dark(color, 0.08))), ellipse(0, 8, 31, 42, color, edge=dark(color, 0.4))]
    return [stalk, ribs, shine(-12, -16, 9, 4)]


def _grapes(color):
    spots = [(0, 44), (-15, 22), (15, 22), (-29, -2), (29, -2), (-17, -24), (17, -24), (0, -2)]
    colors = RAINBOW * 2 if color is None else [color, light(color, 0.15)] * 4
    berries = [[circle(x, y, 17, fill, line=3), shine(x - 6, y - 7, 5, 3)] for (x, y), fill in zip(spots, colors)]
    return [tube("M0 -30 Q-2 -50 -12 -56", BARK, 6, 3), leaf(0, -38, 44, 68, LEAF, 0.5), berries]


def _strawberry(color):
    berry = path("M0 -32 C30 -42 50 -26 44 2 Q32 46 0 56 Q-32 46 -44 2 C-50 -26 -30 -42 0 -32 Z", color)
    pip = CORAL if color == WHITE else BUTTER
    pips = [mirrored(ellipse(x, y, 2.2, 3.6, pip, line=0)) for x, y in ((32, -8), (14, -8), (21, 28), (7, 39))]
    return [berry, pips, _calyx(-34, 32)]


def _peas(color):
    pod = path("M-62 -14 Q0 -52 62 -14 Q50 40 0 40 Q-50 40 -62 -14 Z", dark(color, 0.12))
    fill = WHITE if color == BLUSH else light(color, 0.4)
    peas = [[circle(x, y, 19, fill, line=3), face(x, y, 0.45)] for x, y in ((-31, -8), (31, -8), (0, -6))]
    lip = path("M-62 -14 Q0 38 62 -14 Q50 40 0 40 Q-50 40 -62 -14 Z", color)
    return place([tube("M-60 -14 Q-72 -24 -64 -38", LEAF, 4, 3), pod, peas, lip], turn=-18)


def _melon(color):
    stripes = mirrored(stroke("M5 -38 Q28 6 6 49 M18 -35 Q58 6 20 46", dark(PINE, 0.15), 7))
    net = mirrored(stroke("M-40 -12 L20 46 M-24 -32 L38 30 M2 -39 L44 4 M-42 16 L-8 49", light(color, 0.65), 2.5))
    stalk = tube("M0 -40 V-54 M-16 -56 H16", LEAF, 5, 3)
    return [stalk, circle(0, 6, 48, color), stripes if color == LEAF else net, shine(-22, -18, 10, 5)]


# Per family: its drawing, where its face goes (y, size), and the colours of its crops in order.
FAMILIES = {
    1: (_turnip, (10, 0.9), (WHITE, BLUSH, GOLD)),
    2: (_tomato, (12, 1), (BERRY, GOLD, mix(NIGHT, BLUE, 0.6))),
    3: (_carrot, (-2, 0.75), (ORANGE, mix(PLUM, LILAC, 0.5), SKY)),
    4: (_mushroom, (27, 0.62), (WOOD, BERRY, TEAL)),
    5: (_pumpkin, (12, 0.85), (ORANGE, mix(PINE, LEAF, 0.4), BLUSH)),
    6: (_grapes, (-2, 0.45), (PLUM, GRASS, None)),
    7: (_strawberry, (10, 0.9), (BERRY, WHITE, light(CORAL, 0.2))),
    8: (_peas, None, (LEAF, LILAC, BLUSH)),
    9: (_melon, (10, 1), (mix(GRASS, MINT, 0.4), LEAF, GOLD)),
}
_ROOTS, _MUSHROOM, _CLIMBERS = (1, 3), 4, (2, 6, 8)
_CROWNED = (503, 703)


def crop(crop_id: int):
    """The rarer crops of a family smile, and the rarest sparkle."""
    family, rank = divmod(crop_id, 100)
    drawing, face_place, colors = FAMILIES[family]
    shapes = [drawing(colors[rank - 1])]
    if rank > 1 and face_place:
        shapes.append(face(0, *face_place, "joy" if rank == 3 else "smile"))
    if rank == 3:
        shapes += [sparkle(x, y, r, BUTTER, line=2) for x, y, r in ((-48, -40, 14), (50, 38, 12), (52, -30, 9))]
    return [shapes, crop_id in _CROWNED and crown(0, -32)]


def _mound():
    return path("M-40 6 Q-30 -16 0 -16 Q30 -16 40 6 Q0 16 -40 6 Z", light(SOIL, 0.12), line=0)


def _young_leaf(family):
    return mix(LEAF, (GRASS, PINE, MINT)[family % 3], 0.4)


def seedling(family: int):
    if family == _MUSHROOM:
        return [_mound(), place(_mushroom(SAND), 0, -22, 0.36)]
    leaves = [leaf(0, -26, 32, turn, light(_young_leaf(family), 0.2), 0.5, line=3) for turn in (-58, 58)]
    return [_mound(), tube("M0 -6 V-28", LEAF, 4, 2.5), leaves]


def young_plant(family: int):
    green = _young_leaf(family)
    if family == _MUSHROOM:
        return [_mound(), place(_mushroom(SAND), -12, -34, 0.56), place(_mushroom(SAND), 22, -18, 0.38, 14)]
    if family in _CLIMBERS:
        leaves = [
            leaf(0, y, 42, turn, green, 0.45, line=3) for y, turn in ((-18, -70), (-34, 66), (-56, -56), (-72, 46))
        ]
        return [_mound(), box(-5, -122, 10, 118, WOOD, 4, line=3), tube("M0 -6 Q14 -40 0 -76", green, 4, 2.5), leaves]
    width = 0.28 if family in _ROOTS else 0.55
    return [_mound(), [leaf(0, -6, 62, turn, green, width, line=3) for turn in (-62, 62, -26, 26, 0)]]


def ripe_plant(crop_id: int):
    family, fruit = crop_id // 100, crop(crop_id)
    if family in _ROOTS:
        return [place(fruit, 0, -44, 0.92), place(_mound(), 0, 4, 1.1)]
    if family == _MUSHROOM:
        return [_mound(), place(fruit, 0, -48, 0.92)]
    if family in _CLIMBERS:
        return [
            place(young_plant(family), scale=1.15),
            place(fruit, -22, -88, 0.52, -8),
            place(fruit, 16, -42, 0.68, 8),
        ]
    return [place(young_plant(family), 0, -8, 1.25), place(fruit, 0, -34, 0.8)]
