"""Tops, bottoms, legwear and gloves. A top that also draws regions of the bottoms is a one-piece."""

from studio.palette import BERRY, BUTTER, CORAL, CREAM, GOLD, LEAF, SAND, WHITE, dark, light
from studio.shapes import blossom, box, circle, cloud, ellipse, leaf, mirrored, path, place, sparkle, stroke

from .accessories import bow
from .body import HIPS, foot, hand, shin, thigh
from .figure import ANKLE, ELBOW, ITEMS, KNEE, LINE, WRIST, item, limb, on_arms, on_legs, seam, shape


def _bodice(color, hem=-218, flare=56, neckline=-346):
    side = f"Q-50 -364 -58 -342 L-51 -272 L{-flare} {hem} Q0 {hem + 12} {flare} {hem} L51 -272 L58 -342"
    return shape(f"M-19 -366 {side} Q50 -364 19 -366 Q0 {neckline} -19 -366 Z", color)


def _collar(color):
    return mirrored(shape("M0 -350 L19 -371 L33 -360 L20 -334 Z", color, line=4))


def _buttons(color, *heights, x=0):
    return [circle(x, y, 3.8, color, line=2) for y in heights]


def _short_sleeves(color):
    return on_arms({"Tops_*UpperArm": limb(0, 40, 20, 22, color, hem=True, shoulder=True)})


def _puff_sleeves(color):
    puff = [box(-18, 26, 36, 13, light(color, 0.5), 5, line=4), ellipse(2, 7, 24, 26, color, line=LINE)]
    return on_arms({"Tops_*UpperArm": puff})


def _long_sleeves(color, cuff, upper=(), lower=()):
    return on_arms({
        "Tops_*UpperArm": [limb(0, ELBOW, 20, 19, color, shoulder=True), upper],
        "Tops_*LowerArm": [
            limb(ELBOW, WRIST - 8, 19, 19, color, hem=True), lower,
            box(-18, WRIST - 11, 36, 13, cuff, 5, line=4)],
        })


def _skirt(color, hem, flare, *details, frill=None):
    bulge, hip = flare * 0.8, hem * 0.4 - 140
    outline = f"M-47 -256 Q{-bulge} {hip} {-flare} {hem} Q0 {hem + 30} {flare} {hem} Q{bulge} {hip} 47 -256 Z"
    scallops = ((flare * step / 5.4, hem + 17 - 0.56 * step * step, 11) for step in range(-5, 6))
    return {"Bottoms_UpperLeg_Front": [frill and cloud(scallops, frill, 4), shape(outline, color), details]}


def _folds(color, hem, flare):
    return mirrored(
        seam(f"M{flare * 0.3} {hem - 44} L{flare * 0.4} {hem + 8} M{flare * 0.62} {hem - 36} L{flare * 0.74} {hem + 3}",
             color))


def _trousers(color, length=ANKLE - 4, cuff=None, upper=(), lower=()):
    seat = [
        path(HIPS, color, line=0),
        stroke("M-51 -204 Q-54 -226 -47 -256 H47 Q54 -226 51 -204", dark(color, 0.6), LINE)]
    turn_up = cuff and box(-24, length - 10, 48, 16, cuff, 5, line=4)
    if length < KNEE:
        legs = {"Bottoms_*UpperLeg_Front": [limb(0, length, 25, 26, color, hem=True), turn_up]}
    else:
        legs = {"Bottoms_*UpperLeg_Front": [limb(0, KNEE, 25, 22, color), upper],
                "Bottoms_*LowerLeg_Front": [limb(KNEE, length, 22, 21, color, hem=True), lower, turn_up]}
    return {"Bottoms_Pelvis_Front": [seat, seam("M0 -236 V-186", color)], **on_legs(legs)}


def _bands(color, half_width, *heights, width=8):
    return [
        path(f"M{-half_width} {y} Q0 {y + 6} {half_width} {y} v{width} Q0 {y + 6 + width} {-half_width} {y + width} Z",
             color, line=0) for y in heights]


@item(2001)
def garden_shirt(color):
    pocket = shape("M18 -314 H40 V-296 Q29 -288 18 -296 Z", light(color, 0.3), line=3)
    front = [
        seam("M0 -348 V-214", color),
        _buttons(WHITE, -322, -290, -258, -230),
        leaf(29, -312, 20, 15, LEAF, line=2.5), pocket]
    return {"Tops_Chest": [_bodice(color), front, _collar(WHITE)], **_long_sleeves(color, WHITE)}


@item(2002)
def puff_blouse(color):
    collar = mirrored(shape("M0 -352 L19 -369 Q44 -358 34 -340 Q14 -324 0 -352 Z", WHITE, line=4))
    front = [_buttons(CORAL, -304, -280, -256), collar, bow(0, -346, 0.3, CORAL)]
    return {"Tops_Chest": [_bodice(color, -240, 52), front], **_puff_sleeves(color)}


@item(2003)
def sprout_t_shirt(color):
    sprout = [
        stroke("M0 -272 V-294", dark(LEAF), 4),
        leaf(0, -290, 28, -52, LEAF, line=3),
        leaf(0, -290, 28, 52, LEAF, line=3)]
    return {"Tops_Chest": [_bodice(color), seam("M-24 -358 Q0 -336 24 -358", color), sprout], **_short_sleeves(color)}


@item(2004)
def striped_sweater(color):
    stripes = [
        _bands(color, 52, -330, -306),
        _bands(color, 49.5, -282, -258),
        box(-56, -232, 112, 18, color, 7, line=4)]
    sleeves = _long_sleeves(CREAM, color, _bands(color, 17, 8, 32, 54), _bands(color, 16.5, 76, 96))
    return {"Tops_Chest": [_bodice(CREAM, -224, 54), stripes, stroke("M-20 -363 Q0 -346 20 -363", color, 9)], **sleeves}


@item(2005)
def cosy_hoodie(color):
    hood = shape("M0 -340 Q-56 -344 -56 -372 Q-40 -388 -18 -376 L0 -358 L18 -376 Q40 -388 56 -372 Q56 -344 0 -340 Z",
                 light(color, 0.2))
    pouch = shape("M-24 -274 H24 L36 -238 H-36 Z", light(color, 0.2), line=3.5)
    front = [
        pouch,
        box(-58, -226, 116, 16, dark(color, 0.12), 7, line=4),
        mirrored(stroke("M12 -342 L14 -304", WHITE, 4.5)), hood]
    return {"Tops_Chest": [_bodice(color, -220, 60), front], **_long_sleeves(color, dark(color, 0.12))}


@item(20031020)
def gardeners_shirt(color):
    pockets = mirrored(box(14, -302, 28, 26, light(color, 0.25), 5, line=3.5))
    buttons = [circle(0, y, 4.5, WHITE, line=2.5) for y in (-332, -300, -268)]
    collar = mirrored(shape("M0 -350 L-28 -366 L-32 -344 Z", WHITE))
    placket = stroke("M0 -348 V-226", dark(color, 0.15), 3)
    return {"Tops_Chest": [_bodice(color, -222, 56), pockets, placket, buttons, collar],
            **_long_sleeves(color, dark(color, 0.12))}


@item(2006)
def daisy_sundress(color):
    straps = mirrored(box(22, -364, 12, 42, color, 4, line=4))
    bodice = shape("M-52 -326 Q-26 -338 0 -326 Q26 -338 52 -326 L48 -250 H-48 Z", color)
    daisies = [
        blossom(x, y, 13, WHITE, GOLD, 6, 2) for x, y in ((-58, -148), (-20, -186), (4, -134), (38, -198), (58, -150))]
    sash = [box(-51, -264, 102, 16, WHITE, 6, line=4), blossom(24, -256, 16, WHITE, GOLD, 6, 3)]
    return {"Tops_Chest": [straps, bodice, sash], **_skirt(color, -124, 96, daisies, frill=WHITE)}


def _open_jacket(color, hem):
    return mirrored(shape(f"M20 -367 Q50 -364 58 -342 L52 -272 L59 {hem} Q30 {hem + 10} 2 {hem + 4} L0 -288 Z", color))


@item(2007)
def knit_cardigan(color):
    knit = mirrored(seam("M32 -312 l6 9 l-6 9 l6 9 l-6 9 l6 9 l-6 9", color, 3))
    front = [_open_jacket(color, -212), knit, _buttons(BUTTER, -274, -252, -228)]
    return {"Tops_Chest": [_bodice(WHITE), front], **_long_sleeves(color, light(color))}


@item(2008)
def date_night_blazer(color):
    tie = shape("M0 -352 L8 -342 L4 -336 L10 -300 L0 -286 L-10 -300 L-4 -336 L-8 -342 Z", BERRY, line=3)
    lapels = mirrored(shape("M21 -367 L38 -346 L28 -338 L34 -328 L1 -282 Z", light(color, 0.15), line=3.5))
    front = [
        tie,
        _collar(WHITE),
        _open_jacket(color, -204), lapels,
        _buttons(GOLD, -266, -240),
        mirrored(seam("M26 -242 H46", color))]
    return {"Tops_Chest": [_bodice(WHITE), front], **_long_sleeves(color, WHITE)}


@item(2009)
def farmers_overalls(color):
    bib = shape("M-51 -228 L-50 -262 Q-34 -268 -32 -320 H32 Q34 -268 50 -262 L51 -228", color)
    straps = mirrored([box(18, -366, 13, 54, color, 4, line=3.5), _buttons(GOLD, -312, x=24)])
    pocket = shape("M-17 -296 H17 V-274 Q0 -262 -17 -274 Z", light(color, 0.25), line=3)
    return {
        "Tops_Chest": [_bodice(CREAM, -246, 49), bib, straps, pocket], **_short_sleeves(CREAM),
        **_trousers(color, 156, light(color, 0.45))}


@item(2010)
def sailor_top(color):
    collar = mirrored([
        shape("M18 -369 L50 -356 Q38 -322 0 -306 Z", color, line=4),
        stroke("M40 -352 Q32 -330 10 -318", WHITE, 3)])
    sleeves = on_arms({
        "Tops_*UpperArm": [limb(0, 42, 20, 22, WHITE, hem=True, shoulder=True),
                           _bands(color, 19.5, 28)]})
    return {
        "Tops_Chest": [_bodice(WHITE, -226, 54),
                       _bands(color, 51, -244), collar,
                       bow(0, -306, 0.42, BERRY)], **sleeves}


@item(2011)
def starlight_gown(color):
    stars = [
        sparkle(x, y, size, BUTTER)
        for x, y, size in ((-92, -66, 11), (-62, -150, 8), (70, -128, 11), (98, -58, 8), (44, -204, 7), (-40, -210, 6))]
    petticoat = shape("M0 -250 Q-20 -120 -58 -23 Q0 -14 58 -23 Q20 -120 0 -250 Z", light(color, 0.55), line=4)
    bodice = shape("M-53 -328 Q-26 -346 0 -324 Q26 -346 53 -328 L47 -254 L0 -240 L-47 -254 Z", color)
    trim = [stroke("M-46 -255 L0 -242 L46 -255", GOLD, 7), sparkle(0, -296, 17, BUTTER)]
    return {
        "Tops_Chest": [bodice, trim], **_puff_sleeves(light(color, 0.55)),
        **_skirt(color, -34, 130, petticoat, stars, frill=WHITE)}


@item(2012)
def festival_yukata(color):
    def flowers(*spots):
        return [blossom(x, y, 13, WHITE, GOLD, line=2) for x, y in spots]

    robe = shape("M-50 -256 Q-62 -200 -54 -44 Q0 -32 54 -44 Q62 -200 50 -256 Z", color)
    obi = [
        box(-54, -282, 108, 42, BUTTER, 6, line=LINE),
        stroke("M-51 -261 H51", BERRY, 4),
        circle(0, -261, 6, BERRY, line=2)]
    lapels = stroke("M-19 -364 L0 -334 M19 -364 L-28 -288", WHITE, 9)
    hanging = shape(f"M-19 {ELBOW} L-21 {WRIST - 4} L26 {WRIST + 22} Q44 {WRIST + 20} 40 {WRIST} L19 {ELBOW}", color)
    sleeves = on_arms({"Tops_*UpperArm": limb(0, ELBOW, 20, 19, color, shoulder=True),
                       "Tops_*LowerArm": [circle(0, ELBOW, 16.5, color, line=0), hanging, flowers((12, 112))]})
    skirt = [robe, seam("M-24 -240 L-30 -42", color), flowers((22, -200), (-6, -146), (30, -104), (-2, -66))]
    return {
        "Tops_Chest": [_bodice(color, -250, 50), lapels, flowers((24, -312)), obi], "Bottoms_UpperLeg_Front": skirt,
        **sleeves}


@item(2013)
def strawberry_apron_dress(color):
    berry = [
        shape("M0 16 Q-20 0 -13 -11 Q0 -17 13 -11 Q20 0 0 16 Z", BERRY, line=3),
        mirrored(leaf(0, -12, 14, 70, LEAF, line=2)),
        [circle(x, y, 1.6, BUTTER, line=0) for x, y in ((-6, -3), (6, -3), (0, 5))]]
    apron = [
        shape("M-34 -254 Q-66 -180 -56 -156 Q0 -128 56 -156 Q66 -180 34 -254 Z", WHITE, line=4),
        place(berry, 0, -188, 1.3)]
    bib = [
        mirrored(box(19, -366, 13, 50, WHITE, 5, line=3.5)),
        box(-32, -324, 64, 70, WHITE, 10, line=4),
        bow(0, -316, 0.34, color)]
    dots = [
        circle(x, y, 4, WHITE, line=0)
        for x, y in ((-80, -140), (-48, -126), (-16, -120), (16, -120), (48, -126), (80, -140))]
    top = [_bodice(color, -252, 49), bib, box(-51, -264, 102, 15, WHITE, 6, line=4)]
    return {"Tops_Chest": top, **_puff_sleeves(color), **_skirt(color, -122, 104, dots, apron, frill=WHITE)}


item(3001)(lambda color: _trousers(color, lower=seam(f"M2 {KNEE + 10} V{ANKLE - 14}", color, 2.5)))
item(3002)(lambda color: _skirt(color, -134, 90, _folds(color, -134, 90), frill=WHITE))
item(3003)(lambda color: _trousers(color, 66, light(color, 0.3)))
item(3004)(
    lambda color: _trousers(color, 150, light(color, 0.55), upper=ellipse(0, 58, 9, 22, light(color, 0.2), line=0)))


@item(3005)
def pleated_skirt(color):
    pleats = [seam(f"M{step * 14} -236 L{step * 24} {-135 - step * step}", color) for step in range(-3, 4)]
    return _skirt(color, -148, 82, pleats, stroke("M-76 -160 Q0 -134 76 -160", WHITE, 4))


@item(3006)
def meadow_maxi_skirt(color):
    spots = ((-60, -76), (-20, -62), (22, -72), (62, -70), (-40, -126), (4, -116), (46, -134), (-16, -180), (28, -192))
    return _skirt(color, -54, 92, [blossom(x, y, 10, BUTTER if y % 4 else WHITE, CORAL, line=2) for x, y in spots])


@item(3007)
def checked_trousers(color):
    def checks(top, bottom):
        across = "".join(f"M-18 {y} H18 " for y in range(top + 12, bottom, 22))
        return stroke(f"{across} M-8 {top} V{bottom} M10 {top} V{bottom}", light(color, 0.45), 3)

    return _trousers(color, upper=checks(16, KNEE), lower=checks(KNEE, ANKLE - 8))


def _shoe(color, sole, *details):
    upper = shape("M-18 176 Q0 184 17 176 Q38 186 34 200 H-20 Q-23 188 -18 176 Z", color)
    return {"Shoes_*Foot": [upper, details, box(-22, 197, 58, 9, sole, 4.5, line=3.5)]}


@item(4001)
def sneakers(color):
    return on_legs(
        _shoe(color, WHITE, path("M4 198 Q14 184 31 192 V198 Z", WHITE, line=0), stroke("M-4 186 L8 184", WHITE, 3)))


@item(4002)
def strap_shoes(color):
    upper = shape("M-18 180 Q2 198 19 182 Q38 192 31 204 H-17 Q-24 194 -18 180 Z", color)
    return on_legs({
        "Shoes_*Foot": [
            upper, stroke("M-15 178 Q0 182 16 177", dark(color, 0.2), 6),
            circle(15, 178, 3.5, GOLD, line=1.5)]})


def _boots(color, sole, top, *details):
    shaft = [
        shape(f"M-25 {top} L-20 184 M20 184 L25 {top}", color),
        path(f"M-23 {top} L-17 188 H18 L23 {top} Z", color, line=0)]
    return on_legs({**_shoe(color, sole), "Shoes_*LowerLeg_MostFront": [shaft, details]})


item(4003)(lambda color: _boots(color, dark(color), 128, stroke("M12 146 L10 170", light(color, 0.6), 5),
                                box(-27, 120, 54, 13, light(color), 5, line=4)))
item(4004)(lambda color: on_legs(_shoe(color, dark(color, 0.5), stroke("M-6 189 L18 186", GOLD, 4))))


@item(4005)
def flower_sandals(color):
    straps = stroke("M-14 177 Q0 181 14 177 M-14 196 Q6 186 24 194", color, 7)
    return on_legs({
        "Shoes_*Foot": [box(-21, 199, 54, 8, SAND, 4, line=3.5), straps,
                        blossom(8, 189, 10, WHITE, GOLD, line=2.5)]})


@item(4006)
def laced_boots(color):
    laces = stroke("M-7 142 L9 154 L-7 166 L9 178 M9 142 L-7 154 L9 166 L-7 178", GOLD, 3)
    return _boots(color, dark(color, 0.5), 126, laces, cloud([(x, 124, 8) for x in (-19, -6, 6, 19)], CREAM, 3.5))


def _socks(color, top):
    radius = 14 + (ANKLE - top) / 20
    leg = [
        shape(f"M{-radius} {top} L-14 {ANKLE + 2} H14 L{radius} {top} Z", color),
        seam(f"M{-radius + 2} {top + 9} H{radius - 2}", color, 3)]
    return on_legs({"Socks_*LowerLeg": leg, "Socks_*Foot": foot(color)})


item(16001)(lambda color: _socks(color, 150))
item(16002)(lambda color: _socks(color, 104))


@item(16003)
def striped_tights(color):
    def stripes(heights):
        return [_bands(WHITE, 20.2 - y / 19.5, y) for y in heights]

    legs = {
        "Socks_*UpperLeg": [thigh(color), stripes(range(20, 80, 20))],
        "Socks_*LowerLeg": [shin(color), stripes(range(100, 170, 20))]}
    return {"Socks_Pelvis": shape(HIPS, color), **on_legs({**legs, "Socks_*Foot": foot(color)})}


item(20001)(lambda color: on_arms({"Gloves_*Hand": [hand(color, 1.5), box(-20, WRIST - 10, 40, 13, WHITE, 5, line=4)]}))
item(20002)(lambda color: on_arms({
    "Gloves_*Hand": [hand(color, 4),
                     sparkle(2, 141, 9),
                     cloud([(x, WRIST - 4, 8) for x in (-13, 0, 13)], WHITE, 3.5)]}))


@item(20003)
def evening_gloves(color):
    arm = shape(f"M-15.5 {ELBOW + 6} L-13 {WRIST + 4} H13 L15.5 {ELBOW + 6} Z", color)
    return on_arms({
        "Gloves_*LowerArm": [arm, stroke(f"M-13 {ELBOW + 13} H13", GOLD, 4)], "Gloves_*Hand": hand(color, 0.5)})


# The wishes that the developer tools make up name these: cut as their kin, in colours of their own.
for _wished, _kin in ((20061012, 2006), (20061013, 2005), (20061049, 2004), (30061027, 3006)):
    item(_wished)(ITEMS[_kin])
