// The developer tools of items: the new-goods notice, the item box, the VIP level-up and the item detail dialogs.
#include "base/random.h"
#include "features/shop/bonus/vip_up_dialog.h"
#include "features/shop/item_box_dialog.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/item_text.h"
#include "master/tables/material.h"
#include "master/tables/shop.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/context/locale/text.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/item_detail_dialog.h"

namespace velmora::DebugActionSets {
namespace {

bool OpensByTask(const ShopItemMB& row) {
  // The test for a condition comes first because the others read through it. A row whose time sale
  // lasts one second or more does not count. ShowArrivals relies on a true result to read
  // conditionToOpen without a check of its own.
  return row.conditionToOpen && row.conditionToOpen->type == ShopItemConditionToOpenType::TaskProgress &&
         row.conditionToOpen->timeSaleSeconds < 1;
}

void ShowArrivals() {
  const ShopItemMB* first = GetMasterOf<ShopItemMB>().Find(&OpensByTask);
  // The first matching row chooses the task, and 0 stands for no such row. In that case the loop
  // below adds nothing either, and the dialog opens with an empty list.
  const int64_t taskId = first ? first->conditionToOpen->value : 0;
  std::vector<ItemMI> items;
  for (const ShopItemMB& row : GetMasterOf<ShopItemMB>()) {
    // OpensByTask must stand before the comparison, which reads the condition. With matching rows
    // for tasks 5, 5 and 8, the items of both rows of task 5 are shown and those of task 8 are
    // left out.
    if (ShopUtil::IsSetItem(row) || !OpensByTask(row) || row.conditionToOpen->value != taskId) continue;
    for (const DistributionItemMI& item : row.itemList) items.push_back(item);
  }
  CommonReceiveDialogRequest request;
  request.type = CommonDialogInfo::DialogType::Information;
  request.title = Text("[ITEM_ARRIVAL]");
  request.content = Text("[ITEM_ARRIVAL_CONTENT]");
  request.userItemList = ItemUtil::CreateUserItemInfo(ItemUtil::PutTogetherItemMI(items));
  request.isHideNumText = true;
  CommonReceiveDialogFactory::Create(std::move(request)).Subscribe();
}

// The second, third and fourth rows, 10, 20 and 30 of each; the first row is never used.
template <class Holding, class Row>
std::vector<Holding> MadeUpStock(int64_t Holding::* itemIdField) {
  // The pointer to member tells which id field to fill, so one template serves all four kinds of
  // holding.
  std::vector<Holding> stock;
  for (int i = 1; i <= 3; ++i) {
    const Row* row = GetMasterOf<Row>().GetAt(i);
    // A short table yields a shorter stock: with three rows, the loop makes holdings of 10 and 20
    // and stops at index 3.
    if (!row) break;
    Holding held;
    held.id = i;
    held.num = 10 * i;
    held.*itemIdField = row->id;
    stock.push_back(held);
  }
  return stock;
}

void OpenItemBox() {
  ItemBoxDialogFactory::Create(
      {.userCropList = MadeUpStock<UserCropInfo, CropMB>(&UserCropInfo::cropId),
       .userSeedList = MadeUpStock<UserSeedInfo, SeedMB>(&UserSeedInfo::seedId),
       .userMaterialList = MadeUpStock<UserMaterialInfo, MaterialMB>(&UserMaterialInfo::materialId),
       .userFertilizerList = MadeUpStock<UserFertilizerInfo, FertilizerMB>(&UserFertilizerInfo::fertilizerId)})
      .Subscribe();
}

void OpenItemDetail() {
  const std::vector<ItemDescriptionMB>& rows = GetMasterOf<ItemDescriptionMB>().GetAll();
  // A random pick needs at least one row, so an empty table opens no dialog.
  if (rows.empty()) return;
  const ItemDescriptionMB row = Random::Pick(rows);
  ItemDetailDialogFactory::Create({.itemType = row.itemType, .itemId = row.itemId}).Subscribe();
}

EntryList Entries() {
  constexpr DebugCategory kCategory = DebugCategory::Dialog;
  return {
      MakeEntry(kCategory, "商品入荷 ダイアログ テスト", &ShowArrivals),
      MakeEntry(kCategory, "アイテムボックスダイアログ動作テスト", &OpenItemBox),
      MakeEntry(kCategory, "VIPUPダイアログを開く", [] { VipUpDialogFactory::Create({.vipLevel = 1}).Subscribe(); }),
      MakeEntry(kCategory, "アイテム詳細ダイアログを開く", &OpenItemDetail),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Item() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
