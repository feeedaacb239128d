"""Every element in each phase and decoration: its pictures, its skeleton, and the icons of its tasks."""

from pack_master import read_table
from served.motifs import buildings, furnishings
from served.motifs.plants import building_site, thicket
from studio.framing import bounds, icon, standing
from studio.palette import BLUE, CORAL, GOLD, SKY, mix
from studio.rig import DEFAULT_SKIN, IN, LINEAR, OUT, Rig
from studio.shapes import place

from .layout import AREAS

SKINS = {"coral": CORAL, "sky": mix(BLUE, SKY, 0.4), "honey": GOLD}
_SCALE = 1.3
_SWAYING = ("fruit_tree", "blossom_tree", "palm", "scarecrow", "topiary", "boat")
_MOTIFS = {
    area_id * 100 + number: name
    for area_id, area in AREAS.items()
    for number, (name, _, _) in enumerate(area.elements, 1)
}


def _body(element_id: int, skin: str):
    name = _MOTIFS[element_id]
    motif = getattr(buildings, name, None) or getattr(furnishings, name)
    return place(motif(SKINS[skin]), scale=_SCALE)


def _sails():
    return place(buildings.windmill_sails(), scale=_SCALE)


def finished(element_id: int, skin: str = "coral"):
    return [_body(element_id, skin), _MOTIFS[element_id] == "windmill" and _sails()]


def _phases(element_id: int, last: int):
    unfinished = [thicket(element_id + element_id // 100), building_site()][: last - 1]
    return [place(shapes, scale=1.15) for shapes in unfinished] + [finished(element_id)]


def _animate(rig: Rig, name: str, last: int) -> None:
    def show_only(animation, *phases):
        for phase in range(1, last + 1):
            animation.fade(f"phase{phase}", int(phase in phases)).move(f"phase{phase}", scale=1)
        if name == "windmill":
            animation.fade("sails", int(last in phases))
        return animation

    for phase in range(1, last):
        show_only(rig.animation(str(phase), 4), phase)
        change = show_only(rig.animation(f"{phase}to{phase + 1}", 1.1), phase, phase + 1)
        change.move(f"phase{phase}", scale={0: 1, 0.15: (1.1, IN), 0.4: 0})
        change.move(f"phase{phase + 1}", scale={0: 0, 0.35: (0, OUT), 0.7: 1.14, 0.9: 0.96, 1.1: 1})
    idle = show_only(rig.animation(str(last), 4), last)
    if name in _SWAYING:
        idle.move(f"phase{last}", turn=[0, 1, 0, -1, 0])
    if name == "windmill":
        idle.move("sails", turn=[(0, LINEAR), 90])


def _draw_element(element_id: int, last: int) -> None:
    rig = Rig(f"Garden/Object/ElementAnimation/{element_id}", mix=0)
    for phase, shapes in enumerate(_phases(element_id, last), 1):
        still = f"Garden/Object/ElementImage/{element_id}/{phase}"
        corner = standing(still, shapes)
        rig.bone(f"phase{phase}", 0, 0)
        if phase < last:
            rig.attach(f"phase{phase}", still, *corner)
    for index, skin in enumerate(SKINS):
        picture = f"{rig.address}/{skin}"
        corner = standing(picture, _body(element_id, skin))
        for wearer in [skin] if index else [DEFAULT_SKIN, skin]:
            rig.attach(f"phase{last}", picture, *corner, skin=wearer)
    if _MOTIFS[element_id] == "windmill":
        rig.bone("sails", *(_SCALE * offset for offset in buildings.WINDMILL_HUB), parent=f"phase{last}")
        rig.part("sails", bounds(_sails()), _sails())
    _animate(rig, _MOTIFS[element_id], last)
    rig.save()


def draw():
    tasks = read_table("task")
    for element_id in _MOTIFS:
        steps = [task["id"] for task in tasks if element_id in task["targetElementIdList"]]
        last = len(steps) + 1
        _draw_element(element_id, last)
        for task_id, outcome in zip(steps, _phases(element_id, last)[1:]):
            icon(f"IconImage/Task/{task_id}", outcome)
    for row in read_table("decoration"):
        icon(f"IconImage/Decoration/{row['id']}", finished(row["elementId"], row["skinName"]))
