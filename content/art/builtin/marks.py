"""Small coloured marks that stand beside a text or on the corner of something."""

from studio import shapes
from studio.icons import IconSet
from studio.palette import *
from studio.shapes import around, box, circle, cloud, ellipse, leaf, path, place, polygon, shine, stroke, tube

icon = IconSet()
draw = icon.draw


@icon
def lock():
    return [
        tube("M42 58 V42 A22 22 0 0 1 86 42 V58", STONE, 10),
        box(24, 54, 80, 62, GOLD, 16),
        circle(64, 79, 9, INK, line=0),
        stroke("M64 82 V98", INK, 8),
        shine(38, 68, 7, 4),
    ]


@icon
def heart():
    return [shapes.heart(64, 66, 54, CORAL), shine(36, 44, 12, 7)]


@icon
def heart_empty():
    return shapes.heart(64, 66, 54, CREAM, edge=dark(SAND))


@icon
def star():
    return [shapes.star(64, 68, 56, GOLD), shine(52, 56, 9, 5)]


@icon
def star_empty():
    return shapes.star(64, 68, 56, CREAM, edge=dark(SAND))


@icon
def clock():
    ticks = (circle(x, y, 2.5, WOOD, line=0) for x, y, _ in around(64, 64, 33, 12))
    return [circle(64, 64, 54, WATER), circle(64, 64, 42, WHITE), ticks, stroke("M64 40 V64 L80 74", INK, 7)]


@icon
def badge():
    return [circle(64, 64, 54, BERRY, edge=WHITE, line=10), stroke("M64 36 V68 M64 91 V92", WHITE, 16)]


@icon
def done():
    return [circle(64, 64, 54, LEAF, edge=WHITE, line=10), stroke("M38 66 L57 84 L90 46", WHITE, 14)]


@icon
def warning():
    return [
        path("M55 18 Q64 4 73 18 L118 98 Q124 112 108 112 H20 Q4 112 10 98 Z", GOLD),
        stroke("M64 44 V74 M64 94 V95", INK, 11),
    ]


@icon
def block():
    return [circle(64, 64, 46, WHITE, edge=BERRY, line=14), stroke("M33 33 L95 95", BERRY, 14)]


@icon
def crown():
    tips = [(14, 40), (64, 22), (114, 40)]
    return [
        polygon([(24, 100), tips[0], (42, 64), tips[1], (86, 64), tips[2], (104, 100)], GOLD),
        box(22, 92, 84, 16, ORANGE, 6),
        (circle(x, y, 8, BUTTER) for x, y in tips),
        circle(64, 72, 8, CORAL, line=3),
    ]


@icon
def edit():
    pencil = [
        box(-14, -60, 28, 24, CORAL),
        polygon([(-14, 30), (14, 30), (0, 60)], SAND),
        polygon([(-5, 49), (5, 49), (0, 60)], INK, line=0),
        box(-14, -42, 28, 72, GOLD, 2),
        stroke("M0 -34 V22", ORANGE),
    ]
    return place(pencil, 64, 64, turn=42)


@icon
def trash():
    return [
        box(50, 12, 28, 20, STONE),
        path("M28 38 H100 L93 106 Q92 116 82 116 H46 Q36 116 35 106 Z", light(STONE)),
        box(20, 26, 88, 16, STONE),
        stroke("M48 56 L51 100 M64 56 V100 M80 56 L77 100", SLATE, 5),
    ]


@icon
def settings():
    teeth = (place(box(-12, -14, 24, 28, STONE, 7), x, y, turn=angle + 90) for x, y, angle in around(64, 64, 43, 8))
    return [teeth, circle(64, 64, 41, STONE), circle(64, 64, 17, CREAM)]


@icon
def location():
    return [
        path("M64 118 C40 88 24 70 24 50 A40 40 0 0 1 104 50 C104 70 88 88 64 118 Z", CORAL),
        circle(64, 50, 15, WHITE),
    ]


@icon
def bell():
    return [
        circle(64, 104, 12, ORANGE),
        circle(64, 18, 8, ORANGE),
        path("M18 100 Q32 86 32 58 C32 10 96 10 96 58 Q96 86 110 100 Z", GOLD),
        shine(48, 46, 11, 5, -60),
    ]


@icon
def music():
    return [tube("M48 94 V30 L100 20 V84", PLUM, 8), ellipse(34, 96, 19, 15, LILAC), ellipse(86, 86, 19, 15, LILAC)]


@icon
def sound():
    return [
        path("M14 48 H36 L66 22 V106 L36 80 H14 Z", WATER),
        stroke("M82 48 Q94 64 82 80 M96 32 Q122 64 96 96", BLUE, 8),
    ]


@icon
def globe():
    return [
        circle(64, 64, 46, WATER),
        stroke("M18 64 H110 M64 18 Q30 64 64 110 M64 18 Q98 64 64 110 M28 42 H100 M28 86 H100", BLUE, 6),
    ]


@icon
def eye():
    return [
        path("M8 64 Q64 -2 120 64 Q64 130 8 64 Z", WHITE),
        circle(64, 64, 23, TEAL),
        circle(64, 64, 10, INK, line=0),
        circle(56, 56, 5, WHITE, line=0),
    ]


@icon
def sprout():
    return [
        path("M26 114 Q64 76 102 114 Z", SOIL),
        tube("M64 96 Q60 76 64 60", LEAF, 6),
        leaf(63, 66, 56, -62, LEAF),
        leaf(64, 62, 64, 48, GRASS),
    ]


@icon
def flower():
    return shapes.blossom(64, 64, 54, BLUSH, GOLD, line=5)


@icon
def sparkle():
    return [shapes.sparkle(54, 68, 48, GOLD, line=4), shapes.sparkle(100, 28, 20, BUTTER, line=3)]


@icon
def sun():
    rays = (
        place(box(-5, -9, 10, 18, ORANGE, 5, line=3), x, y, turn=angle + 90)
        for x, y, angle in around(64, 64, 50, 10)
    )
    return [rays, circle(64, 64, 33, GOLD), shine(52, 50, 9, 5)]


@icon
def cloudy():
    return cloud([(34, 76, 22), (60, 56, 28), (92, 72, 24), (62, 78, 20)], WHITE, edge=dark(SKY, 0.4))


@icon
def male():
    return [tube("M74 54 L104 24 M80 22 H106 V48", WATER, 10), tube("M22 78 A29 29 0 1 1 22 78.5", WATER, 10)]


@icon
def female():
    return [tube("M64 76 V116 M46 99 H82", CORAL, 10), tube("M35 44 A29 29 0 1 1 35 44.5", CORAL, 10)]


@icon
def pointing_hand():
    hand = "M46 72 V20 A10 10 0 0 1 66 20 V50 Q76 44 82 54 Q92 50 96 60 Q108 58 108 72 Q108 100 96 116 H54 L24 80 Q20 62 36 64 Z"
    return [path(hand, WHITE), stroke("M66 50 V66 M82 54 V68 M96 60 V72", dark(WHITE, 0.5), 3)]


@icon
def spade():
    return [
        polygon([(64, 72), (80, 118), (48, 118)], BLUE),
        place(shapes.heart(0, 0, 50, BLUE), 64, 56, turn=180),
        shine(46, 56, 10, 6),
    ]


@icon
def diamond():
    return [polygon([(64, 10), (110, 64), (64, 118), (18, 64)], ORANGE), shine(50, 50, 11, 5, -50)]


@icon
def club():
    return [
        polygon([(64, 66), (80, 118), (48, 118)], LEAF),
        cloud([(64, 36, 25), (38, 72, 25), (90, 72, 25), (64, 64, 16)], LEAF),
        shine(55, 27, 8, 5),
    ]


@icon
def sickle():
    return [
        path("M52 78 C10 40 50 -2 116 20 C70 16 44 42 68 70 Z", light(STONE)),
        tube("M60 76 L86 112", WOOD, 14),
    ]


@icon
def anonymous():
    return [path("M16 128 C16 72 112 72 112 128 Z", STONE), circle(64, 52, 30, STONE)]
