"""The plan of the gardens, saved as "Garden/layout". Places are (x, z) in world units; docs/content.md has the map."""

import math
import random
from typing import NamedTuple

from studio import gallery
from studio.palette import GRASS, LEAF, SAND, SKY, WATER, light, mix

AREA_WIDTH, AREA_DEPTH = 15, 18
STREAM_X, COAST_Z = 8.5, -29


class Area(NamedTuple):
    """Elements are (motif, x, z) in the order of their ids. They and the obje slots are relative to the centre."""

    centre: tuple
    elements: list
    obje_slots: tuple = ((4.9, 2.6),)


_ISLAND_SLOTS = ((-3.8, -4.4), (0, -5), (3.8, -4.4))
AREAS = {
    1001: Area(
        (0, 0), [("flower_bed", -4.6, 0.5), ("fence", 0.1, 6), ("shed", -4.2, 5), ("mailbox", 5.8, 0.9)], ((4.2, 4.8),)
    ),
    1002: Area((0, -18), [("cart", -4.8, 0.8), ("lamp", 2.2, 0.6), ("signpost", -4.4, -6)], ((5.2, 1.2),)),
    1003: Area((0, 18), [("well", -4.4, 2), ("bench", -4.4, -4.2), ("arch", 0.2, 2.4)]),
    1004: Area((-15, 0), [("fruit_tree", -3, 2.6), ("beehive", -3.6, -5.6), ("swing", 2.2, -6)], ((3.4, 2.6),)),
    1005: Area((-15, -18), [("pond", -2.8, -6.2), ("birdbath", -4.4, 2), ("tea_table", -0.2, 2)]),
    1006: Area((-15, 18), [("scarecrow", 0.4, 2), ("windmill", -4, 2), ("haystack", -3.6, -5.4)]),
    1007: Area((-15, 36), [("toadstool_house", -2.4, 2.2), ("tent", -3, -5.4), ("campfire", 1.8, -5.4)], ((3.6, 2.6),)),
    1008: Area((0, 36), [("greenhouse", -4, 2), ("telescope", 0.6, 2.4), ("garland", -3.2, -5.6)]),
    2001: Area((17, 0), [("heart_bed", -5.4, -4.8), ("mailbox", 6, -5), ("garland", 5, 6.6)], ((0.6, 5.6),)),
    2002: Area((17, -18), [("pond", -2.8, -6.2), ("birdhouse", -4.4, 2), ("haystack", -0.2, 2)]),
    2003: Area((17, 18), [("fountain", 0.2, 1.8), ("blossom_tree", -4.2, 2.4), ("tea_table", -4.4, -6)]),
    2004: Area((17, 36), [("gazebo", -3.6, 2), ("topiary", -3.4, -5.4), ("bell", 0.9, 2.2)]),
    3001: Area((0, -41), [("lighthouse", -4, 1.6), ("palm", 0, 2.8), ("boat", 4, 1.6)], _ISLAND_SLOTS),
    4001: Area((17, -41), [("sandcastle", -4, 1.6), ("palm", 0, 2.8), ("swing", 4, 1.6)], _ISLAND_SLOTS),
}
SPOTS = {
    "GardenQuestHintBirdProperty": (2.6, 1.6),
    "GardenItemBoxProperty": (-5.5, -4.4),
    "GardenOshamasProperty": (5.6, 10),
    "GardenLuskenCollaborationProperty": (5.7, -9.4),
    "GardenShopProperty": (-0.7, -17.2),
    "GardenExchangeAvatarProperty": (0.4, -23.4),
    "GardenInviteProperty": (4.6, -22.8),
    "GardenExchangeObjeProperty": (5.6, 14.2),
    "GardenCollectionEventProperty": (-2, 3),
    "GardenBattleProperty": (-12.4, 12.4),
    "GardenMaterialLabProperty": (3, 30.6),
    "GardenGPSChallengeProperty": (11.4, -9.6),
    "GardenAnimalPushNotificationSettingsProperty": (21.4, -23),
}
# The house stands back by the hedge, off the lawn by the bridge where partners coming over it meet.
HOUSE, TREASURE_BOX, COUPLE_STAGE = (12.6, 6.2), (22.9, -9), (21, 3)
# Row by row, so that the first three plots lie side by side. The own garden's rows go from the middle out: its first
# plot, which the welcome points at, stands below the avatar's start in mid-screen, clear of the buttons at either side.
_ROWS_OF_PLOTS = (-4.3, -7.2, -10.1)
_PLOTS = {
    1: [(x, z) for z in _ROWS_OF_PLOTS for x in (0, -2.55, 2.55)],
    101: [(17.6 + x, z) for z in _ROWS_OF_PLOTS for x in (-2.55, 0, 2.55)],
}
FARMS = {first + index: place for first, places in _PLOTS.items() for index, place in enumerate(places)}
MINES = {
    **dict(enumerate([(-1.2, 14.4), (1.2, 13), (3, 14.8), (-1.6, 11.6), (0.6, 15.6), (2.8, 11.4)], 1)),
    **dict(enumerate([(16.6, 14.4), (18.6, 12.4), (20.6, 14.6), (22.4, 12.4)], 101)),
}
_SHADE_TREES = [
    (-6.7, 8.6),
    (-6.4, -10.2),
    (-9.4, 8),
    (-20.4, 8.2),
    (-9.4, -10.4),
    (-20.6, -11),
    (10.6, 8.4),
    (-6.2, 25.6),
    (6.4, 25.4),
    (-14, 25.2),
    (-20.4, 26),
    (14.6, 25.2),
    (23.4, 25.6),
    (6.2, -25.6),
    (23.6, -26),
    (19.4, 30.4),
    (-3, 42),
    (4, 41.6),
    (20.6, 42),
    (-12, 41.8),
]
_ROWS = (-18, 0, 18, 36)
_HEDGES = (-26.2, -12.4, 9.6, 27.2, 45)  # The last is the edge of the woods.
_LANE_OFFSET = -0.7
_BRIDGES = [(STREAM_X, _LANE_OFFSET - 0.9)]
# Where avatars may go: the two banks, the bridge between them and the two islands.
_WALKS = [
    (-22.5, -27, STREAM_X - 1.1, 45),
    (STREAM_X + 1.1, -27, 24.5, 45),
    (STREAM_X - 2, _LANE_OFFSET - 0.5, STREAM_X + 2, _LANE_OFFSET + 0.5),
    (-5.6, -47, 5.6, -35.4),
    (11.4, -47, 22.6, -35.4),
]
# How many degrees a plant leans in the wind, by the first word of its name.
_SWAY = {"tree": 0.9, "tuft": 6, "posy": 5, "tulips": 5, "reeds": 5}
_FLAT = ("pebbles", "daisies", "lily_pads")


def _moved(centre, x, z):
    return round(centre[0] + x, 2), round(centre[1] + z, 2)


def _place(x, z):
    return {"x": round(x, 2), "y": round(z, 2)}


def _rectangle(west, south, east, north):
    return {"x": west, "y": south, "width": east - west, "height": north - south}


def _oval(x, z, rx, rz, roundness=1.0):
    """Below 1, `roundness` squares the oval off."""

    def bulge(value):
        return math.copysign(abs(value) ** roundness, value)

    return [
        (x + rx * bulge(math.cos(step * math.tau / 32)), z + rz * bulge(math.sin(step * math.tau / 32)))
        for step in range(32)
    ]


def _ribbon(start, end, middle, width, sway=0.25):
    """A gently winding band along x, as (along, across) points."""
    spine = [(along, middle + sway * math.sin(along * 0.55 + middle)) for along in range(start, end + 1)]
    return [(a, b - width / 2) for a, b in spine] + [(a, b + width / 2) for a, b in reversed(spine)]


def _along_z(points):
    return [(across, along) for along, across in points]


def _shore(z):
    return [(x, z + 0.5 * math.sin(x * 0.5)) for x in range(-40, 43)] + [(42, 80), (-40, 80)]


def _ground():
    """Coloured polygons, bottom first."""
    lawn, shallows, lane = light(GRASS, 0.16), light(WATER, 0.5), light(SAND, 0.25)
    layers = [
        (light(WATER, 0.2), [(-40, -80), (42, -80), (42, 0), (-40, 0)]),
        (shallows, _shore(COAST_Z - 1.6)),
        (SAND, _shore(COAST_Z - 0.6)),
        (mix(GRASS, LEAF, 0.15), _shore(COAST_Z + 1.2)),
    ]
    for area in AREAS.values():
        if area.centre[1] < COAST_Z:
            layers += [
                (color, _oval(*area.centre, 7.9 - inset, 8.9 - inset * 1.3, 0.8))
                for color, inset in ((shallows, 0), (SAND, 0.6), (lawn, 1.7))
            ]
        else:
            x, z = area.centre
            far, near = min(h for h in _HEDGES if h > z), max(h for h in _HEDGES if h < z)
            layers.append((lawn, _oval(x, (far + near) / 2 + 0.4, 7.1, (far - near) / 2 - 0.9, 0.5)))
    chance = random.Random(3)
    for x, z in (area.centre for area in AREAS.values() if area.centre[1] > COAST_Z):
        for dx, dz in ((-3, 4), (3.4, 3), (-2.6, -4.6), (3, -5.4)):
            layers.append((light(GRASS, 0.26), _oval(x + dx, z + dz, chance.uniform(1.6, 2.8), chance.uniform(1, 1.8))))
    for color, width in ((mix(SAND, GRASS, 0.45), 1.9), (lane, 1.5)):
        layers += [(color, _ribbon(*span, z + _LANE_OFFSET, width)) for z in _ROWS for span in ((-26, 9), (8, 30))]
        layers += [(color, _along_z(_ribbon(-19, 35, x, width * 0.7))) for x in (-7.6, 25.2)]
    stream = (
        (mix(SAND, GRASS, 0.3), 2.3, COAST_Z + 1),
        (shallows, 1.7, COAST_Z - 2),
        (mix(WATER, SKY, 0.35), 1.1, COAST_Z - 2),
    )
    layers += [(color, _along_z(_ribbon(start, 80, STREAM_X, width))) for color, width, start in stream]
    return [{"color": color, "points": [_place(*point) for point in points]} for color, points in layers]


def _taken():
    """Where scenery would be in the way, as (x, z, radius)."""
    for area in AREAS.values():
        yield from ((*_moved(area.centre, x, z + 0.9), 2.1) for _, x, z in area.elements)
        yield from ((*_moved(area.centre, x, z + 0.7), 1.6) for x, z in area.obje_slots)
    yield from ((x, z + 1.1, 1.7) for x, z in [*SPOTS.values(), *FARMS.values(), TREASURE_BOX])
    yield from ((x, z, 1) for x, z in MINES.values())
    yield from ((*HOUSE, 3), (*COUPLE_STAGE, 2))


def _scenery():
    chance, taken, pieces = random.Random(7), list(_taken()), []

    def add(names, x, z, room=0.0, jitter=0.0, footprint=0.0):
        x, z = x + chance.uniform(-jitter, jitter), z + chance.uniform(-jitter, jitter)
        on_lane = (
            any(abs(z - row - _LANE_OFFSET) < 1.3 for row in _ROWS)
            or min(abs(x + 7.6), abs(x - 25.2), abs(x - STREAM_X)) < 0.95
        )
        if room and (on_lane or any(math.hypot(x - tx, z - tz) < radius + room for tx, tz, radius in taken)):
            return
        taken.append((x, z, room))
        name = chance.choice(names)
        traits = {"sway": _SWAY.get(name.split("_")[0]), "isFlat": name in _FLAT, "footprint": footprint}
        pieces.append(
            {"picture": f"Garden/Scenery/{name}", "at": _place(x, z), **{k: v for k, v in traits.items() if v}}
        )

    woods, shrubs = ("tree", "tree_light", "fir", "tree", "tree_blossom"), ("bush", "bush_pink", "bush_white")
    for z in range(-26, 48, 4):
        for x, shift in ((-26.5, 2), (-24, 0), (27.4, 0), (29.8, 2)):
            add(woods, x, z + shift, jitter=0.5)
    for step in range(-10, 12):
        for z, shift in ((46, 0), (49.5, 1.3)):
            if abs(step * 2.6 + shift - STREAM_X) > 1.8:
                add(woods, step * 2.6 + shift, z, jitter=0.5)
    for x, z in _SHADE_TREES:
        add(woods, x, z, footprint=0.9)
    for z in _HEDGES[:-1]:
        for step in range(-15, 17):
            add(shrubs, step * 1.5, z, room=0.3, jitter=0.3)
    for z in range(-26, 44, 3):
        add(("reeds", "rock", "reeds"), STREAM_X + chance.choice((-1.2, 1.2)), z + 0.5, room=0.2)
    borders = ("posy_pink", "posy_blue", "tulips", "tuft")
    for z in _ROWS:
        for step in range(-14, 16):
            add(borders, step * 1.6, z + _LANE_OFFSET + chance.choice((-1.7, 1.5)), room=0.25, jitter=0.2)
            if step % 3 == 0 and abs(step * 1.6 - STREAM_X) > 2:
                add(("pebbles",), step * 1.6, z + _LANE_OFFSET - 0.2, jitter=0.2)
    for _ in range(900):
        add(
            ("tuft", "tuft", "daisies", "daisies", "daisies", "toadstools", *borders),
            chance.uniform(-22.5, 24.5),
            chance.uniform(-26, 44),
            room=0.55,
        )
    for z in (-44.5, -41.5):
        for x in (-5.4, -1.8, 2, 5.4, 11.6, 15.2, 19, 22.4):
            add(borders, x, z, room=0.2, jitter=0.4)
    for z in range(-24, 44, 7):
        add(("lily_pads",), STREAM_X + 0.25 * math.sin(z * 0.55 + STREAM_X), z)
    return pieces + [{"picture": "Garden/Scenery/bridge", "at": _place(*at), "isFlat": True} for at in _BRIDGES]


def _glints():
    chance = random.Random(11)
    stream = [(STREAM_X + 0.25 * math.sin(z * 0.55 + STREAM_X), z) for z in range(COAST_Z, 52, 2)]
    sea = [
        (x + chance.uniform(-1.2, 1.2), z + chance.uniform(-1, 1))
        for x in range(-30, 34, 3)
        for z in range(-53, COAST_Z - 2, 3)
    ]
    islands = [area.centre for area in AREAS.values() if area.centre[1] < COAST_Z]
    return stream + [(x, z) for x, z in sea if all(((x - cx) / 8.6) ** 2 + ((z - cz) / 9.6) ** 2 > 1 for cx, cz in islands)]


def _butterflies():
    return [_moved(area.centre, *at) for area in AREAS.values() for at in ((-3.4, 2), (3.6, -4.6))]


# The height from which the camera shows an area, looking down at its centre as the garden's camera does; from it
# every area's view stays within the bounds.
AREA_VIEW_HEIGHT = 40


def _area(area_id: int, area: Area):
    x, z = area.centre
    puffs = [(-0.2, 2.8), (-3.8, 1.6), (3.4, 0.8), (-0.6, -1.8), (-4.2, -4.4), (4, -4), (0.4, -7)]
    if z == 0:  # The plots of this row reach further south.
        puffs += [(-3.6, -8.6), (4, -9), (0.2, -11.4)]
    # The lawns on either bank meet in the middle of the stream.
    gap = STREAM_X - x - math.copysign(AREA_WIDTH / 2, STREAM_X - x) if abs(STREAM_X - x) < AREA_WIDTH else 0
    return {
        "id": area_id,
        "centre": _place(x + gap / 2, z),
        "camera": {"x": round(x + gap / 2, 2), "y": AREA_VIEW_HEIGHT, "z": round(z - AREA_VIEW_HEIGHT, 2)},
        "size": _place(AREA_WIDTH + abs(gap), AREA_DEPTH),
        "objeSlots": [_place(x + dx, z + dz) for dx, dz in area.obje_slots],
        "elements": [
            {"id": area_id * 100 + number, "at": _place(x + dx, z + dz)}
            for number, (_, dx, dz) in enumerate(area.elements, 1)
        ],
        "clouds": [
            {"picture": f"Garden/Cloud/{index % 3 + 1}", "at": _place(x + dx, z + dz)}
            for index, (dx, dz) in enumerate(puffs)
        ],
    }


def draw():
    gallery.data(
        "Garden/layout",
        {
            "bounds": _rectangle(-27, -52, 30.5, 52),
            "ground": _ground(),
            "scenery": _scenery(),
            "glints": [_place(*at) for at in _glints()],
            "butterflies": [_place(*at) for at in _butterflies()],
            "walks": [_rectangle(*walk) for walk in _WALKS],
            "areas": [_area(*entry) for entry in AREAS.items()],
            "farms": [{"slotNumber": slot, "isLove": slot > 100, "at": _place(*at)} for slot, at in FARMS.items()],
            "spots": [{"name": name, "at": _place(*at)} for name, at in SPOTS.items()],
            "house": _place(*HOUSE),
            "treasureBox": _place(*TREASURE_BOX),
        },
    )
