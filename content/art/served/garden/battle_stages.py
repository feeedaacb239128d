"""The battle grounds: for each area, the side banners and the gate behind the rival's field."""

from pack_master import read_table
from served.motifs.buildings import pennant
from served.motifs.furnishings import post
from studio.framing import standing
from studio.palette import BARK, BUTTER, CORAL, CREAM, GOLD, LEAF, LILAC, TEAL, WATER, WOOD
from studio.shapes import circle, mirrored, path, place, stroke

# By area, the colour of the banners and of the gate's cloth; an area beyond these takes the last.
_COLOURS = [(LEAF, CORAL), (GOLD, WATER), (TEAL, LILAC)]


def _banner(cloth, trim):
    return [
        post(250),
        path("M9 -236 H96 V-120 L52 -142 L9 -120 Z", cloth, line=4),
        stroke("M9 -218 H96", trim, 6),
        circle(52, -180, 16, CREAM, line=3),
        pennant(0, -250, trim),
    ]


def _gate(cloth, trim):
    beam = path("M-196 -262 Q0 -292 196 -262 V-232 Q0 -262 -196 -232 Z", WOOD, line=4)
    sign = path("M-96 -236 Q0 -252 96 -236 V-180 Q0 -196 -96 -180 Z", cloth, line=4)
    return [
        mirrored([post(268, 170), pennant(170, -282, trim)]),
        beam,
        sign,
        stroke("M-60 -206 Q0 -220 60 -206", BUTTER, 6),
        circle(0, -208, 13, GOLD, line=3),
        stroke("M-6 -208 H6", BARK, 3),
    ]


def draw():
    for area in read_table("battleArea"):
        cloth, trim = _COLOURS[min(area["id"] - 1, len(_COLOURS) - 1)]
        standing(f"Battle/Stage/{area['id']}/banner", place(_banner(cloth, trim), scale=1.0))
        standing(f"Battle/Stage/{area['id']}/gate", place(_gate(cloth, trim), scale=1.0))
