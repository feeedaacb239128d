// Stand-in entrants of the avatar contests, so that one player alone can vote: four alone and two pairs, with names,
// outfits and profile answers, entered in every fashion contest and Oshamas. Made once, on first need.
#pragma once

#include "devserver/core/call.h"

namespace velmora::devserver {

void SeedContestBots(Call& call);

// The development server ranks every entry of an Oshamas in one group.
inline constexpr int64_t kOshamasGroupId = 1;

}  // namespace velmora::devserver
