"""What tasks add to a garden besides buildings, drawn about its foot. Each takes the colour of its decoration."""

from studio.palette import (BARK, BUTTER, CREAM, GOLD, LEAF, ORANGE, PINE, SAND, SKY, SLATE, SOIL, STONE, WATER, WHITE,
                            WOOD, dark, light, mix)
from studio.shapes import (around, blob, blossom, box, circle, ellipse, heart, leaf, mirrored, path, place, polygon,
                           shadow, shine, sparkle, star, stroke, tube)

from .buildings import door, pennant
from .creatures import bluebird
from .faces import face
from .plants import flower, foliage, posy, reeds, rock, tree, tuft, tulip

_IRON = mix(SLATE, PINE, 0.4)
_STRAW = light(GOLD, 0.25)


def post(height, x=0, color=WOOD):
    return [shadow(x, 2, 40, 10), box(x - 9, -height, 18, height + 2, color, 5)]


def wheel(x, y, radius):
    spokes = [stroke(f"M{x} {y} L{px:.0f} {py:.0f}", BARK) for px, py, _ in around(x, y, radius - 4, 8)]
    return [circle(x, y, radius, WOOD), circle(x, y, radius - 10, CREAM, line=3), spokes, circle(x, y, 7, GOLD, line=3)]


def flower_bed(color):
    kerb = [ellipse(x, -46 + (y + 46) * 0.36, 22, 15, light(STONE, 0.5), line=3) for x, y, _ in around(0, -46, 134, 18)]
    back = [tulip(x, -58, color, 1.1) for x in (-84, -28, 28, 84)]
    front = [
        flower(x, -18 - abs(x) / 7, fill) for x, fill in zip((-108, -54, 0, 54, 108), (WHITE, light(color, 0.45)) * 3)
    ]
    return [shadow(0, -30, 164, 52), ellipse(0, -46, 134, 48, SOIL, line=0), kerb, back, front]


def heart_bed(color):
    spots = [
        (-62, -128),
        (62, -128),
        (-104, -102),
        (104, -102),
        (-24, -104),
        (24, -104),
        (-64, -86),
        (64, -86),
        (0, -72),
        (-86, -60),
        (86, -60),
        (-42, -48),
        (42, -48),
        (0, -24),
    ]
    outline = (
        "M0 6 C-70 -10 -150 -50 -146 -104 C-140 -170 -30 -176 0 -126 C30 -176 140 -170 146 -104 C150 -50 70 -10 0 6 Z"
    )
    blooms = [blossom(x, y, 23, light(color, index % 3 * 0.3), BUTTER) for index, (x, y) in enumerate(spots)]
    return [place(path(outline, light(STONE, 0.5)), 0, 14, 1.06), path(outline, PINE), blooms]


def fence(color):
    pickets = [
        path(f"M{x - 16} 0 V-104 L{x} -126 L{x + 16} -104 V0 Z", light(color, 0.75 if x % 100 else 0.35))
        for x in range(-150, 151, 50)
    ]
    return [
        shadow(0, 2, 186, 14),
        box(-176, -92, 352, 16, CREAM, 4),
        box(-176, -44, 352, 16, CREAM, 4),
        pickets,
        posy(color, -112, 14, 0.8),
        tulip(84, 14, color),
        tulip(122, 12, WHITE, 0.85),
        tuft(-8, 10, 0.8),
    ]


def mailbox(color):
    letter = place([box(-24, -16, 48, 32, WHITE, 3, line=3), heart(0, 0, 8, color, line=0)], 0, -140, turn=-8)
    return [
        post(120),
        pennant(50, -176, GOLD),
        path("M-54 -112 V-170 C-54 -232 54 -232 54 -170 V-112 Z", color),
        box(-34, -168, 68, 14, dark(color, 0.6), 6, line=0),
        letter,
        shine(-26, -194, 14, 5),
        posy(color, 0, 12, 0.7),
    ]


def cart(color):
    load = [
        [tulip(x, -112, fill) for x, fill in ((-84, color), (-30, WHITE), (26, color), (82, BUTTER))],
        [flower(x, -86, fill) for x, fill in ((-58, BUTTER), (0, light(color)), (56, WHITE))],
    ]
    tray = [
        path("M-122 -120 H122 L108 -44 H-108 Z", light(color, 0.5)),
        stroke("M-114 -94 H114 M-110 -68 H110", color, 3),
    ]
    return [shadow(0, 2, 146, 18), tube("M110 -92 L166 -122 M84 -46 V-2", WOOD, 9), load, tray, wheel(-46, -42, 44)]


def lamp(color):
    lantern = [
        circle(0, -262, 62, BUTTER, line=0, opacity=0.45),
        path("M-34 -294 H34 L24 -228 H-24 Z", BUTTER),
        ellipse(0, -256, 9, 15, WHITE, line=0),
        path("M-46 -292 Q0 -346 46 -292 Z", color),
        circle(0, -324, 8, GOLD, line=3),
    ]
    basket = [
        stroke("M0 -196 H54 V-166", _IRON, 5),
        path("M28 -146 H80 Q54 -102 28 -146 Z", WOOD),
        [blossom(x, -154, 15, color, BUTTER) for x in (38, 68)],
    ]
    return [basket, post(230, color=_IRON), box(-22, -34, 44, 36, _IRON), lantern, tuft(-34, 8, 0.7)]


def signpost(color):
    def arm(fill):
        return [
            polygon([(-56, -22), (56, -22), (82, 0), (56, 22), (-56, 22)], fill),
            stroke("M-6 0 H46", WHITE, 6),
            heart(-30, 0, 12, WHITE, line=0),
        ]

    return [
        post(216),
        place(arm(color), 8, -176, turn=-6),
        place(arm(WOOD), -8, -116, turn=-4, flip=True),
        posy(color, 0, 12, 0.7),
    ]


def bench(color):
    slats = [box(-116, y, 232, 24, light(color, 0.25), 10) for y in (-150, -118)]
    seat = path("M-114 -82 H114 L128 -50 V-38 H-128 V-50 Z", light(color, 0.5))
    return [
        shadow(0, 0, 146, 18),
        mirrored(box(84, -156, 14, 158, _IRON, 6)),
        slats,
        heart(0, -124, 20, WHITE, line=3),
        seat,
        mirrored(tube("M108 -104 Q136 -100 122 -56", _IRON, 6, 3)),
        tuft(-128, 8, 0.7),
    ]


def arch(color):
    vine = [(-104, -40), (-108, -110), (-104, -180), (-80, -244), (-30, -280)]
    vine += [(-x, y) for x, y in vine]
    shoots = [leaf(x, y + 34, 40, turn, PINE, line=3) for x, y in vine if y > -240 for turn in (-70, 70)]
    roses = [
        blossom(x + (-8, 8)[index % 2], y - 4, 21, light(color, index % 3 * 0.25), BUTTER)
        for index, (x, y) in enumerate(vine)
    ]
    return [
        mirrored(shadow(104, 2, 52, 12)),
        tube("M-104 -4 V-170 C-104 -316 104 -316 104 -170 V-4", WHITE, 20),
        foliage([(x, y, 28) for x, y in vine], LEAF),
        shoots,
        roses,
        stroke("M0 -254 V-226", BARK, 3),
        heart(0, -210, 20, color),
    ]


_BOUGHS = ((-104, -196), (-58, -292), (-24, -214), (16, -330), (52, -250), (104, -190), (96, -296))


def fruit_tree(color):
    fruit = [
        [circle(x, y, 18, color, line=3), shine(x - 6, y - 7, 5, 3), leaf(x, y - 16, 18, 50, PINE, line=2)]
        for x, y in _BOUGHS
    ]
    basket = [[circle(x, -38, 15, color, line=3) for x in (72, 100)], path("M48 -34 H124 L114 8 H58 Z", WOOD)]
    return [tree(), fruit, basket]


def blossom_tree(color):
    petals = [
        ellipse(x, y, 8, 5, light(color, 0.4), line=0) for x, y in ((-96, -90), (80, -60), (-70, 6), (104, 8), (56, 14))
    ]
    return [tree(light(color, 0.45)), [blossom(x, y, 16, WHITE, color, line=2) for x, y in _BOUGHS], petals]


def beehive(color):
    coils = [box(-half, y, 2 * half, 34, _STRAW, 17) for half, y in ((30, -182), (52, -158), (64, -130), (66, -100))]
    bee = [
        mirrored(ellipse(6, -12, 6, 9, WHITE, line=2)),
        ellipse(0, 0, 14, 10, GOLD, line=2.5),
        stroke("M-3 -8 V8 M5 -7 V7", BARK, 3.5),
    ]
    stool = [mirrored(box(40, -62, 14, 64, WOOD, 4)), box(-80, -72, 160, 18, color)]
    return [
        shadow(0, 2, 100, 16),
        stool,
        coils,
        door(0, -70, BARK, 0.4),
        place(bee, -88, -168),
        place(bee, 84, -132, flip=True),
        posy(color, -86, 12, 0.7),
    ]


def swing(color):
    frame = [mirrored(tube("M146 0 L112 -246 L84 -22", WOOD, 12)), box(-136, -260, 272, 22, WOOD)]
    seat = [mirrored(stroke("M48 -240 V-76", BARK, 5)), box(-68, -82, 136, 22, color)]
    return [
        shadow(0, 0, 164, 18),
        frame,
        seat,
        [[leaf(x, -252, 34, 70, LEAF, line=3), blossom(x, -254, 17, color, BUTTER)] for x in (-104, -48, 48, 104)],
    ]


def pond(color):
    shore = [(-230, -80), (-140, -190), (30, -160), (190, -180), (236, -60), (110, 24), (-130, 20)]
    water = blob([(x * 0.87, -78 + (y + 78) * 0.8) for x, y in shore], light(WATER, 0.2), edge=dark(WATER, 0.2))
    pads = [
        [ellipse(x, y, 34, 16, LEAF, line=3), blossom(x, y - 10, 17, light(color, 0.3), BUTTER)]
        for x, y in ((-96, -92), (24, -40), (104, -104))
    ]
    return [
        blob(shore, SAND, line=0),
        water,
        stroke("M-40 -112 H10 M-110 -46 H-56 M96 -56 H136", WHITE, 5, 0.7),
        pads,
        reeds(-168, -120),
        rock(170, -12, 0.7),
        rock(128, 6, 0.42),
    ]


def tea_table(color):
    stools = mirrored([box(104, -48, 14, 50, WHITE, 4), ellipse(111, -54, 34, 14, color)])
    table = [
        tube("M0 -80 V-6 M-28 0 H28", WHITE, 9),
        path("M-74 -98 V-70 Q0 -44 74 -70 V-98 Z", light(color, 0.6)),
        ellipse(0, -98, 74, 20, WHITE),
    ]
    cups = mirrored(path("M26 -116 H54 Q52 -94 40 -94 Q28 -94 26 -116 Z", color, line=3))
    shade = [
        path("M-144 -228 Q0 -390 144 -228 Q96 -206 48 -224 Q0 -202 -48 -224 Q-96 -206 -144 -228 Z", color),
        path("M0 -309 Q-38 -280 -48 -224 Q0 -202 48 -224 Q38 -280 0 -309 Z", WHITE),
    ]
    return [shadow(0, 0, 160, 20), stools, table, tube("M0 -100 V-318", WOOD, 6, 3), cups, shade]


def birdbath(color):
    stone = light(color, 0.6)
    return [
        shadow(0, 2, 72, 14),
        path("M-44 0 Q-12 -30 -16 -100 H16 Q12 -30 44 0 Q0 12 -44 0 Z", stone),
        path("M-86 -124 Q0 -44 86 -124 Z", stone),
        ellipse(0, -124, 86, 22, stone),
        ellipse(0, -124, 68, 13, WATER, line=0),
        place(bluebird.whole(), 46, -124, 0.55),
        posy(color, -50, 12, 0.6),
    ]


def scarecrow(color):
    arms = [mirrored(star(102, -152, 22, _STRAW, 7, line=3)), box(-94, -170, 188, 36, color, 12)]
    shirt = [
        path("M-36 -170 H36 L48 -72 L24 -82 L0 -68 L-24 -82 L-48 -72 Z", color),
        box(6, -122, 22, 22, CREAM, 3, line=2),
    ]
    hat = [
        path("M-36 -244 C-36 -300 36 -300 36 -244 Z", _STRAW),
        ellipse(0, -242, 72, 13, _STRAW),
        blossom(28, -258, 14, color, WHITE),
    ]
    return [post(100), arms, shirt, circle(0, -206, 42, light(SAND)), face(0, -204, 1.1), hat, tuft(0, 8)]


def haystack(color):
    straws = stroke(
        "M-60 -40 L-54 -70 M-20 -20 V-50 M36 -34 L32 -64 M70 -20 L64 -46 M-22 -130 L-16 -152 M20 -126 L16 -150",
        dark(GOLD, 0.15),
    )
    bow = [
        stroke("M-84 -104 Q0 -74 84 -104", color, 13),
        mirrored(path("M0 -90 L34 -112 V-68 Z", color, line=3)),
        circle(0, -90, 9, color, line=3),
    ]
    return [
        shadow(0, 2, 140, 20),
        path("M-112 0 C-110 -250 110 -250 112 0 Q0 18 -112 0 Z", _STRAW),
        straws,
        bow,
        flower(-118, 12, color),
        tuft(112, 10),
    ]


def campfire(color):
    flame = "M0 0 C-62 0 -50 -60 -26 -84 Q-22 -64 -12 -62 Q-18 -104 8 -130 C10 -90 50 -78 46 -36 Q42 0 0 0 Z"
    cushions = mirrored([ellipse(122, -14, 38, 20, color), circle(122, -18, 4, WHITE, line=0)])
    return [
        ellipse(0, -18, 104, 38, BUTTER, line=0, opacity=0.5),
        cushions,
        mirrored(tube("M-48 -8 L44 -34", BARK, 16)),
        place([path(flame, ORANGE), place(path(flame, BUTTER, line=0), 0, -4, 0.55)], 0, -26),
        [rock(x, 12 - abs(x) / 5, 0.38) for x in (-60, -20, 20, 60)],
    ]


def telescope(color):
    barrel = [
        box(-104, -13, 50, 26, GOLD, 5),
        box(-64, -22, 134, 44, color),
        box(58, -29, 30, 58, GOLD),
        star(0, 0, 14, WHITE, line=0),
    ]
    return [
        shadow(0, 2, 90, 16),
        tube("M-62 0 L0 -140 L62 0 M0 -140 V6", WOOD, 9),
        place(barrel, 0, -166, turn=-30),
        circle(0, -138, 12, GOLD),
        sparkle(118, -264, 18, BUTTER, line=2),
    ]


def garland(color):
    def lantern(x, fill):
        y = -140 - x * x / 390
        return [
            circle(x, y, 36, BUTTER, line=0, opacity=0.4),
            box(x - 9, y - 30, 18, 58, BARK, 3, line=0),
            ellipse(x, y, 22, 24, fill, line=3),
            shine(x - 7, y - 7, 8, 4, -60),
        ]

    lanterns = [lantern(x, fill) for x, fill in zip((-108, -54, 0, 54, 108), (color, CREAM) * 3)]
    return [
        stroke("M-150 -226 Q0 -112 150 -226", BARK),
        mirrored([post(240, 150), posy(color, 150, 12, 0.6)]),
        lanterns,
    ]


def birdhouse(color):
    hut = [
        path("M-46 -140 V-212 L0 -256 L46 -212 V-140 Z", CREAM),
        tube("M-62 -204 L0 -264 L62 -204", color, 16),
        heart(0, -192, 18, BARK),
        box(-62, -148, 124, 14, WOOD),
    ]
    return [post(140), hut, leaf(4, -60, 34, 55, LEAF), leaf(-4, -88, 32, -55, LEAF), posy(color, 0, 12, 0.7)]


def fountain(color):
    stone = light(color, 0.65)
    basin = [
        path("M-150 -62 V-24 Q0 46 150 -24 V-62 Z", stone),
        ellipse(0, -62, 150, 46, light(stone)),
        ellipse(0, -62, 126, 33, light(WATER, 0.2), line=3),
    ]
    bowl = [box(-15, -160, 30, 100, stone), path("M-70 -168 Q0 -102 70 -168 Z", stone), ellipse(0, -168, 70, 16, SKY)]
    jets = mirrored(
        [
            stroke("M0 -172 C0 -280 84 -270 98 -74", light(SKY), 10),
            stroke("M0 -172 C4 -240 44 -232 50 -172", WHITE, 6),
            ellipse(98, -70, 18, 6, WHITE, line=0),
        ]
    )
    return [
        shadow(0, -6, 172, 30),
        basin,
        bowl,
        jets,
        heart(0, -256, 22, color),
        [heart(x, 0 - abs(x) / 7 - 2, 9, color, line=0) for x in (-80, 0, 80)],
    ]


def bell(color):
    chime = [
        circle(0, -144, 11, dark(GOLD)),
        path("M-48 -148 Q-32 -164 -32 -196 C-32 -242 32 -242 32 -196 Q32 -164 48 -148 Z", GOLD),
        shine(-14, -204, 12, 4, -70),
    ]
    bow = [mirrored(path("M0 -242 Q52 -286 48 -240 Q44 -216 0 -242 Z", color)), circle(0, -242, 10, color)]
    return [
        mirrored(shadow(88, 2, 48, 12)),
        tube("M-88 -4 V-190 Q-88 -262 0 -300 Q88 -262 88 -190 V-4", WHITE, 18),
        stroke("M0 -288 V-230", BARK),
        chime,
        bow,
        mirrored(posy(color, 88, 14, 0.75)),
    ]


def topiary(color):
    blooms = [
        blossom(x, y, 14, color, BUTTER) for x, y in ((-46, -226), (42, -232), (0, -186), (-22, -150), (48, -180))
    ]
    pot = [path("M-44 -56 H44 L34 2 H-34 Z", light(color, 0.3)), box(-52, -68, 104, 20, color)]
    return [
        shadow(0, 2, 70, 14),
        box(-7, -130, 14, 70, BARK),
        heart(0, -192, 92, LEAF),
        shine(-56, -248, 20, 7),
        blooms,
        pot,
    ]


def palm(color):
    fronds = [leaf(26, -252, 150, turn, LEAF if turn % 20 else PINE, 0.26) for turn in (-120, 120, -78, 78, -30, 30)]
    rings = stroke("M-12 -50 H8 M-8 -110 H10 M2 -170 H18", BARK, 3)
    return [
        shadow(10, 2, 100, 18),
        tube("M0 -10 Q-8 -140 26 -250", WOOD, 28),
        rings,
        fronds,
        [circle(x, -238, 17, BARK) for x in (10, 42)],
        posy(color, 34, 14, 0.85),
    ]


def boat(color):
    sails = [
        path("M8 -270 Q104 -180 112 -84 H8 Z", WHITE),
        path("M-8 -240 Q-70 -160 -98 -84 H-8 Z", light(color, 0.45)),
        heart(50, -136, 20, color, line=0),
    ]
    hull = [path("M-138 -66 H142 Q112 2 70 2 H-80 Q-120 2 -138 -66 Z", color), stroke("M-118 -44 H120", WHITE, 7)]
    return [shadow(0, 2, 140, 16), tube("M0 -66 V-276", WOOD, 7, 3), pennant(0, -266, color), sails, hull]
