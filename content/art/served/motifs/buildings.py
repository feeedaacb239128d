"""Buildings, drawn about their foot. Each takes the colour of its roof or trim."""

from studio.palette import (BARK, BLUSH, BUTTER, CORAL, CREAM, GOLD, LEAF, MINT, SAND, SKY, STONE, WATER, WHITE, WOOD,
                            dark, light)
from studio.shapes import (box, circle, cloud, ellipse, heart, mirrored, path, place, polygon, shadow, shine, stroke,
                           tube)

from .plants import bush, flower, posy, rock, toadstool, tuft, tulip

WINDMILL_HUB = (0, -250)


def door(x, y, color=WOOD, size=1.0):
    leaf = path("M-30 0 V-62 C-30 -104 30 -104 30 -62 V0 Z", color)
    return place(
        [leaf, stroke("M-10 -6 V-82 M10 -6 V-82", dark(color, 0.15), 3), circle(19, -42, 4.5, GOLD, line=2)], x, y, size
    )


def window(x, y, radius=24):
    bars = stroke(f"M{x - radius} {y} H{x + radius} M{x} {y - radius} V{y + radius}", WOOD, 4)
    return [circle(x, y, radius + 5, WOOD, line=3), circle(x, y, radius - 1, BUTTER, line=0), bars]


def roof(y, half, height, color):
    """A tiled roof seen from its long side, with its eaves at y."""
    ridge = half * 0.7
    slope = path(f"M{-half} {y} L{-ridge} {y - height} H{ridge} L{half} {y} Q0 {y + 16} {-half} {y} Z", color)
    tiles = []
    for row in range(1, int(height // 30) + 1):
        row_y, reach = y - row * 30 + 10, int((half - (half - ridge) * row * 30 / height - 10) // 18)
        tiles += [
            stroke(f"M{x * 18} {row_y} Q{x * 18 + 18} {row_y + 18} {x * 18 + 36} {row_y}", light(color, 0.4), 3.5)
            for x in range(-reach, reach - 1, 2)
        ]
    return [slope, tiles, box(-ridge - 8, y - height - 8, 2 * ridge + 16, 16, dark(color, 0.12))]


def pennant(x, y, color):
    return [
        stroke(f"M{x} {y} V{y - 46}", BARK),
        path(f"M{x} {y - 46} L{x + 36} {y - 35} L{x} {y - 24} Z", color, line=3),
    ]


def shed(color):
    wall = [
        box(-112, -150, 224, 152, light(WOOD, 0.35), 6),
        stroke("M-108 -36 H108 M-108 -72 H108 M-108 -108 H108", WOOD, 3),
    ]
    rake = tube(
        "M140 0 L122 -116 M106 -116 L138 -121 M108 -116 L106 -132 M122 -118 L120 -134 M136 -121 L134 -137", BARK, 4, 2
    )
    return [
        shadow(0, 2, 156, 22),
        wall,
        door(-42, 2, light(color, 0.3), 1.2),
        window(54, -84),
        roof(-144, 142, 104, color),
        rake,
        posy(color, 58, 10, 0.7),
        tuft(-116, 8),
    ]


def well(color):
    stones = stroke(
        "M-84 -44 Q0 -14 84 -44 M-40 -56 V-34 M36 -56 V-34 M0 -28 V4 M-60 -34 V-6 M62 -34 V-6", dark(STONE), 3
    )
    shaft = [
        path("M-88 -82 V-12 Q0 34 88 -12 V-82 Z", light(STONE)),
        stones,
        ellipse(0, -82, 88, 30, light(STONE, 0.6)),
        ellipse(0, -82, 66, 18, WATER, line=3),
    ]
    bucket = [stroke("M0 -200 V-150", BARK), path("M-20 -152 H20 L15 -118 H-15 Z", WOOD, line=3)]
    return [
        shadow(0, 4, 122, 22),
        shaft,
        mirrored(box(68, -220, 15, 140, WOOD, 5)),
        bucket,
        roof(-204, 120, 72, color),
        posy(color, -92, 16, 0.65),
        tuft(92, 12, 0.8),
    ]


def windmill_sails():
    sail = [
        box(4, -146, 46, 108, CREAM, 4),
        stroke("M4 -110 H50 M4 -74 H50 M27 -146 V-38", WOOD, 3),
        tube("M0 0 V-152", WOOD, 7, 3),
    ]
    return place([[place(sail, turn=turn) for turn in (40, 130, 220, 310)], circle(0, 0, 15, GOLD)], *WINDMILL_HUB)


def windmill(color):
    tower = path("M-92 0 L-58 -236 H58 L92 0 Q0 18 -92 0 Z", CREAM)
    cap = path("M-74 -228 C-70 -336 70 -336 74 -228 Q0 -212 -74 -228 Z", color)
    return [
        shadow(0, 4, 130, 22),
        tower,
        door(0, 8, color),
        window(0, -140, 16),
        cap,
        tulip(-100, 12, color),
        tulip(102, 12, color),
    ]


def toadstool_house(color):
    stem = path("M-76 -170 Q-122 -10 -80 2 Q0 16 80 2 Q122 -10 76 -170 Z", CREAM)
    cap = path("M-164 -160 C-170 -372 170 -372 164 -160 Q0 -112 -164 -160 Z", color)
    spots = [
        ellipse(x, y, r, r * 0.8, WHITE, line=0)
        for x, y, r in ((-102, -204, 28), (-30, -274, 26), (20, -188, 22), (94, -228, 30))
    ]
    return [
        shadow(0, 4, 150, 22),
        stem,
        door(-22, 8, size=1.1),
        window(54, -84, 17),
        box(66, -332, 30, 70, STONE),
        cap,
        spots,
        toadstool(122, 12, 1.1, color),
        tuft(-104, 10),
    ]


def greenhouse(color):
    outline = "M-146 0 V-140 Q-120 -250 0 -272 Q120 -250 146 -140 V0 Z"
    inside = [place(bush(LEAF, color), x, -8, 0.55) for x in (-88, 88)]
    frame = "M-146 -140 H146 M-48 0 V-140 Q-44 -230 0 -272 Q44 -230 48 -140 V0"
    return [
        shadow(0, 2, 176, 22),
        path(outline, light(MINT, 0.55)),
        inside,
        flower(-92, -56, color),
        flower(92, -56, GOLD),
        tube(outline + " " + frame, WHITE, 8, 3),
        door(0, 2, color, 1.2),
        shine(-84, -190, 30, 8, -48),
        heart(0, -292, 20, color),
    ]


def gazebo(color):
    floor = [path("M-150 -34 V-10 Q0 44 150 -10 V-34 Z", SAND), ellipse(0, -34, 150, 38, CREAM)]
    posts = mirrored([box(44, -230, 14, 170, light(STONE, 0.7), 4), box(112, -224, 18, 200, WHITE, 5)])
    rail = tube("M-114 -92 Q0 -136 114 -92 M-84 -102 V-62 M-20 -113 V-72 M20 -113 V-72 M84 -102 V-62", WHITE, 6, 3)
    dome = path("M-166 -220 Q-60 -260 0 -346 Q60 -260 166 -220 Q0 -184 -166 -220 Z", color)
    frill = [circle(x, -200 - x * x / 1500, 19, WHITE, line=3) for x in range(-140, 141, 35)]
    seams = mirrored(stroke("M0 -340 Q20 -260 60 -208", light(color, 0.45)))
    return [
        shadow(0, 4, 176, 24),
        floor,
        rail,
        posts,
        frill,
        dome,
        seams,
        heart(0, -360, 19, GOLD),
        mirrored(posy(color, 142, 16, 0.65)),
    ]


def lighthouse(color):
    tower = path("M-70 0 L-44 -270 H44 L70 0 Q0 16 -70 0 Z", WHITE)
    bands = [
        polygon(
            [
                (-70 - y * 0.096, y),
                (-70 - (y - 48) * 0.096, y - 48),
                (70 + (y - 48) * 0.096, y - 48),
                (70 + y * 0.096, y),
            ],
            color,
        )
        for y in (-86, -186)
    ]
    lamp = [
        circle(0, -308, 62, BUTTER, line=0, opacity=0.45),
        box(-32, -336, 64, 62, BUTTER),
        box(-60, -282, 120, 18, color),
        path("M-48 -334 Q0 -412 48 -334 Z", color),
    ]
    return [shadow(0, 4, 116, 20), tower, bands, door(0, 8, size=0.8), lamp, rock(-82, 12, 0.8), rock(80, 14, 0.55)]


def tent(color):
    canvas = path("M-150 0 Q-70 -90 0 -214 Q70 -90 150 0 Q0 18 -150 0 Z", CREAM)
    stripes = mirrored(path("M0 -214 Q70 -90 150 0 L104 5 Q46 -96 0 -214 Z", color))
    opening = [
        path("M-52 8 Q-14 -56 0 -140 Q14 -56 52 8 Z", BARK),
        mirrored(path("M0 -140 Q14 -56 52 8 L72 -34 Z", light(color, 0.5), line=3)),
    ]
    return [shadow(0, 4, 172, 20), pennant(0, -210, color), canvas, stripes, opening, tuft(-150, 8, 0.8)]


def sandcastle(color):
    sand = light(GOLD, 0.45)

    def tower(x, half, top):
        walls = [
            (x - half - 6, 0),
            (x - half, top),
            (x - half / 3, top),
            (x - half / 3, top + 16),
            (x + half / 3, top + 16),
            (x + half / 3, top),
            (x + half, top),
            (x + half + 6, 0),
        ]
        return [polygon(walls, sand), box(x - 7, top + 36, 14, 26, WOOD, 7, line=0)]

    return [
        shadow(0, 2, 150, 20),
        pennant(-30, -186, color),
        tower(0, 45, -190),
        box(-80, -76, 160, 76, dark(sand, 0.06), 4),
        tower(-92, 33, -124),
        tower(92, 33, -124),
        door(0, 0, color, 0.6),
    ]


def house(level: int):
    """The pair's house, which gains something with each level."""
    walls = [box(-140, -176, 280, 178, CREAM, 8), box(-144, -26, 288, 28, light(STONE), 8)]
    chimney = [box(62, -362, 44, 90, light(STONE)), cloud([(96, -392, 14), (114, -408, 18)], WHITE, 0)]
    wing = [box(-226, -128, 110, 130, light(BLUSH), 8), window(-184, -64, 18), place(roof(-122, 76, 66, CORAL), -172)]
    turret = [
        box(122, -262, 96, 264, light(BLUSH), 8),
        window(178, -190, 17),
        window(178, -84, 17),
        pennant(170, -376, GOLD),
        path("M104 -256 Q150 -300 170 -382 Q190 -300 236 -256 Q170 -238 104 -256 Z", CORAL),
    ]
    dormer = [
        path("M-46 -196 V-250 L0 -292 L46 -250 V-196 Z", CREAM),
        tube("M-58 -244 L0 -296 L58 -244", WHITE, 9),
        heart(0, -234, 22, SKY),
    ]
    flower_boxes = mirrored([posy(CORAL, 88, -52, 0.5), box(54, -62, 68, 22, WOOD, 5)])
    hedge = mirrored(place(bush(LEAF, WHITE), 150, 22, 0.62))
    return [
        shadow(0, 4, 250 if level > 2 else 186, 26),
        level > 2 and wing,
        level > 3 and turret,
        level > 1 and chimney,
        walls,
        door(0, 2, MINT, 1.3),
        mirrored(window(88, -102, 24)),
        roof(-168, 176, 132, CORAL),
        dormer if level > 1 else heart(0, -232, 26, WHITE),
        level > 1 and flower_boxes,
        level > 4 and [hedge, heart(0, -336, 26, GOLD)],
    ]
