"""Icons of the wardrobe: garments by themselves, features on a plain head, actions as a figure caught in the act."""

from studio import gallery
from studio.palette import BERRY, BLUE, BLUSH, BUTTER, CREAM, GOLD, LEAF, MINT, NIGHT, SAND, SKY, WHITE, WOOD
from studio.rig import Rig
from studio.shapes import box, circle, heart, leaf, mirrored, path, place, sparkle, stroke, tube

from . import backgrounds, face
from .animations import EXTRAS
from .body import body
from .figure import HEAD_Y, ITEMS, REGIONS

SIZE = 200
BRAND_SIZE = 100
SKIN, HAIR = "#ffe3cc", "#a9714b"

# The middle and the width of the square that an icon shows of the figure.
VIEWS = {
    "Hair": (0, -470, 470),
    "Tops": (0, -290, 230),
    "Bottoms": (0, -140, 270),
    "Shoes": (0, -36, 150),
    "Socks": (0, -90, 200),
    "BackAccesory": (0, -280, 440),
    "HeadAccessory": (0, -545, 430),
    "NeckAccessory": (0, -338, 90),
    "Glasses": (-8, -470, 270),
    "Ear": (0, HEAD_Y, 400),
    "EarItem": (0, HEAD_Y + 10, 350),
    "LeftHandItem": (100, -160, 170),
    2006: (0, -236, 290),
    2009: (0, -200, 360),
    2011: (0, -190, 380),
    2012: (0, -204, 360),
    2013: (0, -234, 300),
    3002: (0, -184, 220),
    3003: (0, -196, 170),
    3005: (0, -192, 200),
    16001: (0, -32, 140),
    16002: (0, -54, 150),
    6001: (0, -296, 260),
    6004: (0, -236, 330),
    8001: (0, -324, 140),
    16003: (0, -130, 280),
    19002: (116, -254, 190),
    19004: (126, -266, 200), }
FACE_VIEW = (0, HEAD_Y + 6, 290)
ON_A_HEAD = {"Hair", "HeadAccessory", "EarItem", "Ear"}
ON_A_FACE = {"MakeUp", "Eye", "Eyebrow", "Nose", "Mouth", "Freckles", "Beard"}


def _icon(address: str, view, *shapes, size: float = SIZE) -> None:
    x, y, width = view
    gallery.picture(f"IconImage/{address}", size, size, place(place(shapes, -x, -y), size / 2, size / 2, size / width))


def _plain_head() -> dict:
    return face.head(15001, SKIN) | ITEMS[14001](SKIN)


def _regions(kind: str, item_id: int, color: str) -> dict:
    special = {
        "Countours": lambda: face.head(item_id, SKIN),
        "Eye": lambda: face.eyes(item_id, color, "Large"),
        "Eyebrow": lambda: face.eyebrows(item_id, color, "Low"),
        "Mouth": lambda: face.lips(item_id, color, "High"),
        "Beard": lambda: face.beard(item_id, color, 15001),
        "Ear": lambda: ITEMS[item_id](SKIN),
    }
    return special[kind]() if kind in special else ITEMS[item_id](color)


def item_icon(kind: str, item_id: int, color: str) -> None:
    regions = _plain_head() if kind in ON_A_HEAD else face.head(15001, SKIN) if kind in ON_A_FACE else {}
    regions |= _regions(kind, item_id, color)
    if kind in ("Nose", "Mouth"):
        centre_y = HEAD_Y + (47 if kind == "Nose" else 74)
        regions = {
            name: shapes if name == "Head" else place(place(shapes, 8, -centre_y), 0, HEAD_Y + 24, 3)
            for name, shapes in regions.items()}
    if kind == "Gloves":
        regions = {name: place(shapes, 48 if "Right" in name else -48) for name, shapes in regions.items()}
        view = (0, -224, 150)
    else:
        view = VIEWS.get(item_id) or VIEWS.get(kind, FACE_VIEW)
    _icon(f"Avatar/{item_id}", view, [regions.get(region) for region in REGIONS])


def background_icon(item_id: int, scene) -> None:
    scale = SIZE / backgrounds.HEIGHT
    frame = box(0, 0, backgrounds.WIDTH, backgrounds.HEIGHT, "none", 0, line=30, edge=WOOD)
    gallery.picture(f"IconImage/Avatar/{item_id}", round(backgrounds.WIDTH * scale), SIZE,
                    place([scene, frame], scale=scale))


# What the figure of an action wears: one figure for every player.
MODEL = ((1005, HAIR), (2001, LEAF), (3001, NIGHT), (4004, WOOD))


def _model() -> dict:
    regions = body(SKIN) | _plain_head() | face.eyes(10002, "#8a5a3c", "Medium") | face.lips(13001, "#b8645c", "Middle")
    for item_id, color in MODEL + ((9001, None), (12001, None)):
        regions |= ITEMS[item_id](color)
    return regions | face.eyebrows(11001, HAIR, "Middle")


def action_icon(rig: Rig, action_id: int, animation: str) -> None:
    regions = _model()

    def shapes_of(slot, attachment):
        return EXTRAS[slot][2][attachment] if slot in EXTRAS else regions.get(slot)

    is_airborne = animation == "108_Jump"
    still = rig.still(animation, 0.25 if is_airborne else 0.68, shapes_of)
    _icon(f"AvatarAction/{action_id}", (0, -400, 840) if is_airborne else (0, -345, 750), still)


def brand_icons() -> None:
    clover = [
        tube("M0 0 Q4 30 22 52", LEAF, 6, 3),
        [place(heart(0, -25, 27, LEAF), turn=turn) for turn in range(45, 360, 90)]]
    berry = [
        path("M0 54 Q-58 4 -38 -26 Q0 -46 38 -26 Q58 4 0 54 Z", BERRY),
        mirrored(leaf(0, -32, 34, 66, LEAF)),
        [circle(x, y, 3.5, BUTTER, line=0) for x, y in ((-20, -6), (0, -10), (20, -6), (-10, 14), (10, 14), (0, 32))]]
    boat = [
        path("M-52 24 H52 L34 48 H-34 Z", BLUE),
        path("M4 16 V-56 Q40 -26 44 16 Z", WHITE),
        path("M-6 16 V-36 L-40 16 Z", BERRY)]
    moon = [path("M0 -50 A50 50 0 1 0 48 22 A44 44 0 0 1 0 -50 Z", BUTTER), sparkle(30, -22, 18, GOLD)]
    tag = [
        path("M-44 -14 L-20 -36 H44 V36 H-20 L-44 14 Z", SAND),
        circle(-22, 0, 7, CREAM),
        stroke("M0 -12 H28 M0 12 H28", WOOD, 5)]
    for brand_id, (ground, mark) in enumerate(
        ((CREAM, tag), (MINT, clover), (BLUSH, berry), (SKY, boat), (NIGHT, moon)), 1):
        # As large as the picturebook's brand tab shows it, within the tab's edge.
        _icon(f"Brand/{brand_id}", (0, 0, 170), circle(0, 0, 80, ground, line=5), mark, size=BRAND_SIZE)
