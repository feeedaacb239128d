"""A set of square interface icons: each is a function whose name is the icon's."""

from . import gallery

SIZE = 128


class IconSet:
    """Used as a decorator, collects functions that return shapes on a 128-unit square."""

    def __init__(self):
        self._drawings = []

    def __call__(self, drawing):
        self._drawings.append(drawing)
        return drawing

    def draw(self) -> None:
        for drawing in self._drawings:
            gallery.picture(f"Icon/{drawing.__name__}", SIZE, SIZE, drawing())
