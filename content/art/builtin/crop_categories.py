"""The four kinds of crop."""

from studio.icons import IconSet
from studio.palette import *
from studio.shapes import box, circle, ellipse, path, shine, stroke

icon = IconSet()
draw = icon.draw


@icon
def vegetable():
    return [path("M64 116 C8 92 14 34 64 12 C114 34 120 92 64 116 Z", LEAF), stroke("M64 114 V40 M64 88 L42 66 M64 74 L86 52", WHITE, 5)]


@icon
def root():
    return [ellipse(52, 26, 10, 18, LEAF), ellipse(76, 26, 10, 18, LEAF), path("M36 50 Q64 30 92 50 Q84 96 64 120 Q44 96 36 50 Z", GOLD)]


@icon
def fruit():
    return [stroke("M64 36 V14", WOOD, 7), circle(64, 74, 42, BERRY), ellipse(84, 24, 16, 8, LEAF), shine(46, 58, 9, 6)]


@icon
def mushroom():
    cap = path("M12 72 A52 56 0 0 1 116 72 Q64 86 12 72 Z", CORAL)
    return [box(46, 62, 36, 54, CREAM, 14), cap, circle(46, 48, 8, WHITE, line=0), circle(82, 54, 10, WHITE, line=0)]
