/*
 * Builds the storage keys of the collection event from the event that is open at the moment of the
 * call. Points and ranking flags are kept per garden, while the highest point and the milestone
 * state are shared by the whole event.
 */
#include "services/util/collection_event_prefs.h"

#include "services/util/collection_event_state.h"
#include "services/util/open_event_keys.h"

namespace velmora::LocalPrefsUtil {

namespace {

// Between events this gives id 0 and false. The two lookups must not read the keys below, or they
// would call each other without end.
OpenEvent OpenCollectionEvent() {
  return {CollectionEventUtil::GetCurrentEventId(), CollectionEventUtil::IsCurrentSingleEvent()};
}

}  // namespace

namespace CollectionEvent {

LongKey EventPoint() { return OpenCollectionEvent().PerGarden("collectionEvent/eventPoint_{}_{}"); }

LongKey MaxEventPoint() { return OpenCollectionEvent().PerEvent("collectionEvent/maxEventPoint_{}"); }

FlagKey IsReceivableMilestoneReward() {
  return OpenCollectionEvent().PerEvent("collectionEvent/isReceivableMilestoneReward_{}");
}

IdListKey ReceivedMilestoneRewardPointList() {
  return OpenCollectionEvent().PerEvent("collectionEvent/receivedMilestoneRewardPointList_{}");
}

FlagKey IsReceivableRankingReward() {
  return OpenCollectionEvent().PerGarden("collectionEvent/isReceivableRankingReward_{}_{}");
}

FlagKey IsReceivedRankingReward() {
  return OpenCollectionEvent().PerGarden("collectionEvent/isReceivedRankingReward_{}_{}");
}

}  // namespace CollectionEvent

}  // namespace velmora::LocalPrefsUtil
