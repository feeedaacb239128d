"""The tutorial's pointers: the finger on a button, the marker over a plot, and the glow around what is highlighted."""

from studio import gallery
from studio.palette import *
from studio.shapes import box, circle, ellipse, path, place, shine, stroke

FINGER = 128
# Short enough that every tap on it also lies over the plot it stands on.
FIELD_WIDTH = 150
FIELD_HEIGHT = 200
GLOW = 256

# The places that the tutorial points at in the garden, and the buttons it highlights.
FIELD_TARGETS = ("firstFarm", "allFarm", "firstMine")
UNMASK_TARGETS = (
    "gardenUIScriptTaskButton",
    "gardenUIScriptPair1Button",
)


def hand():
    """A hand that points up, its fingertip at the top middle of the square."""
    skin = PEACH
    return [
        stroke("M40 22 L32 14 M88 22 L96 14 M64 6 V0", GOLD, 6),
        box(52, 12, 24, 62, skin, 12),
        box(30, 54, 68, 52, skin, 22),
        stroke("M52 62 V74 M64 60 V74 M76 62 V74", dark(skin, 0.35), 4),
        box(38, 100, 52, 22, WATER, 8),
        shine(60, 24, 4, 8, 0),
    ]


def field_marker():
    """A round arrow that bobs over a plot, pointing down at it."""
    arrow = [
        ellipse(110, 282, 70, 16, GOLD, line=6, edge=WHITE, opacity=0.8),
        circle(110, 96, 84, CREAM, edge=GOLD, line=10),
        path("M110 180 L64 118 H90 V40 H130 V118 H156 Z", LEAF, edge=WHITE, line=8),
        shine(82, 62, 14, 8),
    ]
    return place(arrow, 0, 0, FIELD_HEIGHT / 300)


def glow():
    """A soft frame, open in the middle, that is stretched around a button."""
    return [
        box(10, 10, GLOW - 20, GLOW - 20, "none", 52, line=16, edge=light(GOLD, 0.5), opacity=0.6),
        box(22, 22, GLOW - 44, GLOW - 44, "none", 44, line=8, edge=GOLD),
    ]


def draw():
    gallery.picture("Tutorial/Glow", GLOW, GLOW, glow())
    gallery.picture("Tutorial/FingerUp", FINGER, FINGER, hand())
    gallery.picture("Tutorial/FingerDown", FINGER, FINGER, place(hand(), FINGER, FINGER, turn=180))
    for target in FIELD_TARGETS:
        gallery.picture(f"Tutorial/TapGuideField/{target}", FIELD_WIDTH, FIELD_HEIGHT, field_marker())
    for target in UNMASK_TARGETS:
        gallery.picture(f"Tutorial/Unmask/{target}", GLOW, GLOW, glow())
