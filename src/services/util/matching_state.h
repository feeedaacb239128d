// Whether matching is open to the player, and since when they have been able to match.
#pragma once

#include <cstdint>

namespace velmora::MatchingUtil {

int64_t GetOpenTaskId();
bool IsOpened();
// Keeps the date since which the player has been able to match without a break. For whatever changes their pairs.
void UpdateMatchableReferenceDate();

}  // namespace velmora::MatchingUtil
