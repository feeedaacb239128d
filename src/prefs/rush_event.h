// Local state of the rush event, by the group that the player joined.
#pragma once

#include "prefs/keys.h"

namespace velmora::LocalPrefsUtil::RushEvent {

inline constexpr LongKey LatestGroupId{"rushEvent/latestGroupId"};
inline constexpr FlagKey IsEnabledBadge{"rushEvent/isEnabledBadge"};

// A group id below 1 stands for the latest group. While there is none, reads give the defaults and writes are dropped.
int64_t ResolveGroupId(int64_t groupId);
LongKey EventId(int64_t groupId = 0);
DateKey EndDate(int64_t groupId = 0);
DateKey ExpireDate(int64_t groupId = 0);
IntKey GroupGrade(int64_t groupId = 0);
LongKey Score(int64_t groupId = 0);
void DeleteKey(int64_t groupId);

}  // namespace velmora::LocalPrefsUtil::RushEvent
