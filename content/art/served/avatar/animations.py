"""The avatar's skeleton and everything it can do."""

from studio.palette import BERRY, BLUE, BUTTER, CORAL, GOLD, INK, LILAC, MINT, WATER, WHITE
from studio.rig import IN, OUT, Animation, Rig
from studio.shapes import box, circle, ellipse, heart, mirrored, path, place, shadow, shine, sparkle, stroke, tube

from .face import EYE_EXPRESSIONS, MOUTH_EXPRESSIONS
from .figure import BONES, LINE, REGIONS, SIDES, bone_of, frame_of, on_head

ADDRESS = "Avatar/Skeleton/skeleton"
PIXELS_PER_UNIT = 80


def _note(x, y, color):
    return place([tube("M12 0 V-50 Q30 -46 36 -30", color, 6, 3), ellipse(0, 0, 17, 13, color)], x, y)


EMOTES = {
    name: on_head(shapes)
    for name, shapes in {
        "heart": heart(-190, 10, 44, CORAL, line=LINE),
        "hearts": [
            heart(x, y, size, CORAL, line=LINE) for x, y, size in ((-200, -90, 36), (196, -120, 42), (214, -20, 24))],
        "sparkles": [
            sparkle(x, y, size, GOLD, line=4) for x, y, size in ((-196, -100, 40), (200, -120, 34), (224, -40, 22))],
        "notes": [_note(-216, -70, BLUE), _note(196, -110, CORAL)],
        "confetti": mirrored([
            place(box(-13, -7, 26, 14, color, 3, line=3), x, y, turn=x * 2)
            for x, y, color in ((170, -160, CORAL), (226, -110, MINT), (196, -60, BUTTER), (110, -196, LILAC))]),
        "claps": mirrored(stroke("M150 150 l44 -18 M154 184 h48 M150 218 l44 18", GOLD, 11)),
        "laughs": mirrored(stroke("M176 -90 l34 -30 M190 -46 l46 -10 M144 -128 l16 -42", GOLD, 11)),
        "anger": [
            place(stroke("M10 -34 Q12 -12 34 -10", BERRY, 12), 166, -130, turn=turn) for turn in range(10, 360, 90)],
        "alarm": place([box(-11, -80, 22, 66, BERRY, 11), circle(0, 12, 12, BERRY)], 196, -100, turn=14),
        "sleep": [
            path("M200 -190 A46 46 0 1 0 244 -120 A40 40 0 0 1 200 -190 Z", BUTTER, line=LINE),
            circle(176, -62, 13, WHITE),
            circle(164, -26, 8, WHITE)],
        "tears": mirrored([
            place(path("M0 -22 Q20 8 0 12 Q-20 8 0 -22 Z", WATER), x, y, turn=turn)
            for x, y, turn in ((178, 6, -110), (204, 52, -70))]),
        }.items()}
BALLOON = place([stroke("M0 0 Q-14 -120 -10 -250", INK, 4), path("M-10 -262 l14 20 h-28 Z", CORAL),
                 heart(-10, -370, 122, CORAL, line=6), shine(-76, -424, 28, 14)], -87.5, -206)

# Slots beyond the wardrobe's regions: {slot: (bone, frame, {attachment: shapes})}. All but the shadow start hidden.
SHADOW = {"Shadow": ("root", (-100, -30, 200, 56), {"Shadow": shadow(0, -2, 92, 22)})}
FEELINGS = {"EyeFeeling": ("Eyes", (-116, -510, 216, 124), EYE_EXPRESSIONS),
            "MouthFeeling": ("Face", frame_of("Lip"), MOUTH_EXPRESSIONS)}
PROPS = {"Emote": ("Emote", (-260, -710, 520, 480), EMOTES),
         "Balloon": ("Balloon", (-236, -690, 280, 490), {"balloon": BALLOON})}
EXTRAS = SHADOW | FEELINGS | PROPS


class Motion:
    """An animation keyed in the figure's own terms. Angles of limbs count outwards from the rest pose."""

    def __init__(self, rig: Rig, name: str, duration: float):
        self.animation: Animation = rig.animation(name, duration)

    def move(self, bone, **properties):
        self.animation.move(bone, **properties)
        return self

    def arm(self, side, upper, fore):
        """Keys are lists of one length, so that what the hand holds can be kept upright."""
        sign = -SIDES[side]
        self.move(f"{side}UpperArm", turn=[sign * angle for angle in upper])
        self.move(f"{side}LowerArm", turn=[sign * angle for angle in fore])
        return self.move("Held" if side == "Left" else "Balloon",
                         turn=[-sign * (a + b) for a, b in zip(upper, fore, strict=True)])

    def arms(self, upper, fore):
        return self.arm("Left", upper, fore).arm("Right", upper, fore)

    def leg(self, side, upper, lower=(0,), lift=0):
        self.move(f"{side}UpperLeg", turn=[-SIDES[side] * angle for angle in upper], y=lift)
        return self.move(f"{side}LowerLeg", turn=[-SIDES[side] * angle for angle in lower])

    def breathe(self):
        blink = self.animation.duration * 0.7
        self.move("Chest", y=[0, 3, 0]).move("Head", y=[0, 2, 0]).move("Back", scale_x=[1, 0.95, 1])
        self.move("Ponytail", turn=[0, -4, 0])
        return self.move("Eyes", scale_y={blink: 1, blink + 0.07: 0.1, blink + 0.16: 1})

    def _during(self, slot, shown, otherwise):
        self.animation.show(slot, {0: otherwise, 0.15: shown, self.animation.duration - 0.2: otherwise})

    def feel(self, eyes=None, mouth=None, emote=None):
        for feeling, slot, hidden in ((eyes, "EyeFeeling", ("Eye_Head", "Eyelids_Head", "Eyelashes_Head")),
                                      (mouth, "MouthFeeling", ("Lip_Head", "Mouth_Head"))):
            if feeling:
                self._during(slot, feeling, None)
                for region in hidden:
                    self._during(region, None, region)
        if emote:
            self.animation.show("Emote", emote).fade("Emote", held(1, 6))
            self.move("Emote", scale=[0.8, 1.04, 0.96, 1.04, 0.96, 1.04, 1.1])
        return self


def held(value, count=4):
    """Keys that leave the rest pose, stay at a value and return."""
    return [0, *[value] * count, 0]


def shaken(first, second, count=3):
    return [0, *[first, second] * count, 0]


def _poses(rig):
    Motion(rig, "001_Base_1", 3.2).breathe().arms([0, 3, 0], [0, -4, 0]).move("Head", turn=[0, -1.5, 0])
    (Motion(rig, "002_HandsOnHips", 3.2)
     .breathe().arms([32, 34, 32], [-92, -94, -92]).leg("Left", [6]).leg("Right", [6])
     .move("Head", turn=[3, 4, 3]))
    (Motion(rig, "003_Shy", 3.2)
     .breathe().arms([-18, -18, -18], [-50, -54, -50]).leg("Left", [-6], [16]).move("Chest", turn=[-2, 2, -2])
     .move("Head", turn=[-8, -5, -8]).move("Face", y=5))
    (Motion(rig, "004_Greeting", 3.2)
     .breathe().arm("Right", [62, 66, 62], [62, 72, 62]).arm("Left", [2], [0]).leg("Right", [7])
     .move("Head", turn=[6, 8, 6]))
    (Motion(rig, "005_Dreamy", 3.2)
     .breathe().arms([-4], [-152]).leg("Left", [-4], [38]).move("Head", turn=[9, 12, 9]).move("Face", y=-4)
     .move("Held", turn=-112))


def _stride(rig, name, duration, swing, bounce, fore):
    (Motion(rig, name, duration)
     .leg("Left", [swing, 0, -swing, 0, swing], [8, swing * 1.5, 0, 0, 8], lift=[0, -10, 0, 0, 0])
     .leg("Right", [swing, 0, -swing, 0, swing], [0, 0, -8, -swing * 1.5, 0], lift=[0, 0, 0, -10, 0])
     .arms([-swing * 0.6, swing * 0.8, -swing * 0.6], [fore - 12, fore, fore - 12])
     .move("Pelvis", y=[0, -bounce, 0, -bounce, 0]).move("Chest", turn=-swing / 7)
     .move("Head", turn=[2, 0, 3, 0, 2]).move("Face", x=-7).move("Skirt", turn=[3, -3, 3])
     .move("Ponytail", turn=[-4, -16, -4, -16, -4]).move("LongHair", turn=[-1, -4, -1])
     .move("Back", scale_x=[1, 0.88, 1]))


def _travel(rig):
    _stride(rig, "006_Walking", 0.6, 19, 12, 0)
    _stride(rig, "007_Run", 0.42, 32, 24, -60)
    lift = (Motion(rig, "000_balloon", 1.6)
            .arm("Right", [104], [28]).arm("Left", [14, 26, 14], [8, 0, 8]).leg("Left", [8, -4, 8], [20, 6, 20])
            .leg("Right", [4, -6, 4], [-6, -22, -6]).move("Pelvis", turn=[5, -3, 5]).move("Head", turn=7)
            .move("Face", y=-6))
    lift.animation.show("Balloon", "balloon").show("Shadow", None)


def _hops(height, count):
    return [(0, OUT), (-height, IN)] * count + [0]


def _actions(rig):
    (Motion(rig, "101_Wave", 1.8)
     .arm("Right", held(78, 6), shaken(22, 72)).move("Head", turn=held(7)).move("Chest", turn=held(3))
     .feel(mouth="laughing"))
    (Motion(rig, "102_Bow", 1.8)
     .arms(held(-18, 2), held(-46, 2)).move("Chest", turn=held(-17, 2), y=held(12, 2))
     .move("Head", turn=held(-12, 2), y=held(30, 2)).move("Face", y=held(16, 2)).move("Pelvis", x=held(8, 2))
     .feel("closed"))
    (Motion(rig, "103_BlowKiss", 2)
     .arm("Right", [0, -10, -10, 62, 62, 0], [0, -160, -160, 20, 20, 0]).leg("Left", held(-4), held(48))
     .move("Chest", turn=[0, 3, 3, -7, -7, 0]).feel("happy", "kissing", "heart")
     .move("Emote", x={0.7: 130, 2: -70}, y={0.7: 96, 2: 10}, scale=1)
     .animation.fade("Emote", {0.7: 0, 0.9: 1, 1.7: 1, 2: 0}))
    (Motion(rig, "104_Clap", 1.8)
     .arms(shaken(2, -6, 4), shaken(-168, -132, 4)).move("Head", turn=shaken(3, -3, 2))
     .feel("happy", emote="claps"))
    (Motion(rig, "105_Twirl", 2)
     .arms(held(52), held(22)).leg("Left", held(8), held(-52)).move("Skirt", scale_x=[1, 1.2, 1.2, 1.1, 1])
     .move("Pelvis", scale_x={0.3: (1, IN), 0.45: (0, OUT), 0.6: (-1, IN), 0.75: (0, OUT), 0.9: 1}, y=[0, -30, 0, 0, 0])
     .move("Head", turn=[0, 0, 9, 9, 0]).feel("happy", "laughing", "sparkles"))
    (Motion(rig, "106_Victory", 2)
     .arm("Right", [0, 20, 118, 112, 118, 0], [0, 130, 8, 14, 8, 0]).arm("Left", held(32), held(-92))
     .leg("Left", held(8)).leg("Right", held(8)).move("Pelvis", y=[0, 8, -34, 0, 0, 0])
     .move("Head", turn=held(8)).feel("starstruck", "laughing", "sparkles"))
    (Motion(rig, "107_Cry", 2.2)
     .arms(held(6, 6), shaken(-178, -164)).move("Chest", y=shaken(8, 0, 5))
     .move("Head", turn=shaken(4, -4), y=held(10)).feel("crying", "wailing", "tears"))
    (Motion(rig, "108_Jump", 1.5)
     .arms([0, 84, 10, 84, 0], [0, 20, 0, 20, 0]).move("Pelvis", y=_hops(130, 2))
     .leg("Left", [0, 8, 0, 8, 0], [0, 62, 0, 62, 0]).leg("Right", [0, 8, 0, 8, 0], [0, 62, 0, 62, 0])
     .move("Skirt", scale_x=[1, 1.15, 1, 1.15, 1]).feel("squeezed", "laughing"))
    (Motion(rig, "109_Dance", 2.6)
     .arm("Right", shaken(92, 10), shaken(34, -100)).arm("Left", shaken(10, 92), shaken(-100, 34))
     .move("Pelvis", x=shaken(16, -16), y=_hops(14, 7)).move("Chest", turn=shaken(-7, 7))
     .move("Head", turn=shaken(12, -12)).leg("Left", shaken(4, 20), shaken(0, -26))
     .leg("Right", shaken(20, 4), shaken(-26, 0)).move("Skirt", turn=shaken(-6, 6)).feel("happy", emote="notes"))
    (Motion(rig, "110_Cheer", 2)
     .arms(shaken(112, 70), shaken(8, 60)).move("Pelvis", y=shaken(-22, 0))
     .feel("happy", "laughing", "confetti"))
    (Motion(rig, "111_Laugh", 2)
     .arms(held(16), held(-96)).move("Chest", turn=held(6), y=shaken(7, -2, 6))
     .move("Head", turn=shaken(10, 5, 6)).move("Face", y=held(-8)).feel("squeezed", "laughing", "laughs"))
    (Motion(rig, "112_Sulk", 2.2)
     .arms(held(-4), held(-116)).move("Face", x=held(20)).move("Head", turn=held(8)).move("Brows", y=held(10))
     .leg("Right", held(8), lift=shaken(-14, 0, 4)).feel("closed", "frowning", "anger"))
    (Motion(rig, "113_Doze", 3)
     .arms(held(-8), held(0)).move("Head", turn=[0, -9, -19, -6, -19, 0], y=[0, 8, 16, 4, 16, 0])
     .move("Chest", turn=held(-4)).feel("closed", "round", "sleep"))
    (Motion(rig, "114_Surprise", 1.5)
     .arms(held(44), held(84)).move("Pelvis", y={0: (0, OUT), 0.2: (-60, IN), 0.4: 0})
     .move("Chest", turn=held(8)).move("Brows", y=held(-10)).leg("Right", held(16))
     .feel("wide", "round", "alarm"))
    (Motion(rig, "115_Love", 2.4)
     .arms(held(-4), held(-150)).move("Chest", turn=shaken(5, -5, 2)).move("Head", turn=shaken(8, -8, 2))
     .leg("Left", held(-4), held(44)).feel("smitten", emote="hearts"))


def _add_extras(rig, extras):
    for slot, (bone, frame, attachments) in extras.items():
        for name, shapes in attachments.items():
            rig.part(slot, frame, shapes, name=name, bone=bone, hidden=name != slot)


def skeleton(default_pictures: dict) -> Rig:
    """`default_pictures` are the addresses of what regions show when an outfit says nothing of them."""
    rig = Rig(ADDRESS, PIXELS_PER_UNIT)
    for bone in BONES:
        rig.bone(*bone)
    _add_extras(rig, SHADOW)
    for region in REGIONS:
        rig.attach(region, default_pictures.get(region, ""), *frame_of(region)[:2], bone=bone_of(region))
        if region == "Eyelashes_Head":
            _add_extras(rig, FEELINGS)
    _add_extras(rig, PROPS)
    for animate in (_poses, _travel, _actions):
        animate(rig)
    return rig
