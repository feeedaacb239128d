"""One-colour signs for buttons: "Icon/<name>" in ink, and "Icon/<name>_white" for a coloured face."""

from studio import gallery
from studio.icons import SIZE
from studio.palette import INK, WHITE
from studio.shapes import stroke

STROKES = {
    "close": "M36 36 L92 92 M92 36 L36 92",
    "back": "M58 34 L28 64 L58 94 M30 64 H100",
    "arrow_left": "M78 30 L44 64 L78 98",
    "arrow_right": "M50 30 L84 64 L50 98",
    "arrow_up": "M30 78 L64 44 L98 78",
    "arrow_down": "M30 50 L64 84 L98 50",
    "skip": "M30 34 L60 64 L30 94 M68 34 L98 64 L68 94",
    "plus": "M64 28 V100 M28 64 H100",
    "minus": "M28 64 H100",
    "check": "M28 66 L54 92 L100 38",
    "info": "M64 58 V100 M64 29 V30",
    "help": "M43 46 C43 18 86 18 86 46 C86 62 64 60 64 78 M64 102 V103",
    "alert": "M64 28 V72 M64 99 V100",
    "search": "M26 56 A30 30 0 1 1 26 56.5 M80 80 L102 102",
    "more": "M29 64 H30 M63.5 64 H64.5 M98 64 H99",
    "list": "M28 36 H100 M28 64 H100 M28 92 H100",
    "filter": "M24 36 H104 M40 64 H88 M56 92 H72",
    "sort": "M42 98 V30 M24 48 L42 30 L60 48 M86 30 V98 M68 80 L86 98 L104 80",
    "refresh": "M98 74 A36 36 0 1 1 92 42 M98 22 V48 H72",
    "swap": "M26 44 H100 L82 26 M102 84 H28 L46 102",
    "share": "M64 76 V22 M44 40 L64 20 L84 40 M26 68 V102 H102 V68",
    "save": "M64 22 V74 M44 56 L64 76 L84 56 M26 78 V102 H102 V78",
    "copy": "M24 48 H78 V104 H24 Z M50 24 H104 V80",
    "send": "M26 28 L104 64 L26 100 L38 64 Z M40 64 H66",
}


def draw():
    for name, outline in STROKES.items():
        width = 22 if name == "more" else 15
        gallery.picture(f"Icon/{name}", SIZE, SIZE, stroke(outline, INK, width))
        gallery.picture(f"Icon/{name}_white", SIZE, SIZE, stroke(outline, WHITE, width))
