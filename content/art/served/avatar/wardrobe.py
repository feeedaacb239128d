"""Saves every row of the equipment table in each of its colours, at the addresses from which avatars are assembled."""

from studio import gallery
from studio.rig import framed
from studio.rows import rows

from . import accessories, animations, backgrounds, clothes, face, hair, icons  # noqa: F401 (they register their items)
from .body import body
from .figure import ITEMS, frame_of

ROOT = "Avatar/AvatarEquipments"
FOLDERS = {"BackAccesory": "BackAccessory"}
NO_COLOR = {"name": "NonColor", "code": None}
CONTOURS = 15001

# Items that the developer tools name by id; each is drawn as the item it copies.
COPIES = {20022017: 2006, 20092007: 9002, 20111016: 11003, 30071008: 7005}
for _copy, _original in COPIES.items():
    if _original in ITEMS:
        ITEMS.setdefault(_copy, ITEMS[_original])
    if _original in face.BROWS:
        face.BROWS.setdefault(_copy, face.BROWS[_original])

# What the bare skeleton shows.
DEFAULT_FOLDERS = ("Base/Skin1/Common", "Countours/15001/Skin1/Common", "Hair/1001/Chestnut/Common",
                   "Eye/10002/Brown/Common/Medium", "Lip/13001/Natural/Common/Middle")


def _eye_variants(item_id, colors):
    for size in face.EYE_SIZES:
        for name, code in colors.items():
            yield f"Eye/{item_id}/{name}/Common/{size}", face.eyes(item_id, code, size)
        yield f"Eyelashes/{item_id}/2/Common/{size}", face.eyelashes(item_id, size)
        for kind in (1, 2, 3):
            yield f"Eyelids/{item_id}/{kind}/Common/{size}", face.eyelids(item_id, kind, size)


def _variants(kind: str, item_id: int, colors: dict):
    """Yields (folder, {region: shapes}) for every way in which an item can be worn."""
    if kind == "Eye":
        yield from _eye_variants(item_id, colors)
        return
    if kind == "Hair":
        yield f"HairShadow/{item_id}/NonColor/Common", hair.shadow(item_id)
    if kind == "Mouth":
        yield from ((f"Mouth/{item_id}/NonColor/Common/{height}", face.chin_shade(height)) for height in face.HEIGHTS)
    for name, code in colors.items():
        tail = f"{item_id}/{name}/Common"
        if kind == "Countours":
            yield f"Countours/{tail}", face.head(item_id, code)
        elif kind == "Mouth":
            yield from ((f"Lip/{tail}/{height}", face.lips(item_id, code, height)) for height in face.HEIGHTS)
        elif kind == "Eyebrow":
            yield from ((f"Eyebrow/{tail}/{height}", face.eyebrows(item_id, code, height)) for height in face.HEIGHTS)
        elif kind == "Beard":
            yield from ((f"Beard/{tail}/{contour}", face.beard(item_id, code, contour)) for contour in face.JAWS)
        else:
            for region, shapes in ITEMS[item_id](code).items():
                yield f"{'Bottoms' if region.startswith('Bottoms') else FOLDERS.get(kind, kind)}/{tail}", {
                    region: shapes}


def _draw_background(item_id: int) -> None:
    scene = backgrounds.SCENES[item_id]()
    gallery.picture(f"{ROOT}/Background/Card/{item_id}", backgrounds.WIDTH, backgrounds.HEIGHT, scene)
    framed(f"{ROOT}/Background/Thumbnail/{item_id}", (0, 20, backgrounds.WIDTH, backgrounds.WIDTH), scene)
    icons.background_icon(item_id, scene)


def draw() -> None:
    folders = {}
    for row in rows("avatarEquipment"):
        kind = row["type"].removeprefix("AvatarEquipmentType.")
        colors = {color["name"]: color["code"] for color in row.get("colorList", [NO_COLOR])}
        if kind == "Background":
            _draw_background(row["id"])
            continue
        if row["id"] == CONTOURS:
            folders |= {f"Base/{name}/Common": body(code) for name, code in colors.items()}
        for folder, regions in _variants(kind, row["id"], colors):
            folders.setdefault(folder, {}).update(regions)
        icons.item_icon(kind, row["id"], next(iter(colors.values())))

    for folder, regions in folders.items():
        for region, shapes in regions.items():
            framed(f"{ROOT}/{folder}/{region}", frame_of(region), shapes)
    gallery.picture(f"{ROOT}/Dummy/DummyItem", 1, 1)

    rig = animations.skeleton({
        region: f"{ROOT}/{folder}/{region}"
        for folder in DEFAULT_FOLDERS for region in folders[folder]})
    rig.save()
    for row in rows("action"):
        icons.action_icon(rig, row["id"], row["animationName"])
    icons.brand_icons()
