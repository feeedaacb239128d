"""The skeletons of animals, pets and the garden's birds. They all know the same animations."""

from served.motifs import creatures
from served.motifs.plants import stump
from served.motifs.spots import letter
from studio.framing import bounds
from studio.rig import IN, OUT, Rig
from studio.shapes import place, shadow


def _part(rig: Rig, slot: str, shapes, **placement) -> None:
    rig.part(slot, bounds(shapes), shapes, **placement)


def _animate(rig: Rig) -> None:
    waiting = rig.animation("waiting", 3).show("head", {0: "smile", 2.6: "sleep", 2.75: "smile"})
    waiting.move("body", scale_y=[1, 1.03, 1, 1.03, 1]).move("head", turn=[0, 4, 0, -4, 0]).move(
        "tail", turn=[0, 9, 0, 9, 0]
    )
    hop = {0: (0, OUT), 0.2: (-44, IN), 0.4: (0, OUT), 0.55: (-20, IN), 0.7: 0}
    for name in ("tap", "finish"):
        rig.animation(name, 0.9).show("head", "joy").move("body", y=hop).move("tail", turn=[0, 20, -10, 20, 0])
    rig.animation("walk", 0.5).show("head", "smile").move("body", y=[0, -12, 0, -12, 0], turn=[0, 5, 0, -5, 0])
    rig.animation("warp", 0.5).show("head", "joy").move("body", scale=[(0, OUT), 1.15, 1])
    rig.animation("sleep", 3).show("head", "sleep").move("body", scale_y=[0.9, 0.94, 0.9]).move("head", y=10, turn=12)


def _save(address: str, creature: creatures.Creature, perch=None, held=None) -> None:
    lift = -52 if perch else 0
    rig = Rig(address)
    rig.bone("body", 0, lift)
    rig.bone("tail", 22, lift - 16, parent="body")
    rig.bone("head", 0, lift + creatures.NECK, parent="body")
    _part(rig, "ground", [shadow(0, 2, 54, 12), perch])
    _part(rig, "tail", place(creature.tail, 0, lift))
    _part(rig, "body", place([creature.body, held], 0, lift))
    for mood in ("smile", "joy", "sleep"):
        _part(rig, "head", place(creature.head_with(mood), 0, lift), name=mood)
    _animate(rig)
    rig.save()


def draw():
    for folder, kinds in (("Animal", creatures.ANIMALS), ("Pet", creatures.PETS)):
        for kind_id, creature in kinds.items():
            _save(f"Garden/Object/{folder}/{kind_id}", creature)
    _save("Garden/Object/Spot/GardenQuestHintBirdProperty", creatures.bluebird, perch=stump())
    _save(
        "Garden/Object/Spot/GardenInviteProperty", creatures.lovebird, perch=stump(), held=place(letter(), 0, -28, 0.55)
    )
    _save("Battle/Bird/BattleBird", creatures.referee_bird)
