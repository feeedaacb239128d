// What a draw brought that its result screen has not shown yet.
#pragma once

#include "master/item.h"
#include "prefs/json_key.h"

namespace velmora::LocalPrefsUtil::Gacha {

// Kept from a draw's answer until its rewards have all been revealed, so that a draw cut short by a kill or a crash
// shows them the next time the gacha opens.
inline constexpr JsonListKey<ItemMI> UnrevealedItemList{"gacha/unrevealedItemList"};

}  // namespace velmora::LocalPrefsUtil::Gacha
