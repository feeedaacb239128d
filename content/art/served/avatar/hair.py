"""Hair styles, drawn about the middle of the head: a cap with a fringe in front, and darker hair behind."""

from studio.palette import BUTTER, CORAL, dark, light
from studio.shapes import circle, cloud, ellipse, mirrored, path, place, stroke

from .face import SHADE
from .figure import LINE, item, on_head, shape

_CAP = "M-132 20 C-172 -86 -98 -150 0 -150 C98 -150 172 -86 132 20"
_LONG_CAP = "M-126 150 C-150 100 -158 20 -152 -30 C-142 -190 142 -190 152 -30 C158 20 150 100 126 150"
_SWEPT = "L120 14 Q116 -30 92 -56 Q70 -66 52 -88 Q20 -44 -40 -40 Q-26 -52 -22 -64 Q-60 -36 -104 -34 Q-116 -14 -120 14 Z"
_PARTED = "L120 24 Q112 -10 104 -30 Q30 -40 -8 -96 Q-40 -40 -106 -30 Q-114 -10 -120 24 Z"
_WISPY = ("L120 26 Q114 -10 102 -38 Q82 -36 62 -42 L54 -70 L42 -40 Q-8 -32 -56 -42 L-66 -70 L-74 -41 Q-90 -36 -106 -38 "
          "Q-116 -10 -120 26 Z")

FRONTS = {
    1001: _CAP + "L119 8 Q118 -30 100 -54 Q84 -42 60 -40 Q66 -56 60 -70 Q34 -44 -2 -42 Q10 -58 10 -74 Q-20 -46 -60 -44 "
    "Q-50 -58 -48 -70 Q-76 -50 -104 -50 Q-118 -24 -120 8 Z",
    1002: "M-124 106 C-194 62 -180 -150 0 -150 C180 -150 194 62 124 106 Q104 108 98 94 Q126 44 106 -36 Q82 -34 60 -40 "
    "L52 -68 L40 -40 Q-10 -33 -56 -41 L-66 -68 L-74 -40 Q-92 -35 -110 -36 Q-128 44 -102 94 Q-106 108 -124 106 Z",
    1003: _LONG_CAP + "Q108 110 114 60 Q116 0 104 -38 Q60 -34 26 -38 L18 -66 L8 -38 Q-50 -33 -108 -38 Q-120 0 -116 60 "
    "Q-110 110 -126 150 Z",
    1004: _CAP + "Q132 56 118 76 " + _SWEPT.replace(" Z", " L-120 76 Q-134 56 -132 20 Z"),
    1005: _CAP + "L120 10 Q120 -44 92 -66 Q74 -78 66 -98 Q30 -56 -20 -48 Q-70 -38 -106 -44 Q-118 -20 -120 10 Z",
    1007: _CAP + _WISPY,
    1008: _CAP + _PARTED,
    1009: "M-132 20 Q-150 -10 -148 -36 L-174 -50 L-144 -72 L-160 -112 L-112 -116 L-108 -162 L-60 -146 L-30 -186 L4 -152 "
    "L54 -182 L68 -142 L122 -150 L118 -108 L166 -96 L146 -64 L170 -38 L146 -28 Q146 -4 132 20 L119 8 L104 -54 "
    "L76 -36 L60 -72 L22 -38 L8 -76 L-24 -30 L-44 -74 L-78 -40 L-100 -60 L-120 8 Z",
    1010: "M-130 150 Q-166 120 -146 84 Q-176 40 -154 -24 C-142 -192 142 -192 154 -24 Q176 40 146 84 Q166 120 130 150 "
    "Q136 120 112 96 Q130 50 114 10 Q108 -36 60 -56 Q44 -68 36 -92 Q6 -44 -62 -38 Q-110 -30 -116 14 "
    "Q-132 50 -114 96 Q-136 120 -130 150 Z", }


def shadow(hair_id: int) -> dict:
    """What the fringe casts on the forehead."""
    outline = FRONTS.get(hair_id, FRONTS[1001])
    return {"Hair_Head_Shadow": on_head(place(path(outline, SHADE, line=0, opacity=0.22), 0, 5, 0.92))}


def _gloss(color: str) -> str:
    return stroke("M-104 -88 Q-88 -110 -60 -118 M-40 -122 L-28 -123 M70 -114 Q88 -106 98 -92", light(color, 0.4), 9)


def _strands(outline: str, color: str) -> str:
    return stroke(outline, dark(color, 0.25), 3.5)


def _style(hair_id: int, color: str, *details, **behind) -> dict:
    front = on_head(shape(FRONTS[hair_id], color), _gloss(color), details)
    return {"Hair_Head_Front": front, **{f"Hair_Head_{region}": on_head(shapes) for region, shapes in behind.items()}}


def _nape(color: str) -> str:
    return shape("M-134 -20 Q-134 30 -110 50 H110 Q134 30 134 -20 Z", dark(color, 0.2))


@item(1001)
def short_crop(color):
    tuft = shape("M-10 -144 Q-18 -172 -44 -176 Q-8 -186 10 -158 Q22 -174 42 -170 Q26 -160 24 -142 Z", color)
    return _style(1001, color, ShortBack=[_nape(color), tuft])


@item(1002)
def round_bob(color):
    back = shape("M-140 0 Q-160 110 -90 120 H90 Q160 110 140 0 Z", dark(color, 0.25))
    return _style(1002, color, mirrored(_strands("M136 -10 Q146 44 126 82", color)), ShortBack=back)


@item(1003)
def long_and_straight(color):
    back = shape("M-144 -40 Q-166 120 -146 226 Q-120 246 -90 236 H90 Q120 246 146 226 Q166 120 144 -40 Z",
                 dark(color, 0.18))
    strands = mirrored(_strands("M128 150 Q128 190 120 224", dark(color, 0.18)))
    return _style(1003, color, mirrored(_strands("M132 -20 Q138 40 130 100", color)), LongBack=[back, strands])


@item(1004)
def ponytail(color):
    tail = shape("M96 -112 C124 -176 198 -140 190 -40 C186 20 170 70 190 116 C130 112 120 40 128 -20 Z", color)
    tie = place(ellipse(0, 0, 28, 15, CORAL, line=LINE), 116, -114, turn=48)
    return _style(1004, color, ShortBack=_nape(color),
                  Ponytail=[tail, _strands("M158 -104 Q176 -50 160 30", color), tie])


@item(1005)
def side_parting(color):
    strands = _strands("M66 -98 Q64 -120 54 -138 M44 -104 Q0 -76 -60 -70", color)
    return _style(1005, color, strands, ShortBack=_nape(color))


@item(1006)
def soft_curls(color):
    crown = [(124, -20, 24), (124, -62, 36), (94, -104, 42), (44, -128, 42), (0, -100, 50), (80, -68, 28),
             (30, -72, 30)]
    puffs = crown + [(-x, y, radius) for x, y, radius in crown]
    coils = [
        stroke(f"M{x} {y} q10 -16 24 -4", light(color, 0.35), 6)
        for x, y in ((-104, -100), (-52, -130), (30, -132), (86, -96), (-14, -88))]
    back = cloud([(x * sign, y, 30) for x, y in ((130, 16), (112, 58)) for sign in (1, -1)], dark(color, 0.2), LINE)
    return {"Hair_Head_Front": on_head(cloud(puffs, color, LINE), coils), "Hair_Head_ShortBack": on_head(back)}


@item(1007)
def twin_buns(color):
    bun = [circle(112, -128, 50, color, line=LINE), _strands("M96 -154 Q134 -166 142 -126", color)]
    band = place(ellipse(0, 0, 40, 16, BUTTER, line=4), 96, -112, turn=42)
    return _style(1007, color, ShortBack=[_nape(color), mirrored([bun, band])])


@item(1008)
def country_braids(color):
    end = shape("M124 196 Q96 226 110 254 L124 242 L138 256 Q154 226 124 196 Z", color)
    plaits = [
        place(ellipse(0, 0, 25, 22, color, line=LINE), 124 + sway, y, turn=sway * 7)
        for y, sway in ((174, 3), (142, -4), (110, 4), (76, -4))]
    braid = [end, plaits, ellipse(124, 200, 17, 9, CORAL, line=4)]
    return _style(1008, color, _strands("M-8 -96 L-4 -146", color), LongBack=[_nape(color), mirrored(braid)])


@item(1009)
def breezy_spikes(color):
    return _style(1009, color, ShortBack=_nape(color))


@item(1010)
def moonlit_waves(color):
    back = shape(
        "M-146 -40 Q-192 40 -166 90 Q-200 140 -168 180 Q-184 240 -120 250 Q-90 266 -60 240 H60 Q90 266 120 250 "
        "Q184 240 168 180 Q200 140 166 90 Q192 40 146 -40 Z", dark(color, 0.16))
    waves = mirrored(_strands("M150 160 Q134 186 146 214", dark(color, 0.16)))
    return _style(1010, color, mirrored(_strands("M136 -10 Q152 34 132 76", color)), LongBack=[back, waves])
