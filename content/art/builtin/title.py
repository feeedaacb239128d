"""The title's scenery and logo, and the marks stamped on screenshots."""

from studio import gallery
from studio.palette import *
from studio.shapes import blossom, box, circle, cloud, heart, leaf, path, place, shadow, sky, stroke

from . import feature_icons, ornaments

# The name, as pen strokes on a baseline at y = 0.
LETTERING = (
    "M0 -150 L54 0 L108 -150"
    " M150 -50 H236 C236 -112 146 -116 146 -50 C146 2 200 10 228 -14"
    " M290 -160 V-22 Q290 0 310 0"
    " M358 -96 V0 M358 -60 C364 -108 424 -108 424 -60 V0 M424 -60 C430 -108 490 -108 490 -60 V0"
    " M542 -48 A47 49 0 1 1 542 -47.5"
    " M688 -96 V0 M688 -52 Q696 -96 738 -96"
    " M868 -48 A47 49 0 1 0 868 -47.5 M870 -96 V0"
)


def logo():
    letters = [stroke(LETTERING, color, width) for color, width in [(PINE, 78), (WHITE, 62), (LEAF, 32)]]
    sprout = [leaf(588, -122, 74, -48, LEAF, line=5), leaf(590, -122, 92, 34, GRASS, line=5)]
    return [
        place(stroke(LETTERING, INK, 78, opacity=0.18), 0, 10),
        sprout,
        letters,
        heart(589, -46, 20, CORAL, line=0),
        blossom(-6, -158, 44, BLUSH, GOLD, line=5),
    ]


def tree(x, y, size, fill):
    crown = cloud([(-52, -130, 56), (0, -186, 66), (54, -130, 56), (0, -116, 52)], fill)
    fruit = (circle(dx, dy, 10, CORAL, line=3) for dx, dy in [(-50, -136), (8, -200), (44, -120)])
    return place([shadow(0, 0, 70, 14), box(-14, -90, 28, 90, BARK), crown, fruit], x, y, size)


def puff(x, y, size):
    return place(
        cloud([(-90, 10, 50), (-20, -24, 72), (64, 0, 58), (120, 22, 36), (10, 20, 42)], WHITE, line=0),
        x,
        y,
        size,
        opacity=0.9,
    )


def scenery():
    fence = [
        (box(x, 1262, 440, 12, WHITE, 0, line=3) for x in (0, 640)),
        (box(x, 1228, 24, 84, WHITE, 12, line=3) for x in range(8, 1080, 52) if not 450 < x < 610),
    ]
    return [
        sky(1080, 1200, light(WATER, 0.2), light(BUTTER, 0.6)),
        (puff(*spot) for spot in [(150, 760, 0.8), (900, 720, 0.9)]),
        path("M0 1040 Q200 900 460 1030 T1080 980 V1400 H0 Z", MINT, line=0),
        path("M0 1150 Q540 1010 1080 1160 V1920 H0 Z", light(GRASS, 0.15), line=0),
        path(
            "M505 1150 Q520 1330 400 1480 Q330 1570 340 1700 H740 Q640 1560 630 1440 Q630 1290 575 1150 Z",
            SAND,
            line=0,
        ),
        tree(250, 1170, 1.15, LEAF),
        tree(850, 1180, 1.3, BLUSH),
        place(feature_icons.house(), 348, 830, 3),
        fence,
        place(feature_icons.farm(), 130, 1320, 1.6),
        place(feature_icons.harvest(), 750, 1340, 1.3),
        place(ornaments.meadow(), 0, 1500),
    ]


def corner_clouds():
    """Hangs in the top left corner."""
    back = [(20, 330, 110), (140, 240, 105), (280, 150, 100), (410, 50, 110), (100, 80, 200)]
    front = [(-10, 240, 100), (110, 150, 100), (250, 40, 110), (40, 40, 140)]
    return [cloud(back, light(SKY, 0.6), line=0), cloud(front, WHITE, line=0)]


def draw():
    gallery.picture("Title/clouds", 530, 450, corner_clouds())
    gallery.picture("Title/scenery", 1080, 1920, scenery())
    gallery.picture("Title/logo", 900, 290, place(logo(), 66, 218, 0.9))
    gallery.picture("Title/copyright", 260, 96, place(logo(), 30, 64, 0.24))
    lettering = [stroke(LETTERING, INK, 56), stroke(LETTERING, WHITE, 30)]
    gallery.picture("Title/copyright_old", 260, 96, place(lettering, 30, 64, 0.24))
