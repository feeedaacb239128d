// What a battle costs the player now, and the checks before one starts: orbs, the day's limit and the price asked.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/user/battle.h"

namespace velmora::BattleCosts {

struct StartCheck {
  int cost = 0;
  int challengedNum = 0;
  int limit = 0;
  bool isFree = false;
};

int UserOrbs();
int VipLevel();
StartCheck ForStage(const std::vector<UserBattleInfo>& userBattleList, int64_t battleStageId, int challengedNum);
// A cover over the start is only for the top VIP rows: below them the limit explains itself on a tap.
bool IsStartCovered(const StartCheck& check);

// True when the start may go on. A shortage or the limit offers the shop, and never goes on.
Observable<bool> PassStartChecks(StartCheck check);
// The same with the orbs as the screen last counted them.
Observable<bool> PassStartChecks(StartCheck check, int orbNum);
// Each offers its shop and gives false: orbs to buy, or a higher limit.
Observable<bool> OfferOrbShop();
Observable<bool> OfferVipShop();
// True at once for an empty content, else whether the player says yes.
Observable<bool> ConfirmBattleExecute(std::string content);

}  // namespace velmora::BattleCosts
