"""The gacha's banners, one pair for every box, and the four trees that grow when a box is drawn from: a leafy one,
a blossoming one, one heavy with fruit and, for the rarest draws, a golden one with stars."""

from pack_master import read_table
from served.garden.elements import finished
from served.motifs import goods, objes, spots
from served.motifs.plants import foliage
from studio.palette import BARK, BLUSH, BUTTER, CORAL, GOLD, LEAF, LILAC, MINT, PEACH, PINE, SKY, WOOD, WHITE, mix
from studio.rig import IN, OUT, Rig
from studio.shapes import blossom, circle, path, shadow, sparkle, star, stroke

import served.scenes as scenes

_AIRS = (SKY, BLUSH, BUTTER, LILAC, MINT, PEACH)
_OBJE_BOX, _OBJE_ITEM = 2, 6  # GachaBoxType.Obje and ItemType.Obje.


def _banner_figures(box) -> list:
    is_obje_box = box["type"] == _OBJE_BOX
    figures = [
        objes.obje(pick["itemId"], "final") if pick["itemType"] == _OBJE_ITEM else spots.clothes_rack()
        for pick in box.get("pickupItemList", [])[:2]
    ]
    figures.insert(1, goods.glossy_star(GOLD) if is_obje_box else goods.gift(CORAL))
    if box.get("isPermittedGachaRevival"):
        figures.append(finished(100803))
    return figures


def _draw_banners() -> None:
    drawn = {11}  # The meadow of the garden's obje box is drawn with the other scenes.
    for box in read_table("gachaBox"):
        banner = box.get("bannerId", 0)
        if banner < 1 or banner in drawn:
            continue
        drawn.add(banner)
        air = _AIRS[banner % len(_AIRS)]
        for kind, size in (("Main", scenes.GACHA_MAIN_BANNER_SIZE), ("Sub", scenes.GACHA_SUB_BANNER_SIZE)):
            scenes._meadow(f"Image/Banner/Gacha/{kind}/{banner}", _banner_figures(box), air, size=size)


# The crowns of the four trees: leaf colour, and what hangs in them.
_TREES = (
    (LEAF, None),
    (mix(LEAF, MINT, 0.3), "blossom"),
    (PINE, "fruit"),
    (mix(GOLD, LEAF, 0.25), "star"),
)


def _crown_marks(kind) -> list:
    spots_at = ((-90, -210), (70, -200), (-40, -290), (48, -300), (0, -240), (-10, -340))
    if kind == "blossom":
        return [blossom(x, y, 18, BLUSH, BUTTER) for x, y in spots_at]
    if kind == "fruit":
        return [circle(x, y, 17, CORAL) for x, y in spots_at]
    if kind == "star":
        return [star(x, y, 22, BUTTER) for x, y in spots_at] + [sparkle(x + 30, y - 24, 10) for x, y in spots_at[::2]]
    return []


def _save_tree(index: int, color, kind) -> None:
    rig = Rig(f"Effect/Gacha/Tree/{index}")
    rig.bone("trunk", 0, 0)
    rig.bone("crown", 0, -150, parent="trunk")
    wood = "M-30 0 Q-14 -30 -16 -110 L-50 -170 L-28 -176 L0 -136 L26 -180 L48 -170 L18 -110 Q16 -30 32 0 Q0 10 -30 0 Z"
    rig.part("ground", (-140, -30, 280, 60), shadow(0, 2, 120, 22))
    rig.part("trunk", (-60, -190, 120, 200), path(wood, mix(BARK, WOOD, 0.4)), stroke("M-2 -28 V-62", BARK))
    crown = [(-92, -200, 62), (92, -202, 62), (-62, -284, 70), (58, -288, 72), (0, -326, 62), (0, -216, 78)]
    rig.part("crown", (-170, -410, 340, 300), foliage(crown, color))
    rig.part("marks", (-130, -380, 260, 210), _crown_marks(kind) or [circle(0, -260, 1, color, line=0)], bone="crown")
    if kind == "star":
        rig.part("glow", (-200, -440, 400, 360), circle(0, -260, 170, WHITE, line=0, opacity=0.35), bone="crown")
    grow = rig.animation("animation", 2.0)
    grow.move("trunk", scale_y={0: (0.15, OUT), 0.6: (1.05, IN), 0.8: 1}, scale_x={0: (0.4, OUT), 0.7: 1})
    grow.move("crown", scale={0: (0.05, OUT), 0.5: (0.2, OUT), 1.1: (1.12, IN), 1.4: 1}, turn=[0, -4, 3, 0])
    grow.fade("marks", {0: 0, 1.2: (0, OUT), 1.7: 1})
    if kind == "star":
        grow.fade("glow", {0: 0, 1.3: (0, OUT), 2.0: 1})
    rig.save()


def draw() -> None:
    _draw_banners()
    for index, (color, kind) in enumerate(_TREES):
        _save_tree(index, color, kind)
