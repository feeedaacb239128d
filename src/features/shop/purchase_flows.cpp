/*
 * Gathers the gifts a player can choose from when parting, and plays the dialogs that follow a
 * rise in VIP level, each one waiting for the last to be answered.
 */
#include "features/shop/purchase_flows.h"

#include "base/lists.h"
#include "features/shop/bonus/next_vip_up_dialog.h"
#include "features/shop/bonus/vip_up_dialog.h"
#include "master/master_record.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "services/util/current_player.h"

namespace velmora::ShopUtil {

Observable<ShopItemList> GetSelectablePairWithdrawPresentShopItemListObservable(int64_t targetUserGardenId,
                                                                                PurchaseHistory history) {
  const UserGetApiResponse response = co_await APIConnection::GetUserTaskList(0);
  const auto tasks = Filter(response.targetUserData.userTaskList, [&](const UserTaskInfo& task) {
    // Tasks of the target garden and of the garden held in the context both count; those of other
    // gardens are dropped before the rule sees them.
    return task.userGardenId == targetUserGardenId || task.userGardenId == ApplicationContext::userGardenId();
  });
  co_return GetPairWithdrawPresentShopItemList(CurrentPlayer(), tasks, history);
}

Observable<Unit> CheckVipLevelUpObservable(int beforePurchaseVipLevel) {
  // The new level comes from the stored user data, so the caller must note the old one before
  // buying and call this afterwards.
  const int vipLevel = ApplicationContext::UserData().userDetail.value_or(UserDetailInfo{}).vipLevel;
  if (vipLevel <= beforePurchaseVipLevel) co_return {};

  // A rise from 2 to 5 shows 3, 4 and 5 in turn.
  for (int level = beforePurchaseVipLevel + 1; level <= vipLevel; ++level) {
    co_await VipUpDialogFactory::Create({.vipLevel = level});
  }
  // At the highest level of the table there is nothing further to announce.
  if (GetMasterOf<VipBonusMB>().Find([vipLevel](const VipBonusMB& vip) { return vip.level > vipLevel; })) {
    co_await NextVipUpDialogFactory::Create({.vipLevel = vipLevel});
  }
  co_return {};
}

}  // namespace velmora::ShopUtil
