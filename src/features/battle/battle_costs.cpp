/*
 * Gathers the cost and limit of a battle and leads the player through the checks before it.
 * PassStartChecks takes them in a fixed order: orbs, then the limit, then the price question. The
 * first that fails offers a shop and ends in false, even after a purchase, so the player has to
 * start again.
 */
#include "features/battle/battle_costs.h"

#include "features/shop/open_shop.h"
#include "rules/battle.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::BattleCosts {

int UserOrbs() {
  const auto& currency = ApplicationContext::UserData().userCurrency;
  return currency ? currency->total() : 0;
}

int VipLevel() {
  const auto& detail = ApplicationContext::UserData().userDetail;
  return detail ? detail->vipLevel : 0;
}

StartCheck ForStage(const std::vector<UserBattleInfo>& userBattleList, int64_t battleStageId, int challengedNum) {
  return {.cost = BattleUtil::GetBattleCost(userBattleList, battleStageId, challengedNum),
          .challengedNum = challengedNum,
          .limit = BattleUtil::GetBattlePurchaseLimit(VipLevel()),
          .isFree = BattleUtil::GetIsFreeCost(userBattleList, battleStageId)};
}

bool IsStartCovered(const StartCheck& check) {
  // The cover needs all four conditions. While a higher limit can still be reached the start stays
  // open, so that a tap can lead to OfferVipShop.
  return VipLevel() >= 1 && !BattleUtil::IsHigherLimitReachable(VipLevel()) && check.challengedNum >= check.limit &&
         check.cost > 0;
}

Observable<bool> ConfirmBattleExecute(std::string content) {
  if (content.empty()) co_return true;
  co_return (co_await CommonDialogFactory::CreateConfirm(std::move(content))).IsYes();
}

Observable<bool> OfferOrbShop() {
  if ((co_await CommonDialogFactory::CreateConfirm(Text("[MISSING_ORB_MESSAGE]"))).IsYes())
    co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb);
  co_return false;
}

Observable<bool> OfferVipShop() {
  if ((co_await CommonDialogFactory::CreateConfirm(Text("[BATTLE_SELECT_FAILURE_REASON_2]"))).IsYes())
    co_await ShopUtil::OpenShopWithVipDialogObservable(ShopTabType::Orb);
  co_return false;
}

Observable<bool> PassStartChecks(StartCheck check) { return PassStartChecks(check, UserOrbs()); }

Observable<bool> PassStartChecks(StartCheck check, int orbNum) {
  if (orbNum < check.cost) co_return co_await OfferOrbShop();
  // A free battle passes the limit, but not the orb check above it.
  if (check.challengedNum >= check.limit && !check.isFree) co_return co_await OfferVipShop();
  // A cost of 0 gives an empty content, which ConfirmBattleExecute accepts without asking. With a
  // cost of 50 and 30 orbs this line is never reached.
  co_return co_await ConfirmBattleExecute(check.cost < 1 ? std::string()
                                                         : Text("[BATTLE_START_CONFIRM_CONTENT]", check.cost));
}

}  // namespace velmora::BattleCosts
