/*
 * Builds the stored keys of the vote event from a name pattern and the event that is open at the
 * moment of the call. Patterns with one placeholder go through PerEvent and those with two through
 * PerGarden, and both start from the same helper.
 */
#include "features/fashion_contest/oshamas_prefs.h"

#include "features/fashion_contest/oshamas_state.h"
#include "services/util/open_event_keys.h"

namespace velmora::LocalPrefsUtil {

namespace {

// Asks the event state twice, for the id and for whether the type is Single; between events it
// therefore holds 0 and false.
OpenEvent OpenOshamas() { return {OshamasUtil::GetCurrentEventId(), OshamasUtil::IsCurrentSingleEvent()}; }

}  // namespace

namespace Oshamas {

LongKey MajorityCount() { return OpenOshamas().PerEvent("oshamas/majorityCount_{}"); }

IntKey VoteRestNum() { return OpenOshamas().PerEvent("oshamas/voteRestNum_{}"); }

FlagKey IsReceivableMilestoneReward() { return OpenOshamas().PerEvent("oshamas/isReceivableMilestoneReward_{}"); }

IdListKey ReceivedMilestoneRewardPointList() {
  return OpenOshamas().PerEvent("oshamas/receivedMilestoneRewardPointList_{}");
}

// The second placeholder makes this key differ between gardens as well as between events.
FlagKey IsReceivableRankingReward() { return OpenOshamas().PerGarden("oshamas/isReceivableRankingReward_{}_{}"); }

FlagKey IsReceivedRankingReward() { return OpenOshamas().PerGarden("oshamas/isReceivedRankingReward_{}_{}"); }

JsonListKey<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo> EquippedEffectAvatarEquipmentCoefficientList() {
  return OpenOshamas().PerEvent("oshamas/equippedEffectAvatarEquipmentCoefficientList_{}");
}

JsonKey<std::map<int64_t, int64_t>> EquippedEffectGachaBannerIdToGachaBoxIdDictionary() {
  return OpenOshamas().PerEvent("oshamas/equippedEffectGachaBannerIdToGachaBoxIdDictionary_{}");
}

IntKey BoostEffectRestCount() { return OpenOshamas().PerGarden("oshamas/boostEffectRestCount_{}_{}"); }

}  // namespace Oshamas

}  // namespace velmora::LocalPrefsUtil
