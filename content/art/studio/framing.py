"""Measures shapes and saves them in a frame that fits. Paths must use the absolute commands M, L, H, V, Q, C and Z."""

import math
import re
from xml.etree import ElementTree

from . import gallery
from .shapes import place

_MARGIN = 6
_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}


def _numbers(text: str) -> list[float]:
    return [float(number) for number in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]


def _on_curve(controls, t: float):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def _path_points(outline: str):
    x = y = 0
    for command, text in re.findall(r"([MLHVQC])([^A-Z]*)", outline):
        numbers, arity = _numbers(text), _ARITY[command]
        for start in range(0, len(numbers), arity):
            step = numbers[start : start + arity]
            step = {"H": [step[0], y], "V": [x, step[0]]}.get(command, step)
            controls = list(zip(step[::2], step[1::2]))
            if len(controls) > 1:
                yield from (_on_curve([(x, y), *controls], t) for t in (0.25, 0.5, 0.75))
            x, y = controls[-1]
            yield x, y


def _points(node):
    if node.tag == "g":
        dx, dy, turn, scale_x, scale_y = _numbers(node.get("transform"))
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        scaled = ((x * scale_x, y * scale_y) for child in node for x, y in _points(child))
        return [(dx + x * cos - y * sin, dy + x * sin + y * cos) for x, y in scaled]
    if node.tag == "ellipse":
        x, y, rx, ry = (float(node.get(name)) for name in ("cx", "cy", "rx", "ry"))
        corners = [(x - rx, y), (x + rx, y), (x, y - ry), (x, y + ry)]
    elif node.tag == "rect":
        x, y, width, height = (float(node.get(name)) for name in ("x", "y", "width", "height"))
        corners = [(x, y), (x + width, y), (x, y + height), (x + width, y + height)]
    else:
        corners = _path_points(node.get("d", ""))
    rim = float(node.get("stroke-width", 0)) / 2
    return [(x + side, y + side) for x, y in corners for side in (-rim, rim)]


def bounds(shapes) -> tuple[int, int, int, int]:
    """The frame (left, top, width, height) around shapes, with a small margin."""
    xs, ys = zip(*_points(ElementTree.fromstring(place(shapes))))
    left, top = math.floor(min(xs)) - _MARGIN, math.floor(min(ys)) - _MARGIN
    return left, top, math.ceil(max(xs)) + _MARGIN - left, math.ceil(max(ys)) + _MARGIN - top


def fitted(shapes, x: float, y: float, width: float, height: float | None = None) -> str:
    """Shapes scaled to fill a rectangle (a square by default) whose centre is (x, y)."""
    shapes = place(shapes)
    left, top, own_width, own_height = bounds(shapes)
    scale = min(width / own_width, (height or width) / own_height)
    return place(shapes, x - (left + own_width / 2) * scale, y - (top + own_height / 2) * scale, scale)


def icon(address: str, *shapes, size: float = 192) -> None:
    gallery.picture(address, size, size, fitted(shapes, size / 2, size / 2, size))


def standing(address: str, *shapes) -> tuple[int, int]:
    """Saves a figure drawn about its foot, centred and with its shadow at the bottom edge.

    Returns where the picture's top left corner lies in the figure.
    """
    shapes = place(shapes)
    left, top, width, height = bounds(shapes)
    half = max(-left, left + width)
    gallery.picture(address, 2 * half, height, place(shapes, half, -top))
    return -half, top
