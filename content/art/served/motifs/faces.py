"""The one face that our crops, spirits and animals share."""

from studio.palette import BERRY, CORAL, INK, WATER, WHITE
from studio.shapes import circle, ellipse, heart, mirrored, path, place, stroke

_OPEN = [ellipse(15, 0, 4.2, 5.2, INK, line=0), circle(16.3, -2, 1.6, WHITE, line=0)]
_EYES = {
    "smile": _OPEN,
    "joy": stroke("M9 2 Q15 -7 21 2", INK, 3),
    "sleep": stroke("M9 0 Q15 6 21 0", INK, 3),
    "love": heart(15, 0, 7.5, BERRY, line=0),
    "wonder": [circle(15, -1, 7, WHITE, line=2), circle(15, -1, 3, INK, line=0)],
    "sad": [_OPEN, stroke("M10 -11 L21 -8", INK, 2.5), ellipse(19, 11, 3.5, 6, WATER, line=0)],
}
_SMILE = stroke("M-5 8 Q0 13 5 8", INK, 2.6)
_LAUGH = path("M-6 7 H6 Q6 17 0 17 Q-6 17 -6 7 Z", CORAL, line=2)
_MOUTHS = {
    "joy": _LAUGH,
    "love": _LAUGH,
    "wonder": ellipse(0, 13, 4, 5, CORAL, line=2),
    "sad": stroke("M-5 13 Q0 8 5 13", INK, 2.6),
}


def face(x=0, y=0, size=1.0, mood="smile", mouth=True):
    cheek = ellipse(25, 9, 7, 4.5, CORAL, line=0, opacity=0.5)
    return place([mirrored([cheek, _EYES[mood]]), mouth and _MOUTHS.get(mood, _SMILE)], x, y, size)
