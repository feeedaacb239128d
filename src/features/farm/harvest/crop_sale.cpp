#include "features/farm/harvest/crop_sale.h"

#include "base/lists.h"
#include "features/shop/sell_item_dialog.h"
#include "master/constants/shop.h"
#include "rules/crop_quests.h"
#include "rules/farm_growth.h"
#include "rules/garden_progress.h"
#include "rules/item.h"
#include "rules/item_shares.h"
#include "rules/shop.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::FarmUtil {
namespace {

using ApplicationContext::UserData;

const UserCropInfo& AsCrop(const UserItemPtr& item) { return dynamic_cast<const UserCropInfo&>(*item); }

const UserCropInfo* FindHeld(const UserCropInfo& crop) {
  return FindIf(UserData().userCropList,
                [&](const UserCropInfo& held) { return held.cropId == crop.cropId && held.quality == crop.quality; });
}

}  // namespace

bool CanSellCrops() { return TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstItemBox::OpenTaskId()); }

Observable<bool> SellCropsObservable(std::vector<UserItemPtr> crops, bool isAllSell) {
  int price = 0;
  for (const UserItemPtr& crop : crops) price += ShopUtil::GetUnitSalePrice(AsCrop(crop)) * (isAllSell ? crop->num : 1);
  // One crop without a price is not offered for sale; selling a whole harvest asks at whatever total it comes to.
  if (!isAllSell && price < 1) co_return false;
  const SellItemDialogResponse order = co_await SellItemDialogFactory::Create(
      {.userItemList = crops, .price = price, .isFocusMaxNum = !isAllSell, .isAllSell = isAllSell});
  if (order.num < 1) co_return false;

  // Each line names the held record of the crop's kind and quality. Selling all sells those records as they are held;
  // the crop of one plot goes with the owner of the crop that the harvest handed out.
  std::vector<ShopSellSetMI> goods;
  for (const UserItemPtr& crop : crops) {
    const UserCropInfo* held = FindHeld(AsCrop(crop));
    if (!held) continue;
    ShopSellSetMI line = ItemUtil::CreateShopSellSet(*held, isAllSell ? crop->num : order.num);
    if (!isAllSell) line.ownerUserId = crop->ownerUserId;
    goods.push_back(line);
  }
  const auto proceeds = (co_await APIConnection::SellItem(goods, order.isDoublePrice)).rewardItemList;
  // What a whole harvest's sale brings is put together by item; a single crop's shows as the server gives it.
  co_await CommonReceiveDialogFactory::Create(
      {.userItemList = ItemUtil::CreateUserItemInfo(isAllSell ? ItemUtil::PutTogetherItemMI(proceeds) : proceeds),
       .isDoublePrice = order.isDoublePrice});
  co_return true;
}

void SetUpReplantButton(const ButtonWithBadge& button, const std::vector<UserFarmInfo>& userFarmList) {
  const bool canReplant = CanReplant(UserData(), CreateSeedDataSetList(UserData(), userFarmList));
  button.SetInteractable(canReplant);
  button.badge().SetActive(canReplant && ExistsTargetQuest(UserData(), Map(userFarmList, &UserFarmInfo::seedId),
                                                           ApplicationContext::currentUserGardenId()));
}

Observable<Unit> BuyMissingSeedsObservable(std::vector<UserFarmInfo> userFarmList) {
  for (const SeedDataSet& seeds : CreateSeedDataSetList(UserData(), userFarmList)) {
    if (seeds.buyNum > 0) co_await APIConnection::BuyItem(seeds.shopId, seeds.buyNum);
  }
  co_return {};
}

}  // namespace velmora::FarmUtil
