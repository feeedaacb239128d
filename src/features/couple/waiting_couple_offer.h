// Whether a partner's couple offer waits for the player's answer, as the chat tab's badge tells until it is answered,
// over restarts too.
#pragma once

#include <cstdint>
#include <vector>

#include "records/user/pair.h"

namespace velmora::WaitingCoupleOffer {

void Note(int64_t partnerId, bool isWaiting);
// From the offers that the server lists as received.
void NoteAll(const std::vector<UserCoupleOfferInfo>& received);

}  // namespace velmora::WaitingCoupleOffer
