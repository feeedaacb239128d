"""Skeletons and their animations, in the form that src/platform/skeleton plays.

Everything is drawn in place about the figure's origin (between its feet): y down, turning clockwise.

    hen = Rig("Garden/Object/Animal/3/skeleton")
    hen.bone("body", 0, -40)
    hen.bone("head", -20, -70, parent="body")
    hen.part("body", (-50, -80, 100, 84), ellipse(0, -40, 44, 36, WHITE))
    hen.part("head", (-50, -110, 60, 60), circle(-20, -80, 22, WHITE))
    hen.animation("peck", 0.8).move("head", turn=[0, -40, 0]).move("body", y={0: 0, 0.2: (-8, OUT), 0.8: 0})
    hen.save()

Keys are one value held throughout, a list spread evenly over the animation, or {seconds: value}. A value may be
(value, curve): the curve by which it travels on to the next key.
"""

from . import gallery
from .shapes import place

SMOOTH, LINEAR, IN, OUT, STEP = range(5)
DEFAULT_SKIN = "default"

_BONE_PROPERTIES = {"x": [0], "y": [1], "turn": [2], "scale_x": [3], "scale_y": [4], "scale": [3, 4]}
_ALPHA, _ATTACHMENT = 5, 6


def framed(address: str, frame, *shapes) -> None:
    """Saves what lies in the frame (left, top, width, height) as a picture."""
    left, top, width, height = frame
    gallery.picture(address, width, height, place(shapes, -left, -top))


class Animation:
    def __init__(self, rig: "Rig", name: str, duration: float):
        self._rig, self.name, self.duration = rig, name, duration
        self.timelines = {}

    def move(self, bone: str, **properties) -> "Animation":
        """Keys x, y and turn as offsets from the setup pose, and scale, scale_x and scale_y as factors."""
        for name, keys in properties.items():
            for code in _BONE_PROPERTIES[name]:
                self._key_values(self._rig.bone_index(bone), code, keys)
        return self

    def fade(self, slot: str, keys) -> "Animation":
        self._key_values(self._rig.slot_index(slot), _ALPHA, keys)
        return self

    def show(self, slot: str, keys) -> "Animation":
        """Keys the name of the attachment on a slot; None shows nothing."""
        timed = self._timed(keys)
        self._key(self._rig.slot_index(slot), _ATTACHMENT, timed, attachments=[name or "" for name in timed.values()])
        return self

    def sample(self, target: int, code: int, time: float, otherwise):
        """The value of the key nearest to a time."""
        timeline = self.timelines.get((target, code))
        if not timeline:
            return otherwise
        keys = zip(timeline["times"], timeline.get("values") or timeline["attachments"])
        if code == _ATTACHMENT:
            return [name for start, name in keys if start <= time][-1]
        return min(keys, key=lambda key: abs(key[0] - time))[1]

    def _timed(self, keys) -> dict:
        if isinstance(keys, list):
            return {self.duration * index / max(1, len(keys) - 1): key for index, key in enumerate(keys)}
        return dict(sorted(keys.items())) if isinstance(keys, dict) else {0: keys}

    def _key_values(self, target: int, code: int, keys) -> None:
        timed = self._timed(keys)
        values, curves = zip(*(key if isinstance(key, tuple) else (key, SMOOTH) for key in timed.values()))
        self._key(target, code, timed, values=[round(value, 3) for value in values], curves=curves)

    def _key(self, target: int, code: int, timed: dict, **keys) -> None:
        times = [round(time, 4) for time in timed]
        self.timelines[target, code] = {"target": target, "property": code, "times": times, **keys}


class Rig:
    """Starts with the bone "root" at the origin. Slots are drawn in the order in which they are first named."""

    def __init__(self, address: str, pixels_per_unit: float = 120, mix: float = 0.2):
        self.address = address
        self._settings = {"pixelsPerUnit": pixels_per_unit, "defaultMix": mix}
        self._bones = {"root": (None, 0, 0)}
        self._slots = {}
        self._skins = {DEFAULT_SKIN: []}
        self._animations = []

    def bone_index(self, name: str) -> int:
        return list(self._bones).index(name)

    def slot_index(self, name: str) -> int:
        return list(self._slots).index(name)

    def bone(self, name: str, x: float, y: float, parent: str = "root") -> None:
        """A joint at (x, y) of the figure."""
        self._bones[name] = (parent, x, y)

    def attach(self, slot: str, picture: str, left: float, top: float, *, bone=None, name=None, skin=DEFAULT_SKIN,
               hidden=False, scale=1) -> None:
        """Puts a finished picture on a slot. A new slot hangs on `bone`, else on the bone of its own name, else on
        the root, and shows this attachment (named like the slot unless `name` says otherwise) unless `hidden`."""
        name = name or slot
        bone = bone or (slot if slot in self._bones else "root")
        bone, _ = self._slots.setdefault(slot, (bone, "" if hidden else name))
        _, x, y = self._bones[bone]
        region = {"slot": self.slot_index(slot), "name": name, "picture": picture, "x": left - x, "y": top - y}
        self._skins.setdefault(skin, []).append({**region, "scale": scale})

    def part(self, slot: str, frame, *shapes, name=None, skin=DEFAULT_SKIN, **placement) -> None:
        """Draws the shapes within the frame (left, top, width, height) and attaches the picture."""
        picture = f"{self.address}/{skin}/{slot}" + (f"_{name}" if name else "")
        framed(picture, frame, *shapes)
        self.attach(slot, picture, *frame[:2], name=name, skin=skin, **placement)

    def animation(self, name: str, duration: float) -> Animation:
        self._animations.append(Animation(self, name, duration))
        return self._animations[-1]

    def still(self, animation: str, progress: float, shapes_of) -> list:
        """The figure at a share of an animation, from `shapes_of(slot, attachment)`: for icons."""
        played = next(each for each in self._animations if each.name == animation)
        time = played.duration * progress

        def posed(bone, shapes):
            parent, x, y = self._bones[bone]
            dx, dy, turn = (played.sample(self.bone_index(bone), code, time, 0) for code in range(3))
            shapes = place(place(shapes, -x, -y), x + dx, y + dy, turn=turn) if dx or dy or turn else shapes
            return posed(parent, shapes) if parent else shapes

        layers = []
        for index, (slot, (bone, setup)) in enumerate(self._slots.items()):
            attachment = played.sample(index, _ATTACHMENT, time, setup)
            if shapes := attachment and shapes_of(slot, attachment):
                layers.append(posed(bone, shapes))
        return layers

    def _bone_data(self, name: str) -> dict:
        parent, x, y = self._bones[name]
        if parent is None:
            return {"name": name, "parent": -1}
        _, parent_x, parent_y = self._bones[parent]
        return {"name": name, "parent": self.bone_index(parent), "x": x - parent_x, "y": y - parent_y}

    def save(self) -> None:
        slots = self._slots.items()
        gallery.data(
            self.address, {
                **self._settings,
                "bones": [self._bone_data(name) for name in self._bones],
                "slots": [{"name": name, "bone": self.bone_index(bone), "attachment": shown}
                          for name, (bone, shown) in slots],
                "skins": [{"name": name, "regions": regions} for name, regions in self._skins.items()],
                "animations": [{
                    "name": each.name, "duration": each.duration, "timelines": list(each.timelines.values())}
                               for each in self._animations], })
