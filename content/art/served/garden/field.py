"""What stands in the garden besides elements and creatures: plots, crops, objes, the house, spots and scenery."""

from pack_master import read_table
from served.motifs import crops, goods, objes, plants, spots
from served.motifs.buildings import house
from studio.framing import standing
from studio.palette import (BERRY, BLUE, BLUSH, CORAL, CREAM, GOLD, GRASS, LEAF, LILAC, SAND, SKY, SOIL, WATER, WHITE, WOOD,
                            dark, light, mix)
from studio.rig import framed
from studio.shapes import blossom, box, circle, cloud, ellipse, mirrored, path, place, shadow, sparkle, stroke

# A plot and whatever grows on it share one frame, so both are placed at the middle of the plot's front edge.
_PLOT_FRAME = (-150, -310, 300, 310)
_PLANT_PLACES = ((-62, -132), (62, -132), (0, -58))
_SCALE = 1.2
_HOUSE_LEVELS = 5
_FEED_PHASES = {1: 6, 2: 3, 3: 1}


def _plot(soil):
    furrows = [
        [stroke(f"M-98 {y} H98", dark(soil, 0.22), 9), stroke(f"M-94 {y - 14} H94", light(soil, 0.12), 7)]
        for y in (-156, -108, -60)
    ]
    return [
        box(-142, -196, 284, 194, dark(GRASS, 0.16), 34, line=0),
        box(-136, -204, 272, 194, WOOD, 28),
        box(-136, -214, 272, 190, light(WOOD, 0.35), 28),
        box(-121, -199, 242, 160, soil, 18, line=3),
        furrows,
    ]


def _fallow():
    pegs = [box(x - 6, y - 34, 12, 36, WOOD, 4, line=3) for x in (-116, 116) for y in (-184, -30)]
    weeds = [
        plants.tuft(*at, color=mix(plants.WEED, GRASS, 0.55))
        for at in ((-50, -120, 0.8), (54, -84, 0.95), (-26, -48, 0.6))
    ]
    return [box(-132, -206, 264, 190, mix(GRASS, SAND, 0.5), 34, line=0), pegs, weeds]


def _draw_farms():
    framed("Garden/Object/Farm/fallow", _PLOT_FRAME, _fallow())
    framed("Garden/Object/Farm/tilled", _PLOT_FRAME, _plot(light(SOIL, 0.22)))
    for row in read_table("crop"):
        family = row["cropFamily"]
        for stage, plant in enumerate(
            (crops.seedling(family), crops.young_plant(family), crops.ripe_plant(row["id"])), 1
        ):
            framed(
                f"Garden/Object/Crop/{row['id']}/{stage}",
                _PLOT_FRAME,
                [place(plant, *at, 1.08) for at in _PLANT_PLACES],
            )
    bubble = path("M-12 -20 C-72 -34 -58 -122 0 -122 C58 -122 72 -34 12 -20 L0 0 Z", WHITE, edge=dark(WATER, 0.3))
    standing("Garden/Object/Farm/thirsty", bubble, place(goods.drop(WATER), 0, -70, 0.62))


def _draw_objects():
    for obje_id in objes.FIGURES:
        for build in objes.BUILDS:
            standing(f"Garden/Object/Obje/{obje_id}_{build}", place(objes.obje(obje_id, build), scale=_SCALE))
    standing(
        "Garden/Object/Obje/empty",
        place(objes.pedestal(), scale=_SCALE),
        circle(0, -84, 36, CREAM),
        stroke("M-17 -84 H17 M0 -101 V-67", LEAF, 10),
    )
    for level in range(1, _HOUSE_LEVELS + 1):
        standing(f"Garden/Object/House/{level}", place(house(level), scale=_SCALE))
    for material_id, material in goods.MATERIALS.items():
        standing(f"Image/Mine/{material_id}", shadow(0, 0, 44, 10), place(material, 0, -42, 0.8), sparkle(44, -80, 13))
    for row in read_table("feed"):
        for phase, morsels in _FEED_PHASES.items():
            standing(
                f"Garden/Object/Feed/{row['id']}/{phase}", place(goods.feed_bowl(row["id"], morsels), 0, -42, 0.85)
            )
    for name, spot in spots.SPOTS.items():
        standing(f"Garden/Object/Spot/{name}", place(spot, scale=_SCALE))
    standing("Garden/Object/TreasureBox/1", spots.chest(CORAL))
    standing("Garden/Object/GPRankingTreasureBox/1", spots.chest(BLUE))


def _cloud(seed: int):
    hem = [(x, -92 - (x + seed * 53) % 22, 92 - abs(x) / 14) for x in range(-330, 331, 110)]
    crest = [
        (-190 + seed * 12, -186, 104),
        (-30 + seed * 16, -236, 140 - seed * 6),
        (150 + seed * 10, -176 - seed * 8, 108),
    ]
    shade = mix(WHITE, mix(SKY, LILAC, 0.45), 0.5)
    lit = [(x - 4, y - 16, r - 16) for x, y, r in hem + crest]
    swirls = stroke("M-170 -130 Q-120 -184 -62 -140 M60 -120 Q110 -170 170 -128", shade, 7)
    return place(
        [cloud(hem + crest, shade, 4, mix(shade, LILAC, 0.5)), cloud(lit, WHITE, line=0), swirls], flip=seed == 2
    )


def _butterfly(color):
    wing = [
        path("M0 2 C8 4 22 6 19 17 C15 25 3 18 0 2 Z", light(color, 0.35), line=2),
        path("M0 0 C2 -22 26 -28 26 -12 C26 0 10 3 0 0 Z", color, line=2),
        circle(16, -12, 3.5, WHITE, line=0),
    ]
    return [mirrored(wing), stroke("M0 -8 V11", width=4), stroke("M-5 -18 L0 -8 L5 -18", width=1.5)]


_SCENERY = {
    "tree": plants.tree(),
    "tree_light": plants.tree(mix(GRASS, LEAF, 0.4)),
    "tree_blossom": plants.tree(BLUSH),
    "fir": plants.fir(),
    "bush": plants.bush(),
    "bush_pink": plants.bush(bloom=BLUSH),
    "bush_white": plants.bush(plants.MEADOW, WHITE),
    "tuft": plants.tuft(size=0.7),
    "daisies": [blossom(x, y, 11, WHITE, GOLD, line=2) for x, y in ((-24, -10), (6, -28), (24, -6))],
    "posy_pink": plants.posy(CORAL, size=0.75),
    "posy_blue": plants.posy(LILAC, size=0.75),
    "tulips": [plants.tulip(-26, -4, GOLD, 0.75), plants.tulip(26, -6, WHITE, 0.7), plants.tulip(0, 2, BLUSH, 0.8)],
    "toadstools": [plants.toadstool(-10, 0, 0.7), plants.toadstool(20, 4, 0.45)],
    "reeds": plants.reeds(),
    "rock": [plants.rock(size=0.8), plants.tuft(34, 6, 0.6)],
    "pebbles": [
        ellipse(x, y, r, r * 0.55, dark(SAND, 0.1), line=0) for x, y, r in ((-30, -8, 15), (6, -26, 9), (26, -6, 11))
    ],
    "bridge": spots.bridge(),
    "lily_pads": [
        ellipse(-14, -14, 24, 14, LEAF, line=2),
        ellipse(22, -36, 16, 9, light(LEAF, 0.25), line=2),
        blossom(-12, -20, 11, BLUSH, GOLD, line=1.5),
    ],
    "glint": [stroke("M-30 -8 Q-18 -16 -6 -8 Q6 0 18 -8", WHITE, 4), sparkle(30, -22, 10, line=0)],
    "badge": [circle(0, -28, 26, BERRY, edge=WHITE, line=5), stroke("M0 -41 V-28 M0 -16 V-15.9", WHITE, 7)],
    **{f"butterfly_{number}": _butterfly(color) for number, color in enumerate((GOLD, CORAL, LILAC), 1)},
}


def draw():
    _draw_farms()
    _draw_objects()
    for name, shapes in _SCENERY.items():
        standing(f"Garden/Scenery/{name}", shapes)
    for number in (1, 2, 3):
        standing(f"Garden/Cloud/{number}", _cloud(number))
