"""The icon of every item, at the address that the app builds from its kind and id."""

from pack_master import ENUMS, read_table
from served.motifs import creatures, crops, goods, objes, plants, spots
from studio import gallery
from studio.framing import icon
from studio.palette import (BARK, BERRY, BLUE, BLUSH, BUTTER, CORAL, GOLD, GRASS, LEAF, LILAC, MINT, NIGHT, ORANGE,
                            PEACH, PINE, PLUM, SKY, SLATE, TEAL, WATER, WHITE, WOOD, dark, light, mix)
from studio.shapes import circle, heart, place, sparkle, star, stroke

_SILVER, _BRONZE = light(SLATE, 0.55), mix(ORANGE, BARK, 0.4)
_TUTORIAL_SEED = 10130003
_OBJE_COLORS = {"Green": LEAF, "Yellow": GOLD, "Red": BERRY, "Blue": WATER, "Light": light(LILAC, 0.5)}
_METALS = {"Bronze": _BRONZE, "Silver": _SILVER, "Gold": GOLD, "Platinum": MINT, "Rainbow": LILAC}
# In the order of GardenColorType, from None.
_HEART_COLORS = (
    CORAL,
    BERRY,
    LEAF,
    NIGHT,
    GOLD,
    ORANGE,
    PLUM,
    BLUE,
    PINE,
    BUTTER,
    PEACH,
    WOOD,
    BARK,
    dark(BERRY, 0.4),
    GRASS,
    MINT,
    TEAL,
    SKY,
    mix(NIGHT, SKY, 0.4),
    WATER,
    BLUSH,
    CORAL,
    LILAC,
    dark(PLUM, 0.4),
    dark(NIGHT, 0.6),
)


def _drops(color, count):
    places = {1: [(0, 0, 1)], 2: [(-20, -6, 0.9), (26, 18, 0.7)], 3: [(0, -14, 1), (-36, 24, 0.65), (36, 24, 0.65)]}[
        count
    ]
    return [place(goods.drop(color), *at) for at in places]


def _properties():
    packs = {
        f"AchievementPack{n}": goods.gift((*crops.RAINBOW, TEAL, PLUM, PEACH, BERRY, PINE)[n - 1], WHITE)
        for n in range(1, 12)
    }
    return {
        "Coin": goods.coin(),
        "Ruby": goods.gem(BERRY),
        "Sapphire": goods.gem(BLUE),
        "Exp": [star(0, 0, 56, MINT, 10, 0.84), stroke("M-20 0 L0 -20 L20 0 M-20 24 L0 4 L20 24", WHITE, 10)],
        "Clover": goods.glossy_star(),
        **{
            f"Heart{mark}": goods.glossy_heart(color)
            for mark, color in zip("1234X", (CORAL, ORANGE, LILAC, WATER, CORAL))
        },
        "Rainbow": goods.rainbow_brick(),
        **{
            f"Drop{name}{size}": _drops(color, count)
            for name, color in _OBJE_COLORS.items()
            for count, size in enumerate("SML", 1)
        },
        **{f"Pipia{name}": goods.pipia(color) for name, color in _OBJE_COLORS.items()},
        **{
            f"Emblem{double}{name}": goods.emblem(color, 2 if double else 1)
            for name, color in _METALS.items()
            for double in ("", "Double")
        },
        **{f"OshamasBoostTicket{n}": goods.ticket(LILAC, goods.arrows(n, PLUM)) for n in (1, 2, 3)},
        **packs,
        "Mana": goods.flask(BLUE),
        "MatchingCard": goods.card(CORAL, heart(0, 0, 21, CORAL, line=3)),
        "SuperMatchingCard": goods.card(GOLD, [heart(0, 10, 21, CORAL, line=3), crops.crown(0, -12, 0.7)]),
        "BuildingMaterial": goods.bookmark(),
        "BoostTicket": goods.ticket(ORANGE, goods.arrows(2, ORANGE)),
        "MatchingBoostTicket": goods.ticket(
            CORAL, [heart(-16, 0, 15, CORAL, line=0), place(goods.arrows(1, CORAL), 18)]
        ),
        "GachaTicketPlus": goods.ticket(GOLD, star(0, 1, 20, GOLD, line=3)),
        "ShilverScroll": goods.blueprint(_SILVER),
        "GoldScroll": goods.blueprint(GOLD),
        "PetToken": goods.clover(),
        "Moon": objes.crescent(0, 0),
        "MessageReadCheckTicket": goods.lens(),
        "CoinBox": goods.sack(WOOD, goods.coin()),
        "CollectionEventHarvestPoint": goods.basket(),
        "GachaRevivalItem": place(objes.hourglass(CORAL, WOOD), scale=0.7),
        "RoyalToken2": goods.puzzle_piece(_SILVER),
        "RoyalToken3": goods.puzzle_piece(GOLD),
    }


def _seeds():
    first_crop = {}
    for row in read_table("seedConditionToEvolution"):
        first_crop.setdefault(row["seedId"], row["cropId"])
    packets = {
        row["id"]: goods.seed_packet(CORAL if row.get("isLove") else LEAF, crops.crop(first_crop[row["id"]]))
        for row in read_table("seed")
    }
    return packets | {_TUTORIAL_SEED: goods.seed_packet(GOLD, place(crops.seedling(1), 0, 34, 1.5))}


def _ribbons():
    emblems = {1: crops.crop(201), 2: goods.glossy_heart(PLUM)}
    return {
        row["id"]: goods.rosette((_BRONZE, _SILVER, GOLD)[row["grade"] - 1], emblems[row["categoryType"]])
        for row in read_table("ribbon")
    }


def _stamps():
    def spirit(mood, *extras, turn=0):
        return [place(objes.sprout_spirit(mood), turn=turn), extras]

    hearts = [heart(x, y, r, CORAL, line=3) for x, y, r in ((-84, -130, 20), (88, -112, 15))]
    confetti = [
        star(x, y, 13, color, line=2)
        for (x, y), color in zip(((-92, -110), (-74, -186), (86, -190), (98, -110)), crops.RAINBOW)
    ]
    note = [stroke("M62 -110 V-144 L78 -136", BARK), circle(55, -110, 8, BARK, line=0)]
    return {
        101: spirit("smile", stroke("M92 -96 Q106 -84 106 -66 M106 -110 Q124 -92 122 -66", GOLD, 6), turn=-8),
        102: spirit("joy", place(goods.gift(CORAL), 66, -28, 0.62)),
        103: spirit("love", hearts),
        104: spirit("joy", confetti, turn=8),
        105: spirit("sleep", place(goods.drop(WATER), 96, -108, 0.36), turn=18),
        106: spirit(
            "wonder", stroke("M-78 -112 L-98 -130 M-86 -90 L-112 -96 M78 -112 L98 -130 M86 -90 L112 -96", ORANGE, 7)
        ),
        107: spirit("sleep", objes.crescent(96, -140, 0.55), sparkle(-88, -120, 14, GOLD)),
        108: spirit("sad"),
        201: [creatures.rabbit.whole("love"), place(hearts, 0, -20, 0.75)],
        202: [creatures.duck.whole("joy"), note],
        203: [creatures.fox.whole("sleep"), objes.crescent(-66, -136, 0.35)],
        204: place(creatures.owl.whole("wonder"), turn=-10),
    }


def _quests():
    """A quest shows what it asks for."""
    pictures = {
        "FARM_SPRINKLE": goods.drop(WATER),
        "FARM_FERTILIZE": goods.FERTILIZERS[2],
        "FARM": goods.basket(),
        "SHOP": goods.coin(),
        "MATERIAL": goods.MATERIALS[7],
        "OBJE": objes.sprout_spirit(),
        "ANIMAL": creatures.rabbit.whole(),
        "USER_GAIN": spots.trophy(),
        "USER": spots.letter(),
        "INVITE": spots.letter(),
        "": goods.glossy_star(),
    }
    names = {number: name for name, number in ENUMS["QuestType"].items()}

    def picture(row):
        if row.get("target") == ENUMS["TargetValueConditionType"]["CropFamily"]:
            return crops.crop(row["value"] * 100 + 1)
        return next(shapes for prefix, shapes in pictures.items() if names[row["questType"]].startswith(prefix))

    return {row["id"]: picture(row) for row in read_table("quest")}


def _shop():
    return {
        5001: [place(goods.FERTILIZERS[1], -16, -6), goods.coin(34, 30, 0.6)],
        5002: [place(goods.gift(WATER), -30, -10, 0.85, -8), place(goods.gift(CORAL), 30, 12, 0.85, 8)],
        5003: goods.gift(CORAL, WHITE),
        5004: creatures.rabbit.whole("love"),
        # The calendar's presents.
        5101: [goods.gift(PLUM, CORAL), place(goods.glossy_heart(CORAL), 34, -36, 0.45)],
        5102: [place(goods.gift(WATER), 0, 6, 0.8), sparkle(38, -40, 12, GOLD, line=2)],
        5103: [goods.basket(), place(goods.glossy_heart(CORAL), 0, -30, 0.4)],
        5104: goods.rosette(CORAL, goods.glossy_heart(BLUSH)),
        6001: [goods.gift(PLUM), crops.crown(0, 40, 1.1)],
        # The emblems, each before a halo.
        **{
            3101 + 2 * rank + double: [
                circle(0, 0, 62, light(color, 0.7), line=3),
                place(goods.emblem(color, 1 + double), 0, -8, 0.95),
                sparkle(42, -44, 14, GOLD, line=2),
            ]
            for rank, color in enumerate(_METALS.values())
            for double in (0, 1)
        },
        "shop_coin": [goods.coin(-26, 16, 0.7), goods.coin(28, 18, 0.7), goods.coin(0, -16, 0.8)],
        "shop_timefe": goods.FERTILIZERS[1],
    }


def _draw_objes():
    for obje_id, figure in objes.FIGURES.items():
        folder = f"IconImage/Obje/{obje_id}"
        icon(f"{folder}/first", figure)
        for build in objes.BUILDS:
            icon(f"{folder}/Icon/{build}", figure if build == "first" else objes.obje(obje_id, build))
        for name, build in (("before", "first"), *zip(objes.BUILDS, objes.BUILDS)):
            icon(f"{folder}/Card/{name}", objes.obje(obje_id, build), size=420)


def _draw_growth():
    def stage(address, plant):
        gallery.picture(address, 170, 170, place(plant, 85, 152))

    for family in crops.FAMILIES:
        stage(f"Image/Crop/{family}/First/first", crops.seedling(family))
        stage(f"Image/Crop/{family}/Second/second", crops.young_plant(family))
    for row in read_table("crop"):
        stage(f"Image/Crop/{row['cropFamily']}/Final/{row['id']}/final", crops.ripe_plant(row["id"]))


def _battle_areas(rival):
    """The cups, with the rival's colour on the ribbon: the enemy is of the player's opposite gender."""
    return {
        1: [goods.rosette(rival, plants.posy(GOLD)), place(plants.tuft(color=LEAF), -46, 56, 0.7)],
        2: [goods.rosette(rival, plants.fir()), place(plants.tuft(color=GRASS), 46, 56, 0.7)],
    }


def draw():
    properties = _properties()
    pets = {pet_id: pet.whole() for pet_id, pet in creatures.PETS.items()}
    folders = {
        "IconImage/Currency": {1: goods.orb(), 2: [goods.orb(), sparkle(40, -40, 20, GOLD, line=3)], 3: goods.orb()},
        "IconImage/Property": {number: properties[name] for name, number in ENUMS["PropertyType"].items() if number},
        "IconImage/Heart": {number: goods.glossy_heart(color) for number, color in enumerate(_HEART_COLORS)},
        "IconImage/GachaTicket": {1: goods.ticket(TEAL, place(goods.orb(), scale=0.38))},
        "IconImage/Seed": _seeds(),
        "IconImage/Crop": {row["id"]: crops.crop(row["id"]) for row in read_table("crop")},
        "IconImage/Fertilizer": goods.FERTILIZERS,
        "IconImage/Material": goods.MATERIALS,
        "IconImage/Feed": {row["id"]: goods.feed_bowl(row["id"]) for row in read_table("feed")},
        "IconImage/Animal": {animal_id: animal.whole() for animal_id, animal in creatures.ANIMALS.items()},
        "IconImage/Pet": pets,
        "IconImage/PetBattleEvent": {
            1: pets[1],
            2: [place(pets[1], -44), place(pets[2], 44)],
            3: [place(pets[3], -44), place(pets[4], 44), heart(0, -152, 20, CORAL)],
        },
        "IconImage/Invite": {1: spots.letter(), 2: creatures.lovebird.whole("joy")},
        "IconImage/Stamp": _stamps(),
        "IconImage/StampCategory": {1: objes.sprout_spirit(), 2: creatures.rabbit.head_with("smile")},
        "IconImage/Ribbon": _ribbons(),
        "Image/Ribbon": _ribbons(),
        "IconImage/Quest": _quests(),
        "IconImage/Shop": _shop(),
        "IconImage/Battle/Male": _battle_areas(WATER),
        "IconImage/Battle/Female": _battle_areas(CORAL),
    }
    for folder, pictures in folders.items():
        for name, shapes in pictures.items():
            icon(f"{folder}/{name}", shapes)
    _draw_objes()
    _draw_growth()
