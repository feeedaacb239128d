// The present that a player who leaves a pair may send the partner on the way, bought while the garden is still
// theirs together.
#pragma once

#include <string>

#include "base/observable.h"

namespace velmora::PartingPresent {

// The shop item chosen among the parting presents on offer for the partner of that garden; 0 for none, also when
// none is on offer. Nothing when the player closes the choice, or picks one that cannot be bought now: they are told
// why, and may go to the shop for what they lack.
Observable<int64_t> ChooseObservable(int64_t targetUserGardenId, std::string shareUserName);

// Buys the chosen present for the partner of that garden; emits at once for none.
Observable<Unit> SendObservable(int64_t presentShopItemId, int64_t targetUserGardenId);

}  // namespace velmora::PartingPresent
