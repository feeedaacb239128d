// The device's state of the vote event. A key given by a function belongs to the event that is open at the time of the
// call, and some also to the current garden, so ask for it anew each time.
#pragma once

#include <map>

#include "prefs/json_key.h"
#include "records/endpoints/collection_event.h"

namespace velmora::LocalPrefsUtil {

namespace Oshamas {

LongKey MajorityCount();
IntKey VoteRestNum();
FlagKey IsReceivableMilestoneReward();
IdListKey ReceivedMilestoneRewardPointList();
FlagKey IsReceivableRankingReward();
FlagKey IsReceivedRankingReward();
JsonListKey<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> EquippedEffectAvatarEquipmentCoefficientList();
JsonKey<std::map<int64_t, int64_t>> EquippedEffectGachaBannerIdToGachaBoxIdDictionary();
IntKey BoostEffectRestCount();

}  // namespace Oshamas

}  // namespace velmora::LocalPrefsUtil
