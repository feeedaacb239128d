/*
 * Empties the two kinds of chest in the shown garden. Each tap gathers the partner's waiting
 * entries from the local user data, receives them in one request, shows a receipt and then clears
 * the partner's mark in the local preferences. The steps are awaited one after another, while the
 * reload of the chest hangs on a hold that runs when the flow ends.
 */
#include "shell/taps/treasure_taps.h"

#include "avatar/ui/avatar_item_get_panel.h"
#include "base/lists.h"
#include "features/present/present_receive_dialog.h"
#include "features/ranking/ranking_receive_ranking_reward_dialog.h"
#include "prefs/coax.h"
#include "prefs/stackable_dialog.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/present.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "shell/taps/tap_helpers.h"
#include "ui/framework/layers.h"

namespace velmora {
namespace {

Observable<std::vector<ItemMI>> ReceiveAll(int64_t shareUserId, std::vector<ReceiveType> types) {
  // Deleted entries, those of other owners and those of other types stay out. If none is left, the
  // request is made with an empty list.
  const auto entries = Filter(ApplicationContext::UserData().userPresentBoxList, [&](const UserPresentBoxInfo& entry) {
    return !entry.isDeleted && entry.ownerUserId == shareUserId && Contains(types, entry.receiveType);
  });
  // The rewards are taken from the server's answer, not from the local entries.
  return APIConnection::PresentReceiveList(Map(entries, &UserPresentBoxInfo::id))
      .Select([](const PresentReceiveListApiResponse& answer) { return answer.rewardItemList; });
}

Observable<Unit> PlayItemGetEffectObservable(int64_t avatarEquipmentId) {
  const auto panel = UIManager::CreateContent<AvatarItemGetPanel>(UIManager::ToastParent());
  const Hold removePanel([panel] { panel->widget().Destroy(); });
  panel->widget().SendToBack();
  // Awaited here rather than handed on, as removePanel must live until the effect is over. The
  // panel also goes if the effect fails.
  co_return co_await panel->PlayEffectObservable(avatarEquipmentId);
}

}  // namespace

Observable<Unit> OnClickGardenTreasureBox() {
  // Read once, so that every later step means the same partner even if another garden is shown
  // during a wait.
  const int64_t shareUserId = CurrentShareUserId();
  const std::vector<ReceiveType> types{ReceiveType::Present, ReceiveType::PurchasePresent};
  const std::vector<ItemMI> items = co_await ReceiveAll(shareUserId, types);
  co_await APIConnection::UserRecalculateStatus(ApplicationContext::currentUserGardenId());
  // Nothing received means no receipt, no reload and no change to the preferences, though the
  // status has been recalculated.
  if (items.empty()) co_return {};

  const std::vector<ItemMI> wishes = LocalPrefsUtil::Coax::CompletedItemMIList(shareUserId).Get();
  for (const ItemMI& item : items) {
    const bool wasWishedFor = FindIf(wishes, [&](const ItemMI& wish) { return wish.Same(item); });
    // Awaited inside the loop, so several granted wishes play one by one, all before the receipt
    // opens.
    if (wasWishedFor) co_await PlayItemGetEffectObservable(item.itemId);
  }
  const PresentReceiveDialogRequest receipt{.shareUserId = shareUserId, .rewardItemList = items};
  // The chest is empty by now, however the receipt ends.
  const Hold removeChest([] { GardenManager::ReloadTreasureBoxObservable().Subscribe(); });
  co_await PresentReceiveDialogFactory::Create(receipt);
  // Reached only once the receipt has ended normally. Until then the wishes and the mark stay
  // stored.
  for (const ItemMI& item : items) LocalPrefsUtil::Coax::RemoveCompletedItemMIList(shareUserId, item);
  LocalPrefsUtil::StackableDialog::PresentReceivedIdList.Remove(shareUserId);
  co_return {};
}

Observable<Unit> OnClickGardenRankingTreasureBox() {
  const int64_t shareUserId = CurrentShareUserId();
  const std::vector<ReceiveType> types{ReceiveType::GPRankingPresent, ReceiveType::BattleRankingPresent};
  const std::vector<ItemMI> items = co_await ReceiveAll(shareUserId, types);
  const RankingReceiveRankingRewardDialogRequest receipt{.rankingReceiveRewardType = RankingReceiveRewardType::GP,
                                                         .userItemList = ItemUtil::CreateUserItemInfo(items)};
  // Set up before the receipt, so that the chest is reloaded even if the receipt fails.
  const Hold removeChest([] { GardenManager::ReloadTreasureBoxObservable().Subscribe(); });
  co_await RankingReceiveRankingRewardDialogFactory::Create(receipt);
  LocalPrefsUtil::StackableDialog::RankingPresentReceivedIdList.Remove(shareUserId);
  co_return {};
}

}  // namespace velmora
