// The device's state of the collection event. A key given by a function belongs to the event that is open at the time
// of the call, and some also to the current garden, so ask for it anew each time.
#pragma once

#include "prefs/collection_event.h"
#include "prefs/json_key.h"

namespace velmora::LocalPrefsUtil {

namespace CollectionEvent {

LongKey EventPoint();
LongKey MaxEventPoint();
FlagKey IsReceivableMilestoneReward();
IdListKey ReceivedMilestoneRewardPointList();
FlagKey IsReceivableRankingReward();
FlagKey IsReceivedRankingReward();

// The user who is displayed in place of this one.
constexpr LongKey DummyUserId(int64_t userId) { return {{"collectionEvent/dummyUserId_{}", userId}}; }

}  // namespace CollectionEvent

}  // namespace velmora::LocalPrefsUtil
