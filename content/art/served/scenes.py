"""Wide pictures of a few motifs on a meadow: areas, newly opened features, and banners."""

from pack_master import read_table
from served.garden.elements import finished
from served.garden.layout import AREAS, COAST_Z
from served.motifs import creatures, crops, goods, objes, spots
from served.motifs.buildings import house
from served.motifs.plants import posy, tuft
from studio import gallery
from studio.framing import bounds
from studio.palette import BLUSH, BUTTER, CORAL, CREAM, GRASS, LEAF, LILAC, SAND, SKY, WATER, WHITE, light, mix
from studio.shapes import cloud, path, place, sky

_WIDTH, _HEIGHT = 840, 400
# The gacha window shows a box's banners at their own sizes: the large one 1016 wide, the small one of a list 384.
GACHA_MAIN_BANNER_SIZE = 1016 / _WIDTH
GACHA_SUB_BANNER_SIZE = 384 / _WIDTH


def _meadow(
    address: str, figures, air=SKY, far=mix(GRASS, LEAF, 0.3), near=light(GRASS, 0.16), largest=1.7, size=1.0
) -> None:
    """The figures stand in a row, each as large as its share allows; `size` scales the whole picture."""

    def hill(left, right, color):
        return path(f"M0 {left} C280 {left - 70} 520 {right + 50} {_WIDTH} {right} V{_HEIGHT} H0 Z", color, line=0)

    def stand(index, figure):
        figure, share = place(figure), (_WIDTH - 60) / len(figures)
        left, top, width, height = bounds(figure)
        scale = min(share * 0.95 / width, 300 / height, largest)
        return place(
            figure, 30 + share * (index + 0.5) - (left + width / 2) * scale, 362 - (top + height) * scale, scale
        )

    clouds = [
        place(cloud([(-40, 6, 24), (0, -6, 36), (42, 6, 26)], WHITE, 0), *at) for at in ((120, 70), (700, 56, 0.8))
    ]
    scene = [
        sky(_WIDTH, _HEIGHT, air, CREAM),
        clouds,
        hill(240, 200, far),
        hill(300, 270, near),
        [stand(*entry) for entry in enumerate(figures)],
        posy(CORAL, 44, 392, 0.6),
        posy(LILAC, 800, 394, 0.55),
        tuft(290, 390, 0.6),
    ]
    gallery.picture(address, round(_WIDTH * size), round(_HEIGHT * size), place(scene, scale=size))


def _features():
    """By the task that opens them. Other tasks that show a notice open plots or mines."""
    pair = [creatures.rabbit.whole("love"), goods.glossy_heart(CORAL), creatures.fox.whole("joy")]
    return {
        10010004: [spots.item_box()],
        10020002: [spots.shop()],
        10030003: [objes.obje(300001), objes.obje(300006), objes.obje(300002)],
        10030012: pair,
        10040012: [spots.trophy()],
        10050016: [spots.festival_table()],
        10060001: [spots.battle_gate()],
        10080018: [spots.material_lab()],
        20010014: [house(2)],
        20020012: [creatures.duck.whole(), objes.obje(200002), creatures.rabbit.whole()],
        20040018: pair,
    }


def _vacant_lot_tasks():
    """The tasks that open a lot for an obje of the player's choosing, whose notice shows an obje to be placed."""
    tasks = set()
    for area in read_table("area"):
        if area.get("isIsland"):
            tasks.update(entry["openTaskId"] for entry in area.get("islandObjeOpenTaskIdSetList", []))
        elif area.get("openObjeTaskId") and not area.get("placedObjeId"):
            tasks.add(area["openObjeTaskId"])
    return tasks


def _draw_task_notices():
    features = _features()
    vacant_lots = _vacant_lot_tasks()
    for task in read_table("task"):
        figures = features.get(task["id"])
        if not figures and task["id"] in vacant_lots:
            figures = [objes.obje(100001)]
        elif not figures and task.get("farmOpenSlotList"):
            figures = [crops.seedling(1), crops.young_plant(1), crops.ripe_plant(101)]
        elif not figures and task.get("mineOpenSlotList"):
            figures = [goods.MATERIALS[3], objes.obje(100003), goods.MATERIALS[7]]
        if figures:
            _meadow(f"Image/System/Task/{task['id']}", figures)


def draw():
    for area_id, area in AREAS.items():
        shore = {"far": light(WATER, 0.2), "near": SAND} if area.centre[1] < COAST_Z else {}
        _meadow(
            f"Image/Area/AreaImage/{area_id}",
            [finished(area_id * 100 + n + 1) for n in range(len(area.elements))],
            largest=0.62,
            **shore,
        )
    _draw_task_notices()
    _meadow(
        "Image/Banner/LoginBonus/daily",
        [creatures.bluebird.whole("joy"), goods.gift(CORAL), creatures.rabbit.whole()],
        BUTTER,
    )
    # Samples for the developers' picture tests.
    _meadow("TestResource/sample1", [creatures.rabbit.whole("joy"), goods.glossy_heart(CORAL), creatures.fox.whole("love")], BLUSH)
    _meadow("Image/System/Test/sample1", [creatures.duck.whole(), goods.gift(WATER)], SKY)
    _meadow("Image/System/Test/sample2", [spots.shop(), creatures.bluebird.whole("joy"), house(2)], BUTTER)
    _meadow("Image/System/Test/sample3", [goods.basket(), crops.ripe_plant(101), goods.MATERIALS[3]], LILAC)
    _meadow("Image/Banner/LoginBonus/welcome", [goods.basket(), objes.sprout_spirit("joy"), goods.gift(WATER)], BLUSH)
    _meadow("Image/Banner/AchievementPack/1", [finished(100303), spots.trophy(), finished(100801)], BUTTER)
    _meadow("Image/Banner/FashionContest/1", [finished(100503), spots.clothes_rack(), finished(100101)], BLUSH)
    _meadow("Image/Banner/FashionContest/2", [goods.basket(), spots.clothes_rack(), finished(100503)], SKY)
    _meadow("Image/Banner/FashionContest/3", [spots.festival_table(), spots.clothes_rack(), spots.stage()], BUTTER)
    _meadow("Image/Banner/Oshamas/1", [finished(100803), spots.stage(), spots.clothes_rack()], LILAC)
    _meadow("Image/Banner/Oshamas/2", [spots.clothes_rack(), goods.glossy_heart(CORAL), spots.stage(), goods.glossy_star()], SKY)
    for kind, size in (("Main", GACHA_MAIN_BANNER_SIZE), ("Sub", GACHA_SUB_BANNER_SIZE)):
        _meadow(
            f"Image/Banner/Gacha/{kind}/11",
            [objes.obje(300006), objes.obje(300009, "final"), objes.obje(300005)],
            LILAC,
            size=size,
        )
