// Stand-in players of the rankings, so that one player alone sees a ranking worth climbing: four alone and a couple,
// with garden points, cleared battle stages and points in every collection event. Beside them stand the event's
// placeholder users, whose ids the content names, that the event home shows in place of the player's partners.
// Made once, on the first look at a ranking.
#pragma once

#include <array>

#include "devserver/core/call.h"

namespace velmora::devserver {

// The ids of "CollectionEventDummyUserIdList".
inline constexpr std::array<int64_t, 3> kEventPlaceholderUserIds{900'000'001, 900'000'002, 900'000'003};

void SeedRankingBots(Call& call);

}  // namespace velmora::devserver
