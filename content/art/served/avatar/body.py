"""The bare figure, in its underclothes."""

from studio.palette import CREAM, dark
from studio.shapes import circle, ellipse, path

from .figure import ANKLE, ELBOW, KNEE, LINE, PALM, WRIST, limb, on_arms, on_legs, shape

HIPS = "M-47 -256 Q-54 -226 -51 -196 Q-26 -184 0 -184 Q26 -184 51 -196 Q54 -226 47 -256 Z"


def hand(color: str, grow: float = 0) -> list:
    thumb = ellipse(-14 - grow, PALM - 5, 7 + grow / 2, 9 + grow / 2, color, line=LINE - 1)
    return [thumb, circle(0, PALM, 17 + grow, color, line=LINE), circle(-10, PALM - 5, 7, color, line=0)]


def foot(color: str) -> str:
    return shape(f"M-14 {ANKLE} Q-22 203 -4 202 L20 202 Q34 196 14 {ANKLE}", color)


def thigh(color: str) -> list:
    return limb(0, KNEE, 23, 18, color)


def shin(color: str) -> list:
    return limb(KNEE, ANKLE, 18, 14, color)


def body(skin: str) -> dict:
    chest = "M-16 -364 Q-48 -360 -54 -340 L-45 -250 L45 -250 L54 -340 Q48 -360 16 -364"
    vest = "M-51 -322 Q0 -308 51 -322 L46 -240 Q0 -232 -46 -240 Z"
    neck = shape("M-17 -392 V-350 H17 V-392", skin)
    return {
        "Neck": [neck, path("M-15 -390 V-368 Q0 -360 15 -368 V-390 Z", dark(skin, 0.16), line=0)],
        "Chest": [shape(chest, skin), shape(vest, CREAM)],
        "Pelvis": shape(HIPS, CREAM),
        **on_arms({
            "*UpperArm": limb(0, ELBOW, 16, 14, skin, shoulder=True),
            "*LowerArm": limb(ELBOW, WRIST, 14, 12, skin),
            "*Hand": hand(skin),
        }),
        **on_legs({"*UpperLeg": thigh(skin), "*LowerLeg": shin(skin), "*Foot": foot(skin)}),
    }
