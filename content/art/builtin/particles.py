"""What effects scatter."""

from studio.icons import IconSet
from studio.palette import *
from studio.shapes import circle, ellipse, path, shine

icon = IconSet()
draw = icon.draw


@icon
def drop():
    return [path("M64 14 C84 44 98 62 98 80 A34 34 0 0 1 30 80 C30 62 44 44 64 14 Z", WATER), shine(50, 76, 6, 11)]


@icon
def petal():
    return path("M64 116 C20 84 26 30 54 14 L64 30 L74 14 C102 30 108 84 64 116 Z", BLUSH)


@icon
def seed():
    return [ellipse(64, 64, 28, 42, WOOD), shine(54, 50, 5, 10)]


@icon
def glow():
    return circle(64, 64, 44, WHITE, line=0)
