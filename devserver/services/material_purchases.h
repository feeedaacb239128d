// How often a player has bought the material lab's generating today; the count starts again each game day.
#pragma once

#include "devserver/core/call.h"
#include "records/user/progress.h"

namespace velmora::devserver {

UserMaterialPurchaseHistoryInfo& TodaysMaterialPurchases(Player player);

}  // namespace velmora::devserver
