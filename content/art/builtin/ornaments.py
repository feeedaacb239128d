"""What decorates frames, windows and the covers between scenes."""

import random

from studio import gallery
from studio.palette import *
from studio.shapes import around, blossom, circle, ellipse, heart, leaf, path, place, polygon, sky
from studio.shapes import sparkle, stroke

WIDTH, HEIGHT = 1080, 1920


def sprig(crown):
    """Leaves that spread from the top left corner of a frame, under a flower or a heart."""
    leaves = [(96, 84, LEAF), (78, 52, GRASS), (88, 184, LEAF), (62, 222, GRASS), (66, 128, PINE)]
    return [(leaf(62, 62, length, turn, fill, 0.32, line=3) for length, turn, fill in leaves), crown]


def twig():
    leaves = ([leaf(x, 32, 30, 50, LEAF, line=2), leaf(x, 32, 30, 130, GRASS, line=2)] for x in (14, 40))
    return [stroke("M4 32 H70", PINE, 3), leaves, leaf(64, 32, 30, 90, LEAF, line=2)]


def wallpaper(top, bottom, motif):
    spots = ((column * 216 + row % 2 * 108, row * 160 + 60, row + column) for row in range(12) for column in range(6))
    return [sky(WIDTH, HEIGHT, top, bottom), (place(motif, x, y, turn=index % 3 * 24 - 24) for x, y, index in spots)]


def meadow():
    scatter = random.Random(8)
    flowers = (
        blossom(x + scatter.randint(-30, 30), scatter.randint(250, 380), scatter.randint(16, 26), fill, GOLD, line=2)
        for x, fill in zip(range(50, WIDTH, 110), [WHITE, BLUSH, BUTTER] * 4)
    )
    return [
        path("M0 110 Q240 0 560 110 T1080 70 V420 H0 Z", light(GRASS), line=0),
        path("M0 230 Q300 130 620 200 T1080 180 V420 H0 Z", GRASS, line=0),
        flowers,
    ]


def rays():
    tips = [(x, y) for x, y, _ in around(400, 400, 400, 28)]
    beams = (polygon([(400, 400), a, b], BUTTER, line=0, opacity=0.55) for a, b in zip(tips[::2], tips[1::2]))
    return [beams, (circle(400, 400, radius, WHITE, line=0, opacity=0.25) for radius in (240, 190, 140))]


def draw():
    gallery.picture(
        "Ornament/sprig",
        170,
        170,
        sprig([blossom(62, 62, 34, WHITE, GOLD), blossom(104, 40, 17, BLUSH, GOLD, line=3)]),
    )
    gallery.picture(
        "Ornament/sprig_pair",
        170,
        170,
        sprig([place(heart(0, 0, 32, CORAL), 62, 64, turn=-18), blossom(106, 40, 17, WHITE, GOLD, line=3)]),
    )
    gallery.picture("Ornament/twig", 100, 64, twig())
    gallery.picture("Ornament/rays", 800, 800, rays())
    gallery.picture("Ornament/meadow", WIDTH, 420, meadow())
    petals = (
        place(ellipse(0, 0, 9, 15, WHITE, line=0, opacity=(index + 1) / 10), x, y, turn=angle + 90)
        for index, (x, y, angle) in enumerate(around(128, 128, 108, 10))
    )
    gallery.picture("Ornament/petal_ring", 256, 256, petals)

    leaves = path("M0 26 Q30 0 0 -26 Q-30 0 0 26 Z", WHITE, line=0, opacity=0.4)
    gallery.picture("Backdrop/leaf", WIDTH, HEIGHT, wallpaper(light(GRASS, 0.6), light(BUTTER, 0.55), leaves))
    gallery.picture(
        "Backdrop/pair",
        WIDTH,
        HEIGHT,
        wallpaper(light(BLUSH, 0.25), light(PEACH, 0.6), heart(0, 0, 24, WHITE, line=0, opacity=0.45)),
    )
    gallery.picture("Backdrop/sky", WIDTH, HEIGHT, wallpaper(SKY, light(MINT, 0.6), sparkle(0, 0, 22, opacity=0.55)))
    gallery.picture("Backdrop/night", WIDTH, HEIGHT, wallpaper(NIGHT, PLUM, sparkle(0, 0, 16, BUTTER, opacity=0.4)))
