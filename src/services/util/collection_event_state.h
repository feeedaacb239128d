// The collection event of the garden being shown, and the device's copy of its points. It needs no screen, so that
// the farm, which earns points below the event's windows, keeps them too.
#pragma once

#include "base/observable.h"
#include "rules/collection_event.h"

namespace velmora::CollectionEventUtil {

const CollectionEventMB* GetOpenedCollectionEvent(bool isValidationSubType);
inline bool GetIsOpenedCollectionEvent(bool isValidationSubType) {
  return GetOpenedCollectionEvent(isValidationSubType) != nullptr;
}
// 0 between events.
int64_t GetCurrentEventId();
bool IsCurrentSingleEvent();
// The event's spot stands in the garden while the event is open and the player has points or has done its opening task.
bool IsSpotShown();

// True when the points pass a milestone whose reward now waits, for which the garden's spot raises its badge.
[[nodiscard]] bool AddEventPoint(int addedPoint);
// Learns the points that the partner has earned, which show the event to a player who has not opened it yet.
Observable<Unit> CheckAndFetchPairEventRankingObservable();
// Stores the points and the waiting rewards of the open event, unless its last reward has been received.
Observable<Unit> FetchReceivableRewardsObservable();

}  // namespace velmora::CollectionEventUtil
