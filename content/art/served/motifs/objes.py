"""The objes, drawn about their foot, and the pedestal that grows finer with each build."""

from studio.palette import (BARK, BERRY, BLUE, BLUSH, BUTTER, CORAL, CREAM, GOLD, GRASS, LEAF, LILAC, MINT, PEACH, PINE,
                            SKY, SLATE, STONE, TEAL, WATER, WHITE, WOOD, dark, light)
from studio.shapes import (blob, blossom, box, circle, ellipse, heart, leaf, mirrored, path, place, polygon, shadow,
                           shine, sparkle, star, stroke, tube)

from .buildings import door, roof, window
from .crops import crown
from .faces import face
from .furnishings import wheel
from .plants import fir, posy, tuft

BUILDS = ("first", "second", "final")


def crystal(x, y, color, size=1.0, turn=0):
    facets = [
        polygon([(-16, 0), (-22, -58), (0, -86), (22, -58), (16, 0)], color),
        polygon([(-13, -3), (-18, -57), (0, -80), (-2, -3)], light(color, 0.5), line=0),
    ]
    return place(facets, x, y, size, turn)


def crescent(x, y, size=1.0):
    return place(
        path("M14 -52 C-70 -56 -70 60 10 54 Q40 50 52 22 C-6 40 -28 -20 14 -52 Z", BUTTER, edge=dark(GOLD, 0.4)),
        x,
        y,
        size,
    )


def sprout_spirit(mood="smile"):
    skin = light(GRASS, 0.6)
    shoot = [tube("M0 -120 V-146", LEAF, 7, 3), leaf(0, -144, 62, -62, LEAF, 0.5), leaf(0, -144, 70, 52, LEAF, 0.5)]
    return [
        shoot,
        mirrored([ellipse(28, -4, 20, 11, skin), place(ellipse(0, 0, 20, 11, skin), 68, -54, turn=-35)]),
        path("M0 -128 C74 -124 96 -4 0 -4 C-96 -4 -74 -124 0 -128 Z", skin),
        face(0, -68, 1.6, mood),
    ]


def _gem_rock(stone, gem):
    return [
        crystal(-44, -80, light(gem), 0.9, -28),
        crystal(48, -76, LILAC, 0.85, 30),
        crystal(0, -96, gem, 1.25),
        blob([(-104, 10), (-84, -90), (0, -128), (86, -90), (104, 10)], stone),
        shine(-42, -80, 18, 7),
        face(0, -48, 1.4, "sleep"),
    ]


def _sweetheart_tree():
    fruit = [heart(x, y, 13, WHITE, line=0) for x, y in ((-46, -196), (44, -200), (0, -142))]
    return [
        mirrored(tube("M16 -6 C-30 -50 26 -70 0 -110", WOOD, 14)),
        heart(0, -168, 94, light(CORAL, 0.3)),
        shine(-58, -226, 18, 7),
        fruit,
    ]


def _critter_diner():
    return [
        mirrored(box(72, -160, 14, 162, WOOD, 4)),
        box(-80, -36, 160, 38, light(WOOD, 0.45), 4),
        box(-96, -50, 192, 20, WOOD),
        roof(-150, 118, 62, LEAF),
        circle(0, -180, 22, CREAM, line=3),
        ellipse(0, -174, 9, 7, BARK, line=0),
        [circle(x, y, 4, BARK, line=0) for x, y in ((-11, -185), (0, -191), (11, -185))],
    ]


def _gnome(hat, coat):
    return [
        mirrored(ellipse(24, -6, 22, 12, BARK)),
        path("M-52 -14 Q-56 -110 0 -110 Q56 -110 52 -14 Z", coat),
        mirrored(circle(56, -54, 12, PEACH)),
        path("M-42 -112 Q-46 -56 0 -32 Q46 -56 42 -112 Z", WHITE),
        ellipse(0, -114, 38, 26, light(PEACH)),
        face(0, -114, 1, mouth=False),
        circle(0, -103, 9, BLUSH, line=3),
        path("M-48 -124 Q-26 -200 22 -230 Q22 -176 48 -124 Q0 -142 -48 -124 Z", hat),
    ]


def _frog_prince():
    skin = light(LEAF, 0.2)
    eyes = mirrored(
        [circle(38, -140, 24, skin), circle(38, -140, 14, WHITE, line=0), circle(36, -139, 8, dark(PINE, 0.9), line=0)]
    )
    return [
        mirrored(ellipse(58, -24, 30, 24, skin)),
        ellipse(0, -50, 56, 50, skin),
        ellipse(0, -40, 34, 34, CREAM, line=0),
        ellipse(0, -106, 70, 42, skin),
        eyes,
        stroke("M-26 -102 Q0 -82 26 -102"),
        mirrored(ellipse(46, -100, 10, 6, BLUSH, line=0)),
        crown(0, -150, 1.15),
    ]


def _gem_cart():
    gems = [
        crystal(x, -84, color, size, x * 0.6)
        for x, color, size in ((-44, CORAL, 0.9), (44, MINT, 0.9), (0, WATER, 1.15))
    ]
    return [
        gems,
        path("M-84 -104 H84 L68 -28 H-68 Z", WOOD),
        box(-92, -114, 184, 20, SLATE),
        mirrored(wheel(42, -24, 26)),
    ]


def hourglass(sand=GOLD, frame=GOLD):
    glass = path(
        "M-46 -180 H46 Q48 -124 9 -100 Q48 -76 46 -20 H-46 Q-48 -76 -9 -100 Q-48 -124 -46 -180 Z", light(SKY, 0.5)
    )
    grains = [
        path("M-34 -146 H34 Q22 -118 0 -104 Q-22 -118 -34 -146 Z M-40 -22 Q0 -88 40 -22 Z", sand, line=0),
        stroke("M0 -104 V-50", sand),
    ]
    return [
        glass,
        grains,
        mirrored(tube("M60 -20 V-180", frame, 7, 3)),
        box(-74, -24, 148, 24, frame),
        box(-74, -198, 148, 24, frame),
    ]


def _teapot_cottage():
    china = light(BLUSH, 0.3)
    return [
        tube("M70 -116 C136 -130 130 -44 72 -44", china, 13),
        path("M-66 -44 Q-116 -56 -124 -132 L-102 -136 Q-94 -96 -66 -98 Z", china),
        path("M-54 0 C-122 -60 -70 -150 0 -150 C70 -150 122 -60 54 0 Z", china),
        circle(0, -184, 12, GOLD),
        path("M-52 -138 Q0 -214 52 -138 Z", CORAL),
        door(-16, 0, MINT, 0.8),
        window(42, -88, 14),
    ]


def _dream_balloon():
    def gore(half, color):
        return path(
            f"M{-half * 0.3} -88 C{-half * 1.5} -160 {-half} -262 0 -262 C{half} -262 {half * 1.5} -160 {half * 0.3} -88 Z",
            color,
        )

    return [
        mirrored(stroke("M26 -44 L28 -90", BARK)),
        gore(92, CORAL),
        gore(60, CREAM),
        gore(26, WATER),
        path("M-36 -48 H36 L30 0 H-30 Z", WOOD),
        heart(0, -24, 12, WHITE, line=0),
    ]


def _snow_globe():
    flakes = [circle(x, y, 5, WHITE, line=0) for x, y in ((-48, -130), (-24, -168), (36, -160), (54, -116), (-52, -94))]
    return [
        circle(0, -114, 80, light(BLUE, 0.45)),
        ellipse(0, -56, 52, 17, WHITE, line=0),
        place(fir(), 0, -58, 0.3),
        flakes,
        shine(-40, -160, 20, 7, -45),
        path("M-58 -46 H58 L72 0 H-72 Z", BLUE),
        star(0, -22, 13, GOLD, line=0),
    ]


def _gramophone():
    note = [stroke("M0 0 V-30 L14 -24", BARK), ellipse(-6, 0, 8, 6, BARK, line=0)]
    return [
        tube("M40 -56 Q66 -110 10 -140", GOLD, 14),
        blossom(-16, -160, 70, LILAC, dark(LILAC, 0.4), 6, line=5),
        box(-66, -56, 132, 56, WOOD),
        ellipse(-6, -58, 50, 11, SLATE),
        heart(0, -26, 13, CREAM, line=0),
        place(note, 82, -190),
    ]


def _crescent_lamp():
    return [
        circle(0, -150, 94, BUTTER, line=0, opacity=0.35),
        path("M-46 0 Q-8 -22 -8 -84 H8 Q8 -22 46 0 Z", LILAC),
        crescent(0, -150, 1.45),
        face(-36, -136, 0.8, "sleep"),
        stroke("M20 -222 L34 -184", BARK, 2.5),
        star(38, -168, 21, GOLD, line=3),
    ]


FIGURES = {
    100001: sprout_spirit(),
    100003: _gem_rock(light(STONE, 0.2), WATER),
    200001: _sweetheart_tree(),
    200002: _critter_diner(),
    200003: _gem_rock(light(BLUSH, 0.2), CORAL),
    300001: _gnome(BERRY, BLUE),
    300002: _frog_prince(),
    300003: _gem_cart(),
    300004: hourglass(TEAL),
    300005: _teapot_cottage(),
    300006: _dream_balloon(),
    300007: _snow_globe(),
    300008: _gramophone(),
    300009: _crescent_lamp(),
    300010: _gnome(GOLD, BUTTER),
    300018: hourglass(BERRY),
}


def pedestal(color=STONE):
    return [
        shadow(0, 4, 128, 26),
        path("M-108 -26 V-8 Q0 42 108 -8 V-26 Z", light(color, 0.25)),
        ellipse(0, -26, 108, 28, light(color, 0.65)),
    ]


def obje(obje_id: int, build: str = "first"):
    stage = BUILDS.index(build)
    trim = [[tuft(-100, 12, 0.7)], mirrored(posy(CORAL, 102, 18, 0.6)), mirrored(posy(LILAC, 106, 20, 0.75))][stage]
    glitter = [
        sparkle(x, y, r, BUTTER, line=2)
        for x, y, r in ((-112, -190, 20), (116, -226, 16), (122, -130, 12))
        if stage == 2
    ]
    return [pedestal((STONE, BLUSH, GOLD)[stage]), place(FIGURES[obje_id], 0, -22, 1 + stage * 0.08), trim, glitter]
