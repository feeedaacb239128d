"""Collects finished work under the address by which the app asks for it."""

import json

from .shapes import document

files: dict[str, str] = {}


def _add(name: str, text: str) -> None:
    if name in files:
        raise ValueError(f"{name} is drawn twice")
    files[name] = text


def picture(address: str, width: float, height: float, *shapes) -> None:
    """Saves shapes as a picture of the given size in canvas units, with the origin at the top left."""
    _add(f"{address}.svg", document(width, height, shapes))


def data(address: str, value) -> None:
    """Saves a description that goes with pictures, such as a skeleton or the layout of a scene."""
    _add(f"{address}.json", json.dumps(value, ensure_ascii=False, separators=(",", ":")))
