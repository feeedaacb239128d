"""Faces. Noses, eyelids, blushes and freckles are translucent, as the app tints them with the skin's colour."""

from typing import NamedTuple

from studio.palette import BERRY, CORAL, GOLD, INK, PEACH, WATER, WHITE, dark, light, mix
from studio.shapes import box, circle, ellipse, heart, mirrored, path, place, sparkle, stroke

from .figure import LINE, item, on_face, on_head, shape

LASH = "#46302b"
SHADE = "#c47a5c"
EYE_X, EYE_Y, MOUTH_Y = 54, 22, 74
EYE_SIZES = {"Small": 0.86, "Medium": 1, "Large": 1.14}
HEIGHTS = {"Low": 6, "Middle": 0, "High": -6}

# From the right temple round the chin to the left one.
JAWS = {
    15001: "C134 78 76 113 -4 113 C-82 113 -134 78 -128 -10",
    15002: "C130 62 66 116 -6 118 C-74 116 -130 62 -128 -10",
    15003: "C130 48 124 84 86 102 Q-4 126 -90 102 C-124 84 -130 48 -128 -10",
}


def head(contour: int, skin: str) -> dict:
    return {"Head": on_head(shape(f"M-128 -10 C-128 -154 128 -154 128 -10 {JAWS[contour]} Z", skin))}


class Eye(NamedTuple):
    width: float
    rise: float
    drop: float
    tilt: float = 0
    has_white: bool = True
    is_starry: bool = False

    def lid(self, widen: float = 1.32, lift: float = 0) -> str:
        x, top = self.width * widen, -self.rise * 1.33 - lift
        return f"M{-x} {self.tilt - lift} C{-x * 0.85} {top} {x * 0.85} {top} {x} {-self.tilt - lift}"

    def opening(self, widen: float) -> str:
        x, bottom = self.width * widen, self.drop * 1.33
        return f"{self.lid(widen)} C{x} {bottom} {-x} {bottom} {-x} {self.tilt} Z"


EYES = {
    10001: Eye(19, 23, 25),
    10002: Eye(17, 15, 22),
    10003: Eye(18, 18, 21, tilt=7),
    10004: Eye(18, 19, 22, tilt=-7),
    10005: Eye(12, 16, 17, has_white=False),
    10006: Eye(21, 25, 27, tilt=2, is_starry=True),
}


def _both_eyes(shapes, scale: float = 1, mirror: bool = True) -> str:
    return on_face(place(shapes, EYE_X, EYE_Y, scale), place(shapes, -EYE_X, EYE_Y, scale, flip=mirror))


def eyes(eye_id: int, color: str, size: str) -> dict:
    eye = EYES[eye_id]
    width, drop = eye.width, eye.drop
    ball = [
        eye.has_white and path(eye.opening(1.3), WHITE, line=0),
        path(eye.opening(1), mix(color, LASH, 0.45), line=2.5, edge=LASH),
        ellipse(0, drop * 0.38, width * 0.76, drop * 0.52, light(color, 0.12), line=0),
        ellipse(0, 0, width * 0.48, drop * 0.46, LASH, line=0),
        eye.has_white and stroke(eye.lid(), LASH, 6.5),
    ]
    glint = (sparkle if eye.is_starry else circle)(-width * 0.36, -eye.rise * 0.32,
                                                   width * (0.62 if eye.is_starry else 0.36), WHITE, line=0)
    glints = [glint, circle(width * 0.38, drop * 0.5, width * 0.17, WHITE, line=0)]
    return {"Eye_Head": [_both_eyes(ball, EYE_SIZES[size]), _both_eyes(glints, EYE_SIZES[size], mirror=False)]}


def eyelashes(eye_id: int, size: str) -> dict:
    eye = EYES[eye_id]
    x, y = eye.width * (1.28 if eye.has_white else 0.95), -eye.tilt - 3
    flicks = stroke(f"M{x} {y} q6 0 10 -6 M{x - 5} {y - eye.rise * 0.45} q6 -2 8 -8", LASH, 4.5)
    return {"Eyelashes_Head": _both_eyes(flicks, EYE_SIZES[size])}


def eyelids(eye_id: int, kind: int, size: str) -> dict:
    """Kind 1 is a shaded lid, 2 a double lid and 3 a plain one."""
    lift, width, opacity = {1: (7, 8, 0.4), 2: (9, 2.5, 0.8), 3: (5, 2.5, 0.2)}[kind]
    return {"Eyelids_Head": _both_eyes(stroke(EYES[eye_id].lid(1.1, lift), SHADE, width, opacity), EYE_SIZES[size])}


BROWS = {11001: ("M38 -22 Q56 -34 74 -22", 4.5), 11002: ("M36 -22 Q56 -27 76 -22", 6.5),
         11003: ("M36 -19 L66 -29 L78 -25", 10), 11004: ("M42 -25 L50 -27", 13)}


def eyebrows(brow_id: int, color: str, height: str) -> dict:
    outline, width = BROWS[brow_id]
    return {"Eyebrow_Head": on_face(place(mirrored(stroke(outline, dark(color, 0.45), width)), 0, HEIGHTS[height]))}


def _open_mouth(color: str, width: float, depth: float) -> list:
    outline = f"M{-width} -5 Q0 -1 {width} -5 C{width} {depth} {-width} {depth} {-width} -5 Z"
    tongue = ellipse(0, depth * 0.46, width * 0.55, depth * 0.22, light(CORAL, 0.2), line=0)
    return [path(outline, dark(color, 0.3), line=0), tongue, stroke(outline, dark(color, 0.5), 3.5)]


MOUTHS = {
    13001: lambda color: stroke("M-17 -2 Q0 14 17 -2", dark(color, 0.3), 5),
    13002: lambda color: _open_mouth(color, 16, 21),
    13003: lambda color: stroke("M-20 -1 Q-10 12 0 0 Q10 12 20 -1", dark(color, 0.3), 4.5),
    13004: lambda color: [
        path("M-18 0 Q-8 -9 0 -4 Q8 -9 18 0 Q0 22 -18 0 Z", light(color, 0.15), line=2, edge=color),
        stroke("M-19 -1 Q0 7 19 -1", dark(color, 0.45), 2.5),
    ],
    13005: lambda color: path("M-24 -5 Q0 0 24 -5 C20 19 -20 19 -24 -5 Z", WHITE, line=4, edge=dark(color, 0.3)),
}


def lips(mouth_id: int, color: str, height: str) -> dict:
    return {"Lip_Head": on_face(place(MOUTHS[mouth_id](color), 0, MOUTH_Y + HEIGHTS[height]))}


def chin_shade(height: str) -> dict:
    return {"Mouth_Head": on_face(place(stroke("M-5 0 Q0 2 5 0", SHADE, 3, 0.25), 0, MOUTH_Y + 22 + HEIGHTS[height]))}


def beard(beard_id: int, color: str, contour: int) -> dict:
    moustache = mirrored(shape("M0 57 Q18 47 30 59 Q37 65 44 58 Q40 75 20 71 Q6 69 0 62 Z", color, line=3.5))
    chin = 118 if contour == 15002 else 113
    goatee = place(shape("M-20 -12 Q0 -19 20 -12 Q20 12 0 19 Q-20 12 -20 -12 Z", color, line=4), -8, chin)
    full = shape("M-129 20 C-136 100 -70 138 -6 138 C60 138 136 100 129 20 Q112 30 100 62 Q70 92 34 84 Q20 102 -8 102 "
                 "Q-36 102 -50 84 Q-82 90 -104 62 Q-114 30 -129 20 Z", color)
    shapes = {22001: on_face(moustache), 22002: on_head(goatee), 22003: [on_head(full), on_face(moustache)]}
    return {"Beard_Head": shapes[beard_id]}


def _feature(item_id: int, region: str, *shapes) -> None:
    item(item_id)(lambda color: {region: on_face(shapes)})


def _blush(opacity: float) -> str:
    return mirrored([ellipse(80, 60, 24 - inset, 15 - inset, "#ff7f8c", line=0, opacity=opacity) for inset in (0, 4)])


_feature(12001, "Nose_Head", ellipse(-2, 50, 5, 3.5, SHADE, line=0, opacity=0.75))
_feature(12002, "Nose_Head", stroke("M-1 36 L-7 50 Q-5 54 1 53", SHADE, 3.5, 0.85))
_feature(12003, "Nose_Head", ellipse(-2, 47, 11, 8, "#f59a86", line=0, opacity=0.5),
         stroke("M-10 52 Q-2 58 6 52", SHADE, 3, 0.8))
_feature(9001, "Cheek_Head", _blush(0.2))
_feature(9002, "Cheek_Head", _blush(0.2), mirrored([stroke(f"M{x} 66 l5 -12", BERRY, 3, 0.7) for x in (66, 77, 88)]))
_feature(9003, "Cheek_Head", _blush(0.1), mirrored(heart(80, 62, 12, "#ff6f88", line=0, opacity=0.8)))
_feature(21001, "Freckles_Head",
         mirrored([circle(x, y, 2.6, SHADE, line=0) for x, y in ((56, 58), (68, 55), (80, 58), (63, 66), (75, 67))]))
_feature(21002, "Freckles_Head", circle(72, 58, 3.6, INK, line=0))
_feature(21003, "Freckles_Head",
         place([box(-21, -8, 42, 16, PEACH, 7, line=2.5), box(-7, -5, 14, 10, WHITE, 2, line=0)], 74, 64, turn=-18))


def _ears(item_id: int, outline: str, fold: str) -> None:
    item(item_id)(lambda skin: {"Ear": on_head(mirrored([shape(outline, skin), stroke(fold, dark(skin, 0.28), 4)]))})


_ears(14001, "M118 8 C160 -12 164 54 114 54 Z", "M132 20 Q144 20 136 36")
_ears(14002, "M118 16 C148 2 150 52 114 52 Z", "M130 26 Q137 28 131 38")
_ears(14003, "M118 8 Q150 0 188 -22 Q170 52 114 54 Z", "M134 28 Q152 22 166 2")

_TEARS = stroke("M6 12 Q12 40 8 66", WATER, 15, 0.85)
_SQUEEZED = stroke("M18 -13 L-16 1 L18 13", LASH, 6.5)

# What stands in for the eyes and the mouth while an animation shows a feeling.
EYE_EXPRESSIONS = {
    "happy": _both_eyes(stroke("M-21 8 Q0 -22 21 8", LASH, 7)),
    "closed": _both_eyes(stroke("M-21 3 Q0 20 21 3", LASH, 6.5)),
    "squeezed": _both_eyes(_SQUEEZED),
    "crying": _both_eyes([_TEARS, _SQUEEZED]),
    "wide": _both_eyes([circle(0, 0, 22, WHITE, line=LINE, edge=LASH), circle(0, 0, 7, LASH, line=0)]),
    "smitten": _both_eyes([heart(0, 2, 25, BERRY, line=3), circle(-10, -8, 5, WHITE, line=0)], mirror=False),
    "starstruck": _both_eyes(sparkle(0, 0, 30, GOLD, line=3.5)),
}
MOUTH_EXPRESSIONS = {
    name: on_face(place(shapes, 0, MOUTH_Y))
    for name, shapes in {
        "laughing": _open_mouth(BERRY, 22, 32),
        "round": ellipse(0, 6, 10, 13, dark(BERRY, 0.3), line=3.5),
        "kissing": stroke("M4 -9 Q-14 -5 0 2 Q-14 9 4 12", dark(BERRY, 0.2), 4.5),
        "frowning": stroke("M-15 8 Q0 -8 15 8", dark(BERRY, 0.5), 5),
        "wailing": place(_open_mouth(BERRY, 20, 26), 0, 12, turn=180),
    }.items()
}
