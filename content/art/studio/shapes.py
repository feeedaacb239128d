"""Shapes as SVG Tiny markup: flat fills with a soft outline in a darker shade of the fill.

Every filled shape takes `line` (the outline's width; 0 for none), `edge` (its colour) and `opacity`.
Wherever shapes are taken, nested lists and generators of them are too.
"""

import math

from .palette import INK, WHITE, dark

LINE = 4


def _n(value: float) -> str:
    return f"{value:.2f}".rstrip("0").rstrip(".")


def _join(shapes) -> str:
    return shapes if isinstance(shapes, str) else "".join(_join(shape) for shape in shapes if shape)


def _paint(fill: str, line: float = LINE, edge: str | None = None, opacity: float = 1) -> str:
    paint = f'fill="{fill}"'
    if line:
        paint += f' stroke="{edge or dark(fill, 0.6)}" stroke-width="{_n(line)}"'
    return paint if opacity == 1 else f'{paint} opacity="{_n(opacity)}"'


def document(width: float, height: float, shapes) -> str:
    size = f'width="{_n(width)}" height="{_n(height)}" viewBox="0 0 {_n(width)} {_n(height)}"'
    body = f'<g stroke-linejoin="round" stroke-linecap="round">{_join(shapes)}</g>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>'


def path(outline: str, fill: str, **style) -> str:
    return f'<path d="{outline}" {_paint(fill, **style)}/>'


def stroke(outline: str, color: str = INK, width: float = LINE, opacity: float = 1) -> str:
    return path(outline, "none", line=width, edge=color, opacity=opacity)


def tube(outline: str, color: str, width: float, line: float = LINE) -> str:
    """A thick outlined stroke: a stem, a handle, a limb."""
    return stroke(outline, dark(color, 0.6), width + 2 * line) + stroke(outline, color, width)


def ellipse(x: float, y: float, rx: float, ry: float, fill: str, **style) -> str:
    return f'<ellipse cx="{_n(x)}" cy="{_n(y)}" rx="{_n(rx)}" ry="{_n(ry)}" {_paint(fill, **style)}/>'


def circle(x: float, y: float, radius: float, fill: str, **style) -> str:
    return ellipse(x, y, radius, radius, fill, **style)


def box(x: float, y: float, width: float, height: float, fill: str, radius: float = 8, **style) -> str:
    place = f'x="{_n(x)}" y="{_n(y)}" width="{_n(width)}" height="{_n(height)}" rx="{_n(radius)}"'
    return f"<rect {place} {_paint(fill, **style)}/>"


def polygon(points, fill: str, **style) -> str:
    return path("M" + " L".join(f"{_n(x)} {_n(y)}" for x, y in points) + " Z", fill, **style)


def blob(points, fill: str, **style) -> str:
    """A smooth closed curve inside the polygon of `points`."""
    points = list(points)
    corners = list(zip(points, points[1:] + points[:1]))
    middles = [f"{_n((a[0] + b[0]) / 2)} {_n((a[1] + b[1]) / 2)}" for a, b in corners]
    curves = "".join(f" Q{_n(a[0])} {_n(a[1])} {middle}" for (a, _), middle in zip(corners, middles))
    return path(f"M{middles[-1]}{curves} Z", fill, **style)


def place(shapes, x: float = 0, y: float = 0, scale: float = 1, turn: float = 0, flip=False, opacity=1) -> str:
    """Shapes drawn about the origin, mirrored, scaled, turned clockwise in degrees and moved to (x, y)."""
    transform = f"translate({_n(x)} {_n(y)}) rotate({_n(turn)}) scale({-scale if flip else scale:.4g} {scale:.4g})"
    fade = "" if opacity == 1 else f' opacity="{_n(opacity)}"'
    return f'<g transform="{transform}"{fade}>{_join(shapes)}</g>'


def mirrored(shapes, x: float = 0) -> str:
    """Shapes and their mirror image about the vertical line at x."""
    shapes = _join(shapes)
    return shapes + place(shapes, 2 * x, flip=True)


def around(x: float, y: float, radius: float, count: int, start: float = -90):
    """Yields (x, y, degrees) for points spread evenly on a circle."""
    for index in range(count):
        angle = start + 360 * index / count
        yield x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle)), angle


def cloud(puffs, fill: str, line: float = LINE, edge: str | None = None) -> str:
    """Overlapping (x, y, radius) circles under one outline: foliage, wool, smoke."""
    puffs = list(puffs)
    outline = (circle(x, y, r + line, edge or dark(fill, 0.6), line=0) for x, y, r in puffs if line)
    return _join([outline, (circle(x, y, r, fill, line=0) for x, y, r in puffs)])


def star(x: float, y: float, radius: float, fill: str, points: int = 5, inner: float = 0.52, **style) -> str:
    tips = around(x, y, radius, points)
    dents = around(x, y, radius * inner, points, -90 + 180 / points)
    return polygon([corner[:2] for pair in zip(tips, dents) for corner in pair], fill, **style)


def sparkle(x: float, y: float, radius: float, fill: str = WHITE, **style) -> str:
    return star(x, y, radius, fill, points=4, inner=0.3, **{"line": 0, **style})


def heart(x: float, y: float, radius: float, fill: str, **style) -> str:
    half = [(0.5, 0.6), (1.02, 0.2), (1.02, -0.3), (1.02, -0.95), (0.2, -1.05), (0, -0.45)]
    right = [f"{_n(x + dx * radius)} {_n(y + dy * radius)}" for dx, dy in half]
    left = [f"{_n(x - dx * radius)} {_n(y + dy * radius)}" for dx, dy in half[-2::-1]]
    tip = f"{_n(x)} {_n(y + 0.9 * radius)}"
    return path(f"M{tip} C{' '.join(right + left)} {tip} Z", fill, **style)


def leaf(x: float, y: float, length: float, turn: float, fill: str, width: float = 0.38, **style) -> str:
    """A veined leaf growing from (x, y), straight up at turn 0."""
    side, middle, tip = _n(length * width * 1.5), _n(-length * 0.5), _n(-length)
    blade = path(f"M0 0 Q{side} {middle} 0 {tip} Q-{side} {middle} 0 0 Z", fill, **style)
    vein = stroke(f"M0 {_n(-length * 0.1)} V{_n(-length * 0.65)}", dark(fill, 0.3), max(1.5, length / 26))
    return place([blade, vein], x, y, turn=turn)


def blossom(x: float, y: float, radius: float, fill: str, centre: str, petals: int = 5, line: float = LINE) -> str:
    puffs = [(px, py, radius * 0.42) for px, py, _ in around(x, y, radius * 0.58, petals)]
    return cloud(puffs, fill, line * 0.75) + circle(x, y, radius * 0.3, centre, line=line * 0.6)


def shine(x: float, y: float, rx: float, ry: float, turn: float = -30) -> str:
    return place(ellipse(0, 0, rx, ry, WHITE, line=0, opacity=0.55), x, y, turn=turn)


def shadow(x: float, y: float, rx: float, ry: float) -> str:
    return ellipse(x, y, rx, ry, INK, line=0, opacity=0.16)


def sky(width: float, height: float, top: str, bottom: str) -> str:
    """A vertical wash over the whole picture."""
    name = f"wash{top[1:]}{bottom[1:]}"
    stops = f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    gradient = f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient></defs>'
    return gradient + box(0, 0, width, height, f"url(#{name})", radius=0, line=0)
