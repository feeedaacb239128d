"""What is worn on the head, at the neck and on the back, and what is carried."""

from studio.palette import BARK, BLUSH, BUTTER, CORAL, GOLD, LEAF, PINE, SAND, TEAL, WHITE, WOOD, dark, light
from studio.shapes import (blossom, box, circle, cloud, ellipse, heart, leaf, mirrored, path, place, shine, sparkle,
                           star, stroke, tube)

from .figure import LINE, item, on_face, on_head, seam, shape

STRAW = "#f3d98f"


def bow(x, y, scale, color, turn=0):
    line = min(LINE / scale, 9)
    wing = [
        shape("M4 4 L34 52 L14 50 L0 8 Z", dark(color, 0.1), line=line),
        shape("M0 0 C40 -54 72 -34 68 0 C72 34 40 44 0 0 Z", color, line=line)]
    return place([mirrored(wing), ellipse(0, 0, 14, 16, light(color, 0.2), line=line)], x, y, scale, turn)


def _hat(*shapes, turn=0):
    return {"HeadAccessory_Head_Front": on_head(place(shapes, turn=turn))}


@item(7001)
def straw_hat(color):
    brim = shape("M-192 -70 C-180 -140 180 -140 192 -70 C180 -44 120 -70 0 -70 C-120 -70 -180 -44 -192 -70 Z", STRAW)
    crown = shape("M-124 -104 C-130 -232 130 -232 124 -104 Q0 -84 -124 -104 Z", STRAW)
    band = shape("M-124 -104 L-121 -132 Q0 -112 121 -132 L124 -104 Q0 -84 -124 -104 Z", color, line=4)
    weave = seam("M-70 -160 l14 3 M-20 -176 h16 M36 -152 l16 -2 M-170 -82 l16 -4 M154 -86 l16 4", STRAW)
    return _hat(brim, crown, band, weave, blossom(84, -116, 24, WHITE, GOLD, 6), turn=4)


item(7002)(lambda color: _hat(bow(78, -138, 1.05, color, 26)))


@item(7003)
def beret(color):
    cap = shape("M-122 -96 C-190 -130 -110 -196 10 -194 C140 -192 186 -118 122 -92 Q0 -120 -122 -96 Z", color)
    return _hat(tube("M8 -194 l4 -16", color, 7), cap, seam("M-116 -110 Q0 -136 118 -106", color),
                shine(-70, -162, 26, 8, -16), turn=9)


@item(7004)
def flower_crown(color):
    spots = [(step * 42, -122 + step * step * 5.5) for step in range(-3, 4)]
    leaves = [leaf(x + 14, y, 40, 40 + x / 3, LEAF, line=3) for x, y in spots]
    return _hat(leaves, [
        blossom(x, y, 19 if index % 2 else 27, BUTTER if index % 2 else color, GOLD)
        for index, (x, y) in enumerate(spots)])


@item(7005)
def cat_ears(color):
    ear = [
        shape("M44 -140 Q76 -192 124 -204 Q146 -150 126 -96 Q90 -130 44 -140 Z", color),
        path("M76 -142 Q94 -170 114 -180 Q124 -150 116 -122 Z", BLUSH, line=0)]
    return _hat(mirrored(ear))


@item(7006)
def little_crown(color):
    crown = shape("M-48 -140 L-62 -204 L-28 -178 L0 -216 L28 -178 L62 -204 L48 -140 Q0 -130 -48 -140 Z", color)
    pearls = [circle(x, y, 8, WHITE, line=3) for x, y in ((-62, -206), (0, -218), (62, -206))]
    return _hat(crown, pearls, heart(0, -160, 13, CORAL, line=3), mirrored(circle(32, -156, 5, TEAL, line=2)), turn=14)


@item(7007)
def bobble_hat(color):
    dome = shape("M-146 -84 C-140 -226 140 -226 146 -84 Z", color)
    rim = shape("M-154 -52 Q-164 -76 -150 -100 Q0 -136 150 -100 Q164 -76 154 -52 Q0 -88 -154 -52 Z", light(color, 0.3))
    ribs = [seam(f"M{x} {-108 + x * x / 1300} v28", color) for x in range(-130, 131, 26)]
    bobble = cloud([(-14, -206, 18), (14, -206, 18), (0, -222, 18)], WHITE, 4)
    return _hat(bobble, dome, [sparkle(x, y, 12) for x, y in ((-70, -142), (0, -156), (70, -142))], rim, ribs)


@item(8001)
def warm_scarf(color):
    tail = [
        shape("M8 -350 L38 -352 L44 -270 L12 -266 Z", color),
        stroke("M15 -284 L39 -287 M14 -300 L38 -303", WHITE, 5)]
    return {
        "NeckItem_Neck_Front": [
            tail,
            shape("M-44 -382 H44 Q58 -358 42 -346 Q0 -326 -42 -346 Q-58 -358 -44 -382 Z", color),
            seam("M-34 -362 Q0 -346 34 -362", color)]}


item(8002)(lambda color: {"NeckItem_Neck_Front": bow(0, -348, 0.44, color)})
item(8003)(lambda color: {
    "NeckItem_Neck_Front": [
        circle(step * 9, -330 - step * step * 3.3, 6, color, line=2.5) for step in (-3, 3, -2, 2, -1, 1, 0)]})
item(8004)(lambda color: {
    "NeckItem_Neck_Front": [
        stroke("M-21 -364 Q-16 -336 0 -326 Q16 -336 21 -364", dark(GOLD), 3),
        heart(0, -317, 14, color, line=3)]})


def _glasses(color, lens):
    frame = [place(lens, 54, 22), stroke("M92 16 L120 8", color, 5)]
    return {"Glasses_Head": on_face(mirrored(frame), stroke("M-16 16 Q0 6 16 16", color, 5))}


item(17001)(lambda color: _glasses(color, [
    circle(0, 0, 38, WHITE, line=0, opacity=0.2),
    circle(0, 0, 38, "none", line=5, edge=color)]))
item(17002)(lambda color: _glasses(color, [
    box(-38, -29, 76, 60, WHITE, 14, line=0, opacity=0.2),
    box(-38, -29, 76, 60, "none", 14, line=7, edge=color)]))
item(17003)(lambda color: _glasses(color, [
    heart(0, 3, 42, dark(color, 0.3), line=0, opacity=0.7),
    heart(0, 3, 42, "none", line=6, edge=color),
    shine(-20, -12, 9, 5)]))


def _earrings(*shapes):
    return {
        "EarItem_Head": on_head(place(shapes, 132, 52)),
        "EarItem_Head_Right": on_head(place(shapes, -132, 52, flip=True))}


item(18001)(lambda color: _earrings(circle(0, 0, 8, color, line=3), circle(-2, -2, 2.5, WHITE, line=0)))
item(18002)(lambda color: _earrings(tube("M0 0 a16 17 0 1 0 0.1 0", color, 4, 2)))
item(18003)(lambda color: _earrings(stroke("M-9 26 L0 0 L11 28", PINE, 3), circle(-10, 30, 10, color, line=3),
                                    circle(12, 33, 10, color, line=3)))


def _straps(color):
    return mirrored(tube("M30 -360 Q40 -320 38 -280", color, 8, 3))


@item(6001)
def picnic_backpack(color):
    pack = [box(-92, -352, 184, 140, color, 38, line=LINE), mirrored(box(80, -290, 32, 62, light(color), 12, line=4))]
    return {
        "BackItem_Chest_Back": [pack, box(-104, -380, 208, 38, SAND, 19, line=LINE)],
        "BackItem_Chest_Front": _straps(dark(color, 0.1))}


@item(6002)
def butterfly_wings(color):
    wing = [
        shape("M20 -300 C110 -320 196 -270 166 -200 C130 -150 50 -220 20 -300 Z", light(color, 0.3)),
        shape("M20 -300 C70 -420 196 -460 206 -384 C210 -310 110 -280 20 -300 Z", color),
        [
            circle(x, y, radius, WHITE, line=0, opacity=0.8)
            for x, y, radius in ((168, -380, 18), (140, -334, 10), (140, -222, 14))]]
    return {"BackItem_Chest_BackLarge": mirrored(wing)}


@item(6003)
def angel_wings(color):
    wing = shape(
        "M20 -310 C70 -380 150 -400 204 -410 Q216 -366 182 -346 Q206 -312 164 -296 Q176 -256 130 -256 "
        "Q120 -220 80 -240 Z",
        color)
    return {
        "BackItem_Chest_BackLarge": mirrored([
            wing, seam("M182 -346 L136 -336 M164 -296 L122 -300 M130 -256 L104 -272", color)])}


@item(6004)
def stargazers_cape(color):
    cape = shape(
        "M-50 -362 Q-120 -280 -146 -116 Q-100 -90 -60 -106 Q0 -84 60 -106 Q100 -90 146 -116 Q120 -280 50 -362 Z", color)
    stars = mirrored([star(110, -136, 12, BUTTER, line=0), sparkle(72, -128, 7, BUTTER)])
    clasp = [
        mirrored(shape("M0 -350 L20 -374 L54 -360 Q36 -336 0 -350 Z", color, line=4)),
        star(0, -348, 13, GOLD, line=3)]
    return {"BackItem_Chest_BackLarge": [cape, stars], "BackItem_Chest_Front": clasp}


def _held(*shapes, turn=0):
    return {"LeftHandItem_LeftHand": place(shapes, 87.5, -206, turn=turn)}


@item(19001)
def watering_can(color):
    spout = [tube("M30 72 L76 34", color, 11), place(ellipse(0, 0, 8, 17, light(color), line=4), 82, 29, turn=-40)]
    can = shape("M-32 30 H32 L38 92 Q0 102 -38 92 Z", color)
    return _held(tube("M-24 32 C-24 -12 24 -12 24 32", color, 6), spout, can, blossom(0, 64, 16, WHITE, GOLD, line=2))


@item(19002)
def bouquet(color):
    flowers = [
        blossom(x, y, 23, tint, GOLD)
        for x, y, tint in ((0, -108, color), (-26, -80, WHITE), (28, -82, light(color)), (0, -66, color))]
    leaves = [leaf(0, -60, 72, turn, LEAF) for turn in (-44, 44)]
    return _held(leaves, shape("M0 34 L-42 -66 H42 Z", SAND), flowers, bow(0, -26, 0.3, CORAL), turn=30)


@item(19003)
def apple_basket(color):
    apples = [[circle(x, y, 16, color), shine(x - 5, y - 6, 5, 3)] for x, y in ((-22, 48), (22, 48), (0, 42))]
    basket = [
        shape("M-46 54 H46 Q44 102 26 104 H-26 Q-44 102 -46 54 Z", WOOD),
        seam("M-40 72 H40 M-36 88 H36 M-16 58 V100 M16 58 V100", WOOD, 3)]
    return _held(tube("M-40 56 C-40 -18 40 -18 40 56", BARK, 5), apples, basket)


@item(19004)
def star_wand(color):
    glitter = [sparkle(x, y, size, BUTTER) for x, y, size in ((42, -92, 10), (-34, -146, 8))]
    return _held(tube("M0 30 V-100", WHITE, 7, 3), bow(0, -82, 0.3, CORAL), star(0, -120, 36, color, line=LINE),
                 glitter, turn=32)
