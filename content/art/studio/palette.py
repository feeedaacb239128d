"""The colours of our picture book. Shades are derived from these, so that everything stays in one family."""

INK = "#5b4032"
CREAM = "#fff8e7"
WHITE = "#fffefa"
SAND = "#f1dfb8"
WOOD = "#c9955e"
BARK = "#96683f"
SOIL = "#8a6142"
STONE = "#bdb6ab"
SLATE = "#7f8794"
NIGHT = "#454a6b"
GRASS = "#b5dc86"
LEAF = "#79bd5a"
PINE = "#4c9460"
MINT = "#a9e3c6"
TEAL = "#56b8b0"
SKY = "#bfe6f5"
WATER = "#74c3ea"
BLUE = "#5f92dc"
LILAC = "#c9aeea"
PLUM = "#8f62b5"
BLUSH = "#ffc9cb"
CORAL = "#f7838a"
BERRY = "#e5505a"
PEACH = "#ffc79a"
ORANGE = "#f79a45"
GOLD = "#f8c84a"
BUTTER = "#fdeb9b"


def mix(first: str, second: str, amount: float) -> str:
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def light(color: str, amount: float = 0.35) -> str:
    return mix(color, WHITE, amount)


def dark(color: str, amount: float = 0.25) -> str:
    return mix(color, INK, amount)
