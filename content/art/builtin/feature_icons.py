"""The pictures on the buttons that lead to each feature."""

from studio.icons import IconSet
from studio.palette import *
from studio.shapes import blossom, box, circle, cloud, ellipse, heart, leaf, mirrored, path, place, polygon
from studio.shapes import shine, sparkle, star, stroke, tube

icon = IconSet()
draw = icon.draw

SKIN = light(PEACH, 0.45)


def face(x, y, size=1.0):
    features = [
        mirrored([circle(9, 0, 2.8, INK, line=0), ellipse(15, 7, 4.5, 3, BLUSH, line=0)]),
        stroke("M-5 7 Q0 12 5 7", INK, 2.5),
    ]
    return place(features, x, y, size)


def person(x, y, shirt, hair, size=1.0):
    figure = [
        path("M-32 56 Q-32 20 0 20 Q32 20 32 56 Z", shirt),
        circle(0, 0, 26, SKIN),
        path("M-27 0 A27 28 0 0 1 27 0 Q10 -4 2 -15 Q-8 -3 -27 0 Z", hair),
        face(0, 6),
    ]
    return place(figure, x, y, size)


def balloon(x, y, fill, size=1.0, flip=False):
    outline = "M-24 -32 H24 Q46 -32 46 -10 V4 Q46 26 24 26 H-6 L-28 42 L-25 26 Q-46 24 -46 4 V-10 Q-46 -32 -24 -32 Z"
    return place(path(outline, fill), x, y, size, flip=flip)


def envelope(fill):
    return [box(12, 30, 104, 74, fill, 10), stroke("M16 36 L64 74 L112 36", dark(fill, 0.5))]


def drop(x, y, size, fill=WATER):
    return place(path("M0 -12 Q10 2 7 7 Q0 14 -7 7 Q-10 2 0 -12 Z", fill, line=2.5 / size), x, y, size)


@icon
def shop():
    stripes = (
        path(f"M{x + 3} 18 h16 l3 32 a11 11 0 0 1 -22 0 Z", (CORAL, WHITE)[i % 2], edge=dark(CORAL, 0.6), line=3.5)
        for i, x in enumerate(range(9, 119, 22))
    )
    return [
        box(20, 44, 88, 70, SAND),
        box(30, 72, 32, 24, SKY, 4),
        box(72, 72, 26, 42, WOOD, 4),
        stripes,
        box(8, 12, 112, 12, BERRY, 6),
    ]


@icon
def item_box():
    return [
        box(14, 58, 100, 54, WOOD),
        path("M14 62 V46 Q14 20 40 20 H88 Q114 20 114 46 V62 Z", light(WOOD, 0.2)),
        mirrored(box(28, 20, 13, 92, GOLD, 3, line=3), 64),
        stroke("M14 62 H114", dark(WOOD, 0.6)),
        box(53, 52, 22, 28, GOLD, 6),
        circle(64, 66, 4, INK, line=0),
    ]


@icon
def present():
    bow = mirrored(path("M64 40 C40 0 14 22 34 38 Z", GOLD), 64)
    return [box(22, 56, 84, 60, CORAL), bow, box(14, 38, 100, 24, light(CORAL, 0.25)), box(54, 38, 20, 78, GOLD, 3)]


@icon
def news():
    horn = [
        box(-26, 10, 16, 36, WOOD, 6),
        path("M-30 -16 L28 -40 V40 L-30 16 Z", WHITE),
        box(-48, -18, 24, 36, ORANGE, 10),
        ellipse(28, 0, 10, 41, ORANGE),
    ]
    return [place(horn, 56, 66, turn=-14), stroke("M102 34 L114 24 M108 54 L122 52 M108 74 L120 80", GOLD, 6)]


@icon
def gacha():
    capsules = (
        circle(x, y, 11, fill, line=3)
        for x, y, fill in [(46, 62, GOLD), (82, 62, LEAF), (64, 66, LILAC), (54, 42, CORAL), (76, 42, WATER)]
    )
    return [
        circle(64, 48, 39, light(SKY)),
        capsules,
        path("M34 78 H94 L102 118 H26 Z", BERRY),
        circle(64, 98, 12, CREAM),
        stroke("M57 98 H71", INK, 5),
        box(50, 5, 28, 10, BERRY, 5),
        shine(42, 32, 9, 4, -50),
    ]


@icon
def battle():
    sword = [
        path("M-9 24 V-48 L0 -64 L9 -48 V24 Z", light(SKY)),
        box(-5, 28, 10, 28, BARK, 4),
        box(-20, 22, 40, 10, GOLD, 5),
        circle(0, 58, 7, GOLD),
    ]
    return mirrored(place(sword, 64, 62, turn=42), 64)


@icon
def ranking():
    return [
        box(8, 74, 38, 42, SKY, 5),
        box(82, 86, 38, 30, PEACH, 5),
        box(44, 56, 40, 60, GOLD, 5),
        star(64, 30, 25, BUTTER),
        stroke("M58 78 L65 72 V100", WHITE, 6),
    ]


@icon
def quest():
    return [
        box(26, 20, 76, 88, CREAM, 2),
        box(16, 10, 96, 18, SAND, 9),
        box(16, 100, 96, 18, SAND, 9),
        stroke("M64 42 V68 M64 85 V86", ORANGE, 12),
    ]


@icon
def task():
    rows = ([stroke(f"M40 {y} l6 6 l10 -12", LEAF, 5), stroke(f"M66 {y} H88", WOOD, 5)] for y in (48, 70, 92))
    return [box(20, 16, 88, 104, WOOD, 12), box(30, 28, 68, 82, WHITE, 4, line=3), box(46, 8, 36, 22, STONE), rows]


@icon
def picturebook():
    halves = mirrored(
        [path("M64 38 L6 34 V104 L64 112 Z", PINE), path("M64 32 Q42 16 15 24 V94 Q42 88 64 104 Z", WHITE)],
        64,
    )
    return [
        halves,
        stroke("M39 58 V80", LEAF),
        blossom(39, 52, 15, CORAL, GOLD),
        stroke("M76 46 Q88 38 102 40 M76 62 Q88 54 102 56 M76 78 Q88 70 102 72", WOOD),
    ]


@icon
def matching():
    return [
        place(heart(0, 0, 38, WATER), 44, 52, turn=-16),
        place([heart(0, 0, 42, CORAL), shine(-20, -16, 9, 5)], 78, 76, turn=14),
        sparkle(106, 22, 14, GOLD),
    ]


@icon
def chat():
    return [
        balloon(80, 82, GRASS, 0.85, flip=True),
        balloon(54, 48, WHITE),
        (circle(x, 45, 5.5, CORAL, line=0) for x in (34, 54, 74)),
    ]


@icon
def timeline():
    post = [
        box(-42, -48, 84, 96, WHITE, 10),
        box(-32, -38, 64, 46, SKY, 5, line=0),
        path("M-32 8 L-12 -16 L4 0 L16 -10 L32 8 Z", LEAF, line=0),
        circle(18, -25, 6, GOLD, line=0),
        heart(-22, 28, 11, CORAL, line=0),
        stroke("M-2 22 H30 M-2 34 H18", WOOD),
    ]
    return [place(box(-42, -48, 84, 96, PEACH, 10), 58, 64, turn=-12), place(post, 70, 66, turn=5)]


@icon
def calendar():
    days = (box(x, y, 14, 12, SAND, 3, line=0) for x in (26, 47, 68, 89) for y in (60, 78, 95))
    return [
        box(14, 22, 100, 94, WHITE, 14),
        path("M14 50 V36 Q14 22 28 22 H100 Q114 22 114 36 V50 Z", CORAL),
        mirrored(box(35, 10, 10, 24, STONE, 5), 64),
        days,
        heart(75, 86, 16, BERRY, line=3),
    ]


@icon
def dress_up():
    return [
        mirrored(ellipse(39, 32, 14, 13, light(LILAC)), 64),
        path("M46 18 Q64 34 82 18 L82 58 L110 106 Q64 126 18 106 L46 58 Z", LILAC),
        stroke("M27 98 Q64 114 101 98", WHITE, 5),
        box(43, 53, 42, 11, CORAL, 5, line=3),
    ]


@icon
def action():
    return [circle(60, 68, 48, BUTTER), face(60, 66, 2), sparkle(108, 22, 17, CORAL), sparkle(116, 52, 8, GOLD)]


@icon
def camera():
    return [
        box(42, 20, 44, 24, TEAL),
        box(10, 34, 108, 76, TEAL, 16),
        circle(64, 72, 28, CREAM),
        circle(64, 72, 17, NIGHT),
        circle(58, 66, 5, WHITE, line=0),
        circle(102, 50, 5, BUTTER, line=0),
    ]


@icon
def menu():
    return [
        box(x, y, 44, 44, fill, 13)
        for x, y, fill in [(15, 15, LEAF), (69, 15, GOLD), (15, 69, CORAL), (69, 69, WATER)]
    ]


@icon
def house():
    return [
        box(84, 18, 16, 30, STONE, 3),
        path("M24 60 L64 26 L104 60 V114 H24 Z", CREAM),
        tube("M14 64 L64 20 L114 64", CORAL, 13),
        path("M50 114 V90 A14 14 0 0 1 78 90 V114 Z", WOOD),
        circle(64, 56, 9, SKY, line=3),
    ]


@icon
def farm():
    seedlings = (
        [leaf(x, y, 28, -48, LEAF, line=3), leaf(x, y, 32, 40, GRASS, line=3)]
        for x, y in [(64, 54), (36, 80), (90, 80)]
    )
    return [
        path("M26 48 H102 Q108 48 110 56 L120 100 Q121 110 110 110 H18 Q7 110 8 100 L18 56 Q20 48 26 48 Z", SOIL),
        stroke("M26 64 H102 M20 94 H108", light(SOIL, 0.25), 6),
        seedlings,
    ]


@icon
def watering_can():
    can = [
        tube("M22 -14 C62 -30 60 26 26 22", WATER, 6),
        tube("M-22 18 L-52 -14", WATER, 9),
        box(-28, -28, 58, 62, WATER, 12),
        place(ellipse(0, 0, 14, 7, GOLD), -55, -17, turn=-45),
        blossom(1, 4, 15, WHITE, GOLD, line=0),
    ]
    return [place(can, 74, 62, 0.92, turn=-20), drop(14, 94, 0.8), drop(30, 108, 0.8)]


@icon
def fertilizer():
    return [
        path("M36 32 L28 12 H100 L92 32 Q114 72 106 106 Q104 116 92 116 H36 Q24 116 22 106 Q14 72 36 32 Z", SAND),
        tube("M36 33 H92", BARK, 4, 2),
        circle(64, 78, 25, WHITE, line=3),
        leaf(64, 92, 28, -38, LEAF, line=3),
        leaf(64, 92, 32, 30, GRASS, line=3),
    ]


@icon
def harvest():
    return [
        tube("M24 66 C24 -2 104 -2 104 66", WOOD, 6),
        leaf(86, 52, 30, 20, LEAF, line=3),
        circle(84, 60, 17, ORANGE),
        circle(48, 56, 20, BERRY),
        star(48, 40, 9, LEAF, line=2),
        path("M18 70 H110 L100 108 Q98 116 88 116 H40 Q30 116 28 108 Z", WOOD),
        stroke("M26 94 H102 M44 76 L48 114 M64 76 V114 M84 76 L80 114", BARK, 3),
        box(12, 64, 104, 14, light(WOOD), 7),
    ]


@icon
def lab():
    return [
        path("M52 18 H76 V50 L108 100 Q114 116 96 116 H32 Q14 116 20 100 L52 50 Z", light(SKY, 0.6)),
        path("M41 76 H87 L103 102 Q106 111 95 111 H33 Q22 111 25 102 Z", LILAC, line=0),
        box(45, 10, 38, 13, WOOD, 6),
        circle(54, 96, 6, WHITE, line=0),
        circle(76, 88, 4, WHITE, line=0),
        circle(66, 60, 5, LILAC, line=0),
    ]


@icon
def contest():
    return [
        mirrored(tube("M36 28 H16 Q14 60 42 62", GOLD, 5), 64),
        box(56, 74, 16, 28, GOLD, 2),
        path("M32 14 H96 V46 C96 92 32 92 32 46 Z", GOLD),
        box(36, 98, 56, 18, BARK, 6),
        star(64, 44, 17, WHITE, line=0),
    ]


@icon
def event():
    balloons = [(36, 50, WATER), (92, 52, GOLD), (64, 38, CORAL)]
    return [
        (stroke(f"M{x} {y + 26} Q{(x + 64) / 2} 98 64 120", BARK, 3) for x, y, _ in balloons),
        ([ellipse(x, y, 24, 29, fill), shine(x - 9, y - 12, 7, 4, -55)] for x, y, fill in balloons),
    ]


@icon
def invite():
    return [person(54, 52, GRASS, BARK, 1.1), circle(98, 92, 22, CORAL), stroke("M98 81 V103 M87 92 H109", WHITE, 7)]


@icon
def profile():
    return person(64, 48, WATER, BARK, 1.2)


@icon
def pair():
    return [person(38, 64, WATER, BARK, 0.9), person(90, 64, BLUSH, ORANGE, 0.9), heart(64, 22, 17, CORAL, line=3)]


@icon
def mail():
    return [envelope(WHITE), heart(64, 72, 16, CORAL, line=3)]


@icon
def garden():
    return [
        ellipse(64, 104, 54, 15, GRASS),
        box(56, 66, 16, 40, BARK, 5),
        cloud([(38, 54, 21), (64, 36, 26), (90, 54, 21), (64, 60, 20)], LEAF),
        (circle(x, y, 6, CORAL, line=2) for x, y in [(44, 54), (68, 32), (84, 60)]),
    ]


@icon
def decorate():
    return [
        mirrored(box(26, 94, 10, 18, BARK, 3), 64),
        box(24, 24, 80, 60, MINT, 24),
        box(26, 70, 76, 28, light(MINT), 8),
        mirrored(box(10, 56, 24, 44, MINT, 12), 64),
        heart(64, 50, 13, CORAL, line=3),
    ]


@icon
def build():
    hammer = [box(-7, -30, 14, 88, WOOD, 6), box(-34, -52, 68, 32, STONE, 9), shine(-16, -42, 9, 3, 0)]
    return place(hammer, 62, 66, turn=36)


@icon
def pet():
    toes = (
        place(ellipse(0, 0, 12, 16, PEACH), x, y, turn=turn)
        for x, y, turn in [(22, 58, -28), (48, 32, -10), (80, 32, 10), (106, 58, 28)]
    )
    return [
        toes,
        path("M64 60 C84 60 106 96 92 108 C82 116 74 108 64 108 C54 108 46 116 36 108 C22 96 44 60 64 60 Z", PEACH),
    ]


@icon
def stamp():
    return [
        path("M30 14 H98 Q114 14 114 30 V82 L82 114 H30 Q14 114 14 98 V30 Q14 14 30 14 Z", MINT),
        path("M114 82 H96 Q82 82 82 96 V114 Z", WHITE),
        face(62, 54, 2),
    ]


@icon
def photo():
    return [
        box(10, 22, 108, 86, WHITE, 12),
        box(20, 32, 88, 66, SKY, 5, line=0),
        path("M20 98 L48 58 L70 84 L84 70 L108 98 Z", LEAF, line=0),
        circle(88, 48, 9, GOLD, line=0),
    ]


@icon
def question():
    return [balloon(64, 58, BLUSH, 1.22), stroke("M52 42 C52 26 77 26 77 42 C77 52 64 51 64 61 M64 75 V76", BERRY, 8)]


@icon
def ring():
    return [
        tube("M32 82 A32 32 0 1 1 32 82.5", GOLD, 9),
        polygon([(50, 12), (78, 12), (90, 26), (64, 52), (38, 26)], SKY),
        stroke("M40 26 H88 M56 26 L64 48 L72 26", WHITE, 2.5),
    ]


@icon
def medal():
    return [
        mirrored(polygon([(26, 10), (52, 10), (76, 56), (52, 60)], BLUE), 64),
        circle(64, 82, 35, GOLD),
        star(64, 83, 22, BUTTER, line=3),
    ]


def place_medal(face, ribbon):
    return [
        mirrored(polygon([(30, 8), (54, 8), (76, 54), (54, 58)], ribbon), 64),
        circle(64, 82, 36, face, edge=dark(face, 0.3), line=5),
        circle(64, 82, 24, light(face, 0.3), line=0),
        star(64, 83, 16, WHITE, line=0),
        shine(48, 68, 7, 4),
    ]


@icon
def medal_1():
    return place_medal(GOLD, BERRY)


@icon
def medal_2():
    return place_medal(STONE, BLUE)


@icon
def medal_3():
    return place_medal(WOOD, LEAF)


@icon
def ticket():
    stub = [
        path("M-54 -32 H54 V-11 A11 11 0 0 0 54 11 V32 H-54 V11 A11 11 0 0 0 -54 -11 Z", PEACH),
        star(-10, 1, 19, WHITE, line=0),
        (circle(26, y, 2.5, BARK, line=0) for y in range(-22, 23, 11)),
    ]
    return place(stub, 64, 64, turn=-16)


@icon
def verify():
    return [
        path("M64 10 Q86 24 110 24 C112 74 98 102 64 118 C30 102 16 74 18 24 Q42 24 64 10 Z", TEAL),
        stroke("M42 62 L58 78 L86 46", WHITE, 11),
    ]


@icon
def language():
    return [
        circle(64, 64, 52, WATER),
        stroke("M14 64 H114 M24 36 H104 M24 92 H104 M64 14 C30 40 30 88 64 114 C98 88 98 40 64 14", WHITE),
        circle(64, 64, 52, "none", edge=dark(WATER, 0.6)),
    ]


@icon
def document():
    return [
        path("M32 10 H78 L104 36 V110 Q104 118 96 118 H32 Q24 118 24 110 V18 Q24 10 32 10 Z", WHITE),
        path("M78 10 V36 H104 Z", SAND),
        stroke("M42 56 H86 M42 75 H86 M42 94 H68", WOOD, 6),
    ]


@icon
def phone():
    return [
        place(
            [box(-28, -50, 56, 100, NIGHT, 12), box(-21, -40, 42, 74, SKY, 4, line=0), heart(0, -3, 15, CORAL, line=0)],
            64,
            64,
            turn=12,
        ),
        stroke("M20 36 Q10 54 14 74 M108 92 Q118 74 114 54", GOLD, 6),
    ]
