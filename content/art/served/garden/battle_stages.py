"""The battle grounds: for each area, the banners that stand behind the two sides."""

from pack_master import read_table
from served.motifs.buildings import pennant
from served.motifs.furnishings import post
from studio.framing import standing
from studio.palette import CORAL, CREAM, GOLD, LEAF, LILAC, TEAL, WATER
from studio.shapes import circle, path, place, stroke

# By area, the cloth of the banners and its trim; an area beyond these takes the last.
_COLOURS = [(LEAF, CORAL), (GOLD, WATER), (TEAL, LILAC)]


def _banner(cloth, trim):
    return [
        post(250),
        path("M9 -236 H96 V-120 L52 -142 L9 -120 Z", cloth, line=4),
        stroke("M9 -218 H96", trim, 6),
        circle(52, -180, 16, CREAM, line=3),
        pennant(0, -250, trim),
    ]


def draw():
    for area in read_table("battleArea"):
        cloth, trim = _COLOURS[min(area["id"] - 1, len(_COLOURS) - 1)]
        standing(f"Battle/Stage/{area['id']}/banner", place(_banner(cloth, trim), scale=1.0))
