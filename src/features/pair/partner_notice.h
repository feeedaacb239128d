// Whether news of a partner is still worth showing by the time its notice has its turn.
#pragma once

#include <span>

#include "records/user/garden.h"

namespace velmora::PartnerNotice {

using Gardens = std::span<const UserGardenInfo>;

bool SharesGarden(Gardens gardens, int64_t shareUserId);
// They share a garden, and the player is not in a couple with someone else.
bool IsStillPartner(Gardens gardens, int64_t shareUserId);
// Word that the partner has left can arrive before the user data shows it.
bool HasWithdrawn(int64_t shareUserId);
// Still a partner by the user data of this moment, and not withdrawn.
bool IsDue(int64_t shareUserId);

}  // namespace velmora::PartnerNotice
