"""The marks on an obje's card: its rank plate, the frame of its build and the sign of its category."""

from studio import gallery
from studio.palette import *
from studio.shapes import around, box, circle, ellipse, leaf, path, polygon, shine, sparkle, star, stroke

RANKS = 5
BUILDS = 7
CARD = 420

# From a plain wooden plate up to a golden one.
_RANK_COLORS = (WOOD, LEAF, WATER, CORAL, GOLD)
# Each build warms the card's frame by one step.
_BUILD_COLORS = (SAND, GRASS, TEAL, BLUE, LILAC, CORAL, GOLD)


def _rank_plate(rank: int):
    color = _RANK_COLORS[rank - 1]
    pips = [polygon(((cx, 28), (cx + 12, 40), (cx, 52), (cx - 12, 40)), WHITE, line=3)
            for cx in (80 + (i - (rank - 1) / 2) * 28 for i in range(rank))]
    return [box(8, 12, 144, 56, color, 24, edge=dark(color)), shine(36, 26, 14, 6), *pips]


def _build_frame(build: int):
    color = _BUILD_COLORS[build - 1]
    corners = [] if build < 4 else [sparkle(x, y, 22, WHITE, edge=dark(color)) for x, y in ((34, 34), (386, 34))]
    if build >= 6:
        corners += [sparkle(x, y, 22, WHITE, edge=dark(color)) for x, y in ((34, 386), (386, 386))]
    edge = path("M40 6 H380 A34 34 0 0 1 414 40 V380 A34 34 0 0 1 380 414 H40 A34 34 0 0 1 6 380 V40 A34 34 0 0 1 40 6 Z "
                "M46 26 A20 20 0 0 0 26 46 V374 A20 20 0 0 0 46 394 H374 A20 20 0 0 0 394 374 V46 A20 20 0 0 0 374 26 Z",
                color, edge=dark(color))
    return [edge, *corners]


def _build_badge(build: int):
    color = _BUILD_COLORS[build - 1]
    dots = [circle(x, y, 7, WHITE, line=2) for x, y, _ in around(64, 64, 36, build)]
    return [circle(64, 64, 54, color, edge=dark(color)), circle(64, 64, 20, light(color), line=3), *dots, shine(40, 40, 10, 6)]


# Each sign is drawn in the colour that names its category: green, yellow, red, blue, and the light's gold.
def _categories():
    return {
        1: [path("M64 116 C14 94 16 40 64 14 C112 40 114 94 64 116 Z", LEAF), stroke("M64 112 V44 M64 84 L44 64 M64 70 L84 50", WHITE, 6)],
        2: [polygon(((64, 12), (108, 50), (64, 116), (20, 50)), GOLD), polygon(((64, 12), (82, 50), (64, 116), (46, 50)), BUTTER, line=3), shine(44, 40, 8, 5)],
        3: [circle(64, 64, 50, BERRY), star(64, 62, 30, BLUSH), circle(94, 34, 6, WHITE, line=0)],
        4: [path("M64 20 L80 48 L112 52 L88 74 L96 108 L64 90 L32 108 L40 74 L16 52 L48 48 Z", BLUE), circle(64, 64, 12, SKY, line=3)],
        5: [circle(64, 64, 30, GOLD), *[stroke(f"M{64 + 40 * dx} {64 + 40 * dy} L{64 + 54 * dx} {64 + 54 * dy}", ORANGE, 8)
                                          for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))],
            shine(54, 52, 9, 6)],
    }


def draw() -> None:
    for rank in range(1, RANKS + 1):
        gallery.picture(f"Icon/obje_rank_{rank}", 160, 80, _rank_plate(rank))
    for build in range(1, BUILDS + 1):
        gallery.picture(f"Ornament/obje_frame_{build}", CARD, CARD, _build_frame(build))
    for build in range(1, BUILDS + 1):
        gallery.picture(f"Icon/obje_build_{build}", 128, 128, _build_badge(build))
    for category, drawing in _categories().items():
        gallery.picture(f"Icon/obje_category_{category}", 128, 128, drawing)
