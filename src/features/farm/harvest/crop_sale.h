// What both harvest results do to sell their crops and to offer planting again.
#pragma once

#include "records/user/user_data.h"
#include "ui/widgets/badges.h"

namespace velmora::FarmUtil {

// Selling opens with the item box.
bool CanSellCrops();
// Asks, sells and shows the proceeds. False when the player backs out.
Observable<bool> SellCropsObservable(std::vector<UserItemPtr> crops, bool isAllSell);

// Greys the button out unless the seeds are held or affordable, and marks it while a quest wants them.
void SetUpReplantButton(const ButtonWithBadge& button, const std::vector<UserFarmInfo>& userFarmList);
Observable<Unit> BuyMissingSeedsObservable(std::vector<UserFarmInfo> userFarmList);

}  // namespace velmora::FarmUtil
