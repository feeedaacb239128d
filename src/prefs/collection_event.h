// The device's keys of the collection event that stay the same from one event to the next.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::CollectionEvent {

// Kept by the shop's charge bonus.
inline constexpr IntKey PaidOrbToday{"collectionEvent/paidOrbToday"};
inline constexpr FlagKey IsReceivableChargeBonusReward{"collectionEvent/isReceivableChargeBonusReward"};

}  // namespace velmora::LocalPrefsUtil::CollectionEvent
