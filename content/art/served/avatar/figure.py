"""The figure that every avatar shares: its joints, its regions in drawing order and the frame of each picture.

One unit is one pixel of a thumbnail. The figure looks slightly to the left; its own left side is at the right.
"""

from studio.palette import dark
from studio.shapes import circle, path, place, stroke

LINE = 5
HEAD_Y = -490
FACE_X = -8
SIDES = {"Right": -1, "Left": 1}

SHOULDER, ARM_SLANT, ELBOW, WRIST, PALM = (52, -338), 15, 64, 122, 137
HIP, KNEE, ANKLE = (26, -205), 90, 175

BONES = [
    ("Pelvis", 0, -215, "root"),
    ("Skirt", 0, -250, "Pelvis"),
    ("Chest", 0, -240, "Pelvis"),
    ("Back", 0, -320, "Chest"),
    ("Head", 0, -372, "Chest"),
    ("Face", FACE_X, HEAD_Y, "Head"),
    ("Eyes", FACE_X, HEAD_Y + 28, "Face"),
    ("Brows", FACE_X, HEAD_Y - 24, "Face"),
    ("LongHair", 0, HEAD_Y - 40, "Head"),
    ("Ponytail", 104, HEAD_Y - 108, "Head"),
    ("Emote", 0, HEAD_Y, "root"),
] + [
    bone
    for side, sign in SIDES.items()
    for bone in (
        (f"{side}UpperArm", sign * 52, -338, "Chest"),
        (f"{side}LowerArm", sign * 68.5, -276, f"{side}UpperArm"),
        (f"{side}Hand", sign * 83.5, -220, f"{side}LowerArm"),
        (f"{side}UpperLeg", sign * 26, -205, "Pelvis"),
        (f"{side}LowerLeg", sign * 26, -115, f"{side}UpperLeg"),
        (f"{side}Foot", sign * 26, -30, f"{side}LowerLeg"),
    )
] + [("Held", 87.5, -206, "LeftHand"), ("Balloon", -87.5, -206, "RightHand")]


def _sided(names: str) -> str:
    return " ".join(names.replace("*", side) for side in SIDES)


# Back to front. The starter wardrobe leaves many of these empty.
REGIONS = f"""
    DummyItem BackItem_Chest_BackLarge BackItem_Chest_Back BackItem_Pelvis_Back
    HeadAccesory_Head_Back HeadAccessory_Head_Back Hair_Head_PonytailUp Hair_Head_Ponytail Hair_Head_LongBackLarge
    Hair_Head_LongBack Hair_Head_ShortBack NeckItem_Neck_Back Tops_Neck_Back Tops_Chest_Back Tops_Waist_Back
    Tops_UpperLeg_Back Bottoms_Waist_Back Bottoms_Pelvis_Back Bottoms_UpperLeg_Back Bottoms_LowerLeg_Back
    {_sided('''Bottoms_*UpperLeg_Back Bottoms_*LowerLeg_Back Shoes_*UpperLeg_Back Shoes_*LowerLeg_Back Shoes_*Foot_Back
               *UpperLeg *LowerLeg *Foot Socks_*UpperLeg Socks_*LowerLeg Socks_*Foot
               Shoes_*UpperLeg_Front Shoes_*LowerLeg_Front Shoes_*Foot''')}
    Pelvis Socks_Pelvis
    {_sided('''Bottoms_*UpperLeg_Middle Bottoms_*LowerLeg_Middle Bottoms_*UpperLeg_Front Bottoms_*LowerLeg_Front
               Shoes_*LowerLeg_MostFront''')}
    Neck Waist Chest Bottoms_Pelvis_Front Bottoms_LowerLeg_Front Bottoms_UpperLeg_Front Bottoms_Waist_Front
    Belt_Pelvis_Front Tops_Neck_Inner {_sided("Tops_*UpperLeg")} Tops_UpperLeg_Front Tops_Waist Tops_Waist_Middle
    Tops_Chest Tops_Waist_Front Bottoms_Waist_FrontLarge Tops_Neck_Middle NeckItem_Neck_Middle Tops_Neck_Front
    BackItem_Chest_Front NeckItem_Neck_Front BackItem_Chest_MostFront NeckItem_Neck_MostFront
    HeadAccessory_Head_MostLower Hair_Head_LeftLower Hair_Head_RightLower Ear Head Cheek_Head Freckles_Head
    Hair_Head_Shadow Beard_Head Nose Nose_Head Mouth_Head Lip_Head Eye_Head Eyelids_Head Eyelashes_Head
    HeadAccessory_Head_Lower Hair_Head_Side Hair_Head_LeftSide Hair_Head_RightSide Hair_Head_LeftUp Hair_Head_RightUp
    Hair_Head_Top Hair_Head_Front Eyebrow_Head EarItem_Head EarItem_Head_Right HeadAccessory_Head_Middle Glasses_Head
    HeadAccessory_Head_Front LeftHandItem_LeftHand
    {_sided('''Tops_*UpperArm_Back Tops_*LowerArm_Back Gloves_*UpperArm_Back Gloves_*LowerArm_Back
               *UpperArm *LowerArm *Hand *Hand_1 *Hand_2 Gloves_*UpperArm Gloves_*UpperArm_Middle Gloves_*LowerArm
               Tops_*UpperArm_Middle Tops_*LowerArm_Middle Tops_*UpperArm Tops_*LowerArm Gloves_*LowerArm_Middle
               Gloves_*Hand Gloves_*Hand_Middle Gloves_*Hand_1 Gloves_*Hand_1_Middle Gloves_*Hand_2
               Gloves_*Hand_2_Middle Tops_*Hand_Middle Tops_*Hand''')}
    LeftHand_3 Gloves_LeftHand_3 Gloves_LeftHand_3_Middle Gloves_LeftHand_Front Gloves_LeftHand_Front_Middle
    LeftHandItem_LeftHand_Front
""".split()


def _limb_places():
    frames = {"UpperArm": (14, -376, 96, 136), "LowerArm": (36, -308, 104, 142), "Hand": (50, -252, 76, 82),
              "UpperLeg": (-8, -240, 70, 158), "LowerLeg": (-8, -148, 70, 142), "Foot": (-22, -62, 96, 70)}
    for side, sign in SIDES.items():
        for part, (left, top, width, height) in frames.items():
            yield side + part, side + part, (left if sign > 0 else -left - width, top, width, height)


# A region hangs on the bone, and is drawn in the frame, of the first entry that its name contains.
_PLACES = [
    ("LeftHandItem", "Held", (20, -380, 196, 300)),
    *_limb_places(),
    ("Ponytail", "Ponytail", (70, -660, 150, 330)),
    ("LongBack", "LongHair", (-200, -600, 400, 390)),
    ("ShortBack", "Head", (-200, -700, 400, 350)),
    ("HeadAcces", "Head", (-220, -745, 440, 270)),
    ("Hair_Head_Shadow", "Head", (-170, -650, 340, 320)),
    ("Hair", "Head", (-190, -700, 380, 390)),
    ("Eyebrow", "Brows", (-104, -548, 192, 64)),
    ("Eye", "Eyes", (-116, -520, 216, 96)),
    ("EarItem", "Head", (-160, -460, 320, 80)),
    ("Ear", "Head", (-200, -530, 400, 100)),
    ("Beard", "Head", (-140, -480, 280, 140)),
    ("Glasses", "Face", (-140, -520, 280, 104)),
    ("Nose", "Face", (-32, -468, 48, 44)),
    ("Lip", "Face", (-48, -442, 80, 64)),
    ("Mouth", "Face", (-48, -442, 80, 64)),
    ("_Head", "Face", (-124, -480, 232, 80)),
    ("Head", "Head", (-138, -614, 276, 250)),
    ("BackItem_Chest_Back", "Back", (-215, -480, 430, 400)),
    ("Neck", "Chest", (-80, -400, 160, 170)),
    ("Leg", "Skirt", (-150, -270, 300, 270)),
    ("Pelvis", "Pelvis", (-66, -268, 132, 100)),
    ("", "Chest", (-90, -392, 180, 214)),
]


def _place_of(region: str):
    return next(entry for entry in _PLACES if entry[0] in region)


def bone_of(region: str) -> str:
    return _place_of(region)[1]


def frame_of(region: str):
    return _place_of(region)[2]


def shape(outline: str, fill: str, **style) -> str:
    return path(outline, fill, **{"line": LINE, **style})


def seam(outline: str, color: str, width: float = 3.5) -> str:
    return stroke(outline, dark(color, 0.35), width)


def on_head(*shapes) -> str:
    """Shapes drawn about the middle of the head."""
    return place(shapes, 0, HEAD_Y)


def on_face(*shapes) -> str:
    return place(shapes, FACE_X, HEAD_Y)


def on_arms(parts: dict) -> dict:
    """Regions for both arms ("*" stands for the side) from shapes that hang straight down from a shoulder."""
    return {
        region.replace("*", side): place(shapes, sign * SHOULDER[0], SHOULDER[1], turn=-sign * ARM_SLANT, flip=sign < 0)
        for region, shapes in parts.items()
        for side, sign in SIDES.items()
    }


def on_legs(parts: dict) -> dict:
    """Regions for both legs from shapes that hang from a hip, with x pointing outwards."""
    return {
        region.replace("*", side): place(shapes, sign * HIP[0], HIP[1], flip=sign < 0)
        for region, shapes in parts.items()
        for side, sign in SIDES.items()
    }


def limb(top: float, bottom: float, top_radius: float, radius: float, color: str, hem=False, shoulder=False) -> list:
    """A stretch of arm, leg or sleeve. Its top has no outline, so that it runs on from the stretch above however the
    joint bends; it ends round, or with a `hem` straight."""
    end = f"Q0 {bottom + 8}" if hem else f"A{radius} {radius} 0 0 0"
    outline = f"M{-top_radius} {top} L{-radius} {bottom} {end} {radius} {bottom} L{top_radius} {top}"
    cap = f" A{top_radius} {top_radius} 0 0 0 {-top_radius * 0.2} {top - top_radius * 0.98}" if shoulder else ""
    joint = circle(0, top, top_radius - (0 if shoulder else LINE / 2), color, line=0)
    return [joint, shape(outline + cap, color)]


ITEMS = {}


def item(item_id: int):
    """Registers the function that draws an item: from its colour to {region: shapes}."""

    def register(function):
        ITEMS[item_id] = function
        return function

    return register
