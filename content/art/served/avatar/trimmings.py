"""The copyright marks and the stand-in on an avatar's card, and the pin that shows where a warp will land."""

from studio import gallery
from studio.palette import CORAL, INK, LEAF, WHITE
from studio.rig import IN, OUT, Rig
from studio.shapes import box, circle, ellipse, heart, leaf, path, stroke


def _copyright(name: str, *emblem) -> None:
    sign = [circle(26, 22, 13, "none", line=3, edge=INK), stroke("M31 17 A7 7 0 1 0 31 27", INK, 3)]
    gallery.picture(f"Avatar/Copyright/{name}", 110, 44, box(0, 0, 110, 44, WHITE, 22, line=0, opacity=0.8), sign,
                    emblem)


def _silhouette() -> None:
    body = path("M225 400 C120 410 140 600 165 770 H285 C310 600 330 410 225 400 Z", WHITE, line=0)
    gallery.picture("Avatar/Silhouette", 450, 820, body, ellipse(225, 275, 145, 135, WHITE, line=0))


def _map_pin() -> None:
    pin = Rig("Effect/MapPinFx")
    pin.bone("ring", 0, 0)
    pin.bone("pin", 0, 0)
    pin.part("ring", (-64, -44, 128, 88), ellipse(0, 0, 56, 38, "none", line=7, edge=WHITE))
    drop = path("M0 0 C-20 -34 -40 -52 -40 -76 A40 40 0 0 1 40 -76 C40 -52 20 -34 0 0 Z", CORAL)
    pin.part("pin", (-46, -122, 92, 128), drop, heart(0, -74, 20, WHITE, line=0))
    (pin.animation("drop",
                   2.8).move("pin",
                             y={0: (-160, IN), 0.25: (0, OUT), 0.45: (-36, IN), 0.65: 0, 1.3: -14, 1.95: 0,
                                2.6: -14}).move("ring", scale=[0.2, 1, 0.7, 1, 0.7,
                                                               1.2]).fade("pin", {0: 0, 0.15: 1, 2.5: 1, 2.8: 0
                                                                                  }).fade("ring", {2.3: 0.9, 2.8: 0}))
    pin.save()


def draw() -> None:
    sprout = [leaf(64, 36, 26, turn, LEAF, line=2.5) for turn in (-35, 35)]
    _copyright("Old", sprout)
    _copyright("Current", sprout, heart(91, 23, 10, CORAL, line=2.5))
    _silhouette()
    _map_pin()
