"""The dress-up window's own marks: a sign for each kind of equipment, the favourite marks when off, the open lock,
the pictures of the eye and face choices, and the filter button when a filter is on or off."""

from studio import shapes
from studio.icons import IconSet
from studio.palette import *
from studio.shapes import box, circle, cloud, ellipse, path, place, polygon, shine, stroke, tube

from . import marks

icon = IconSet()
draw = icon.draw

# Kinds of equipment by their number. Each is drawn on a round tile, fashion in leaf, the face in coral.
FACE_KINDS = {1, 10, 11, 12, 13, 14, 15, 21, 22}


def _tile(number: int, *drawing):
    ground = light(CORAL) if number in FACE_KINDS else light(LEAF)
    return [circle(64, 64, 58, ground, edge=WHITE, line=6), *drawing]


def _eye(x, y, open_=1.0, lashes=False, lid=0, size=1.0):
    height = 15 * open_ * size
    drawing = [
        ellipse(x, y, 20 * size, height, WHITE, edge=INK, line=4),
        circle(x, y + 1, 9 * size * min(1, open_ + 0.2), NIGHT, line=0),
        circle(x - 3 * size, y - 3 * size, 3 * size, WHITE, line=0),
    ]
    if lid:
        drawing.append(stroke(f"M{x - 22 * size} {y - height - 2 - 3 * lid} Q{x} {y - height - 9 - 4 * lid} "
                              f"{x + 22 * size} {y - height - 2 - 3 * lid}", INK, 3 + lid))
    if lashes:
        drawing.append(stroke(f"M{x + 14 * size} {y - height + 2} L{x + 24 * size} {y - height - 8} "
                              f"M{x + 4 * size} {y - height} L{x + 10 * size} {y - height - 12}", INK, 4))
    return drawing


KINDS = {
    1: lambda: [path("M28 80 C22 30 106 30 100 80 Q92 56 64 54 Q36 56 28 80 Z", WOOD), shine(46, 46, 9, 5)],
    2: lambda: [path("M34 40 L52 30 Q64 40 76 30 L94 40 L108 62 L92 70 V100 H36 V70 L20 62 Z", WATER)],
    3: lambda: [path("M40 30 H88 L96 102 H70 L64 58 L58 102 H32 Z", BLUE)],
    4: lambda: [path("M30 64 H58 V84 H98 Q106 84 106 96 V100 H30 Z", BERRY), box(30, 98, 76, 8, BARK, 3)],
    5: lambda: [box(26, 32, 76, 64, SKY, 10), path("M26 80 L52 56 L70 74 L82 62 L102 82 V96 H26 Z", GRASS)],
    6: lambda: [path("M64 64 C30 20 14 56 28 80 C40 98 56 80 64 64 C72 80 88 98 100 80 C114 56 98 20 64 64 Z", LILAC)],
    7: lambda: [path("M24 82 Q64 24 104 82 Z", GOLD), box(20, 78, 88, 12, BERRY, 5)],
    8: lambda: [stroke("M32 36 Q64 92 96 36", STONE, 6), circle(64, 78, 12, BLUSH), shine(60, 74, 4, 3)],
    9: lambda: [ellipse(64, 64, 34, 24, BLUSH, line=0), ellipse(64, 64, 20, 12, CORAL, line=0)],
    10: lambda: _eye(64, 66, size=1.6),
    11: lambda: [stroke("M30 70 Q48 50 62 62", BARK, 9), stroke("M66 62 Q80 50 98 70", BARK, 9)],
    12: lambda: [stroke("M64 38 Q54 70 60 84 Q66 88 74 84", dark(PEACH), 6)],
    13: lambda: [path("M36 58 Q64 58 92 58 Q86 92 64 92 Q42 92 36 58 Z", BERRY), path("M48 76 Q64 70 80 76 Q72 88 64 88 Q56 88 48 76 Z", CORAL, line=0)],
    14: lambda: [path("M52 30 Q96 28 92 66 Q90 96 58 96 Q74 80 70 64 Q66 44 52 30 Z", PEACH)],
    15: lambda: [path("M64 22 Q102 22 102 64 Q102 104 64 108 Q26 104 26 64 Q26 22 64 22 Z", PEACH)],
    16: lambda: [path("M46 26 H82 V86 Q82 102 66 102 H40 Q34 102 34 94 Q34 86 46 84 Z", WHITE), stroke("M46 40 H82 M46 50 H82", CORAL, 4)],
    17: lambda: [circle(42, 66, 18, SKY, edge=INK, line=6), circle(86, 66, 18, SKY, edge=INK, line=6), stroke("M60 62 Q64 56 68 62", INK, 6)],
    18: lambda: [circle(64, 40, 8, GOLD), stroke("M64 48 V66", GOLD, 4), polygon([(64, 62), (78, 84), (64, 106), (50, 84)], TEAL)],
    19: lambda: [path("M58 104 Q40 94 44 56 Q46 34 64 30 Q82 34 84 56 Q88 94 70 104 Z", GOLD), circle(64, 50, 8, CREAM, line=0)],
    20: lambda: [path("M40 100 V54 Q40 42 50 42 Q54 30 64 32 Q74 30 78 42 Q88 42 88 54 V100 Z", WHITE)],
    21: lambda: [circle(x, y, 5, dark(PEACH), line=0) for x, y in ((42, 58), (54, 70), (40, 78), (86, 58), (74, 70), (88, 78))],
    22: lambda: [path("M32 52 Q64 78 96 52 Q100 96 64 106 Q28 96 32 52 Z", BARK)],
}

for _number, _drawing in KINDS.items():
    def _kind(number=_number, drawing=_drawing):
        return _tile(number, *drawing())

    _kind.__name__ = f"avatar_type_{_number}"
    icon(_kind)


def _faded(drawing):
    return place(drawing, opacity=0.32)


@icon
def spade_off():
    return _faded(marks.spade())


@icon
def heart_off():
    return _faded(marks.heart())


@icon
def diamond_off():
    return _faded(marks.diamond())


@icon
def club_off():
    return _faded(marks.club())


@icon
def unlock():
    return [
        tube("M42 58 V42 A22 22 0 0 1 86 42 V36", STONE, 10),
        box(24, 54, 80, 62, CREAM, 16, edge=dark(SAND)),
        circle(64, 79, 9, STONE, line=0),
        stroke("M64 82 V98", STONE, 8),
    ]


def _face_panel(*drawing):
    return [box(8, 8, 112, 112, WHITE, 24, edge=SAND), *drawing]


# Eyelashes: without, with.
@icon
def eyelash_0():
    return _face_panel(*_eye(64, 66, size=1.7))


@icon
def eyelash_1():
    return _face_panel(*_eye(64, 66, lashes=True, size=1.7))


# Eyelids: a single lid, a double one and a deep one.
for _lid in (1, 2, 3):
    def _eyelid(lid=_lid):
        return _face_panel(*_eye(64, 70, open_=1.0 - 0.12 * (lid - 1), lid=lid, size=1.6))

    _eyelid.__name__ = f"eyelid_{_lid}"
    icon(_eyelid)


# Sizes and heights, listed from 3 down to 1: large or high first.
for _step in (3, 2, 1):
    def _size(step=_step):
        return _face_panel(*_eye(64, 66, size=0.9 + 0.3 * step))

    def _position(step=_step):
        y = 96 - 20 * step
        return _face_panel(stroke("M26 104 H102", SAND, 4), stroke(f"M36 {y} Q64 {y - 16} 92 {y}", BARK, 9),
                           stroke(f"M64 {y + 22} V104", SAND, 3))

    _size.__name__ = f"eye_size_{_step}"
    _position.__name__ = f"face_position_{_step}"
    icon(_size)
    icon(_position)


@icon
def filter_active():
    return [box(6, 22, 116, 84, LEAF, 42, edge=WHITE, line=6), stroke("M34 46 H94 M46 64 H82 M58 82 H70", WHITE, 9)]


@icon
def filter_inactive():
    return [box(6, 22, 116, 84, CREAM, 42, edge=STONE, line=6), stroke("M34 46 H94 M46 64 H82 M58 82 H70", STONE, 9)]
