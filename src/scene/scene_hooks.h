// What the garden's scene asks of the folders above it: the taps, which open feature windows, and the state of the
// features whose objects stand in the garden. src/shell/app fills these in; until then a tap on an object does nothing,
// a drag always pans, a partner's words stay covered and no event's spot stands.
#pragma once

#include <memory>

#include "base/hook.h"
#include "base/observable.h"
#include "scene/garden_player_input.h"

namespace velmora {

struct SceneHookTable {
  // What a tap on a field object does; false when the object lets the tap through to the next one under the finger.
  Hook<bool(GardenPlayerInput& input, const FieldHit& hit, Vec2 trackPosition, bool isIgnoreGardenAvatar)> dispatchTap;
  // A drag that begins on a ripe plot or a dry one works the farms it passes; null for any other drag.
  Hook<std::shared_ptr<TapTracker>(GardenPlayerInput& input, Vec2 basePosition)> startFarmDrag;

  // Whether a partner's words over their avatar stay covered until both have shown their age.
  Hook<bool()> isAgeVerificationNeeded = [] { return true; };

  // The spots of events stand while their event runs for the player; that of Oshamas while UIHooks().isOshamasOpen.
  Hook<bool()> isLuskenCollaborationOpen;
  Hook<bool()> isCollectionEventShown;
  // Whether the spot calls for attention.
  Hook<bool()> showsCollectionEventBadge;
  Hook<bool()> showsOshamasBadge;
  // Once the collaboration's spot stands: it is noted as open, and the quest that invites the player to register is
  // asked for.
  Hook<void()> luskenCollaborationSpotShown;
  // Once the collection event's spot stands: fetches the rewards that wait, and emits when it has.
  Hook<Observable<Unit>()> fetchCollectionEventRewards;
};

SceneHookTable& SceneHooks();

}  // namespace velmora
