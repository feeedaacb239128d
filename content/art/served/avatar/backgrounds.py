"""The scenes behind an avatar on its card."""

import random

from studio.palette import (BARK, BERRY, BLUSH, BUTTER, CORAL, CREAM, GOLD, GRASS, LEAF, LILAC, MINT, NIGHT, ORANGE,
                            PEACH, PINE, PLUM, SAND, SKY, WATER, WHITE, dark, light, mix)
from studio.shapes import around, blossom, box, circle, cloud, ellipse, leaf, path, place, sky, sparkle, star, stroke

WIDTH, HEIGHT = 450, 820


def _hill(left, crest, right, color):
    return path(f"M0 {left} Q225 {crest} 450 {right} V820 H0 Z", color, line=0)


def _cloud(x, y, scale=1.0):
    return place(cloud([(-40, 6, 24), (-8, -10, 34), (30, 2, 27), (56, 12, 17), (6, 12, 20)], WHITE, 0), x, y, scale)


def _scatter(count, top, bottom):
    dice = random.Random(count + top)
    return [((index + dice.random()) * WIDTH / count, dice.uniform(top, bottom)) for index in range(count)]


def _tree(x, y, scale, color):
    crown = cloud([(-54, -190, 56), (0, -240, 68), (56, -186, 56), (0, -170, 56)], color, 0)
    glow = cloud([(-20, -256, 30), (-56, -204, 22)], light(color, 0.3), 0)
    return place([box(-11, -140, 22, 140, light(BARK, 0.25), line=0), crown, glow], x, y, scale)


def _flowers(*colors):
    return [
        blossom(x, y, 11, colors[index % len(colors)], GOLD, line=0)
        for index, (x, y) in enumerate(_scatter(12, 640, 810))]


def _sunny_meadow():
    fence = [box(0, 566, 450, 10, WHITE, line=0), [box(x, 540, 16, 70, WHITE, line=0) for x in range(10, 450, 46)]]
    sun = [circle(376, 84, 64, BUTTER, line=0, opacity=0.4), circle(376, 84, 42, BUTTER, line=0)]
    return [sky(WIDTH, HEIGHT, SKY, CREAM), sun, _cloud(80, 110), _cloud(410, 300, 0.7), _hill(480, 420, 540, MINT),
            _tree(36, 520, 0.6, mix(LEAF, MINT, 0.4)), fence, _hill(610, 570, 606, GRASS), _flowers(WHITE, BLUSH)]


def _cherry_blossom():
    petals = [place(ellipse(0, 0, 8, 5, light(CORAL), line=0), x, y, turn=x * 3) for x, y in _scatter(22, 20, 800)]
    return [
        sky(WIDTH, HEIGHT, light(BLUSH, 0.5), CREAM),
        _hill(590, 550, 590, light(GRASS)),
        _tree(10, 620, 1.7, BLUSH),
        _tree(446, 610, 1.5, BLUSH),
        path("M190 572 H260 L430 820 H20 Z", light(SAND), line=0), petals]


def _rainbow_sky():
    bands = [
        circle(225, 470, 380 - 24 * index, "none", line=25, edge=light(color))
        for index, color in enumerate((CORAL, PEACH, BUTTER, MINT, LILAC))]
    floor = cloud([(x, 720 + x % 40, 110) for x in range(0, 500, 90)], WHITE, 0)
    return [
        sky(WIDTH, HEIGHT, light(WATER), light(SKY, 0.6)), bands,
        _cloud(20, 300, 1.1),
        _cloud(430, 340, 1.2), floor,
        box(0, 740, 450, 80, WHITE, 0, line=0)]


def _seaside():
    ripples = [stroke(f"M{x:.0f} {y:.0f} q10 -8 20 0 q10 -8 20 0", WHITE, 4, 0.7) for x, y in _scatter(8, 450, 570)]
    gulls = [stroke(f"M{x} {y} q12 -14 22 0 q10 -14 22 0", WHITE, 5) for x, y in ((40, 90), (96, 56))]
    return [
        sky(WIDTH, HEIGHT, WATER, CREAM),
        _cloud(380, 110, 1.1), gulls,
        box(0, 420, 450, 260, WATER, 0, line=0), ripples,
        _hill(600, 640, 584, WHITE),
        _hill(618, 660, 604, light(SAND, 0.2)),
        star(56, 740, 22, CORAL, line=0),
        star(400, 700, 14, PEACH, line=0)]


def _starry_night():
    stars = [sparkle(x, y, 5 + x % 8, BUTTER) for x, y in _scatter(30, 10, 560)]
    moon = path("M384 36 A50 50 0 1 0 428 116 A44 44 0 0 1 384 36 Z", BUTTER, line=0)
    fireflies = [circle(x, y, 4, BUTTER, line=0, opacity=0.7) for x, y in _scatter(10, 620, 800)]
    return [
        sky(WIDTH, HEIGHT, NIGHT, LILAC), stars, moon,
        _hill(560, 520, 600, mix(PLUM, NIGHT, 0.4)),
        _hill(660, 600, 640, mix(NIGHT, PINE, 0.3)), fireflies]


def _autumn_wood():
    leaves = [leaf(x, y, 26, x * 5, (ORANGE, CORAL, GOLD)[int(y) % 3], line=0) for x, y in _scatter(18, 30, 810)]
    return [
        sky(WIDTH, HEIGHT, PEACH, CREAM),
        _tree(130, 590, 0.9, light(GOLD)),
        _tree(330, 590, 1, light(ORANGE)),
        _hill(590, 560, 590, mix(SAND, GOLD, 0.3)),
        _tree(0, 640, 1.8, ORANGE),
        _tree(456, 630, 1.6, mix(CORAL, ORANGE, 0.4)), leaves]


def _rose_arch():
    spots = [(x, y) for x, y, _ in around(225, 250, 204, 20) if y < 260] + [
        (x, y) for x in (21, 429) for y in range(316, 660, 66)]
    roses = [[
        circle(x, y, 17, color, line=0),
        stroke(f"M{x - 8:.0f} {y:.0f} a8 8 0 1 1 8 8 a4 4 0 0 1 0 -9", dark(color, 0.2), 2.5)]
             for (x, y), color in zip(spots, (CORAL, BLUSH, light(BERRY, 0.15)) * 9)]
    return [
        sky(WIDTH, HEIGHT, light(LILAC, 0.5), CREAM),
        _hill(620, 580, 620, GRASS),
        cloud([(x, y, 40) for x, y in spots], light(LEAF, 0.15), 0), roses,
        _flowers(BLUSH, WHITE)]


SCENES = {5001: _sunny_meadow, 5002: _cherry_blossom, 5003: _rainbow_sky, 5004: _seaside, 5005: _starry_night,
          5006: _autumn_wood, 5007: _rose_arch}
