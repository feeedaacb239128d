// The developer tools of gacha: the window with made-up boxes, and the trade of gacha points.
#include <algorithm>

#include "base/random.h"
#include "features/gacha/gacha_point_trade_dialog.h"
#include "features/gacha/gacha_window.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"

namespace velmora::DebugActionSets {
namespace {

// Builds a complete window request on the client, with no gacha data from the server. RandomItems
// draws avatar parts and objes from the master tables, FirstOf cuts the pickups of each box from
// those draws, and Price borrows item ids from the same lists. Boxes and details are two separate
// lists tied together only by detail id. Because the draws are shuffled, each opening can show
// other items.
constexpr size_t kPickedRows = 10;

template <class Row>
std::vector<ItemMI> RandomItems(ItemType type) {
  // The rows are copied into a local vector, so the shuffle leaves the order of the loaded table
  // alone.
  std::vector<Row> rows = GetMasterOf<Row>().GetAll();
  Random::Shuffle(rows);
  std::vector<ItemMI> items;
  // A table of 25 rows gives 10 items, one of 4 rows gives 4, and an empty one gives an empty
  // list.
  for (size_t i = 0; i < std::min(kPickedRows, rows.size()); ++i) {
    items.push_back({.itemType = type, .itemId = rows[i].id, .num = 1});
  }
  return items;
}

std::vector<ItemMI> FirstOf(const std::vector<ItemMI>& items, size_t count) {
  // The count is capped at the list's size, as an end iterator past the list would be undefined
  // behaviour: asking for 8 of 5 items gives 5.
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(count, items.size()))};
}

// The price names an item of a list; a list too short for it names none.
ItemMI Price(const std::vector<ItemMI>& items, size_t index, int32_t num) {
  return {.itemType = ItemType::Currency, .itemId = index < items.size() ? items[index].itemId : 0, .num = num};
}

void OpenGachaWindow() {
  const std::vector<ItemMI> avatars = RandomItems<AvatarEquipmentMB>(ItemType::AvatarEquipment);
  const std::vector<ItemMI> objes = RandomItems<ObjeMB>(ItemType::Obje);
  GachaUIRequest request;
  const auto box = [](int64_t id, GachaBoxType type, std::vector<int64_t> details, std::vector<ItemMI> pickups) {
    GachaBoxInfo info;
    info.id = id;
    info.type = type;
    info.gachaBoxDetailIdList = std::move(details);
    info.pickupItemList = std::move(pickups);
    return info;
  };
  // The numbers in braces are ids from the detail list below, and several boxes may name the same
  // one. An id added here needs its detail there too.
  request.gachaBoxList = {
      box(1, GachaBoxType::Avatar, {1, 2, 3}, FirstOf(avatars, 8)),
      box(2, GachaBoxType::Avatar, {1}, FirstOf(avatars, 4)),
      box(3, GachaBoxType::Avatar, {1, 2}, FirstOf(avatars, 2)),
      box(4, GachaBoxType::Avatar, {1, 2, 3}, FirstOf(avatars, 4)),
      box(5, GachaBoxType::Obje, {4, 5}, FirstOf(objes, 4)),
      box(6, GachaBoxType::Obje, {4, 5, 6}, FirstOf(objes, 2)),
  };
  const auto detail = [](int64_t id, int32_t count, int32_t order, int32_t dailyLimit, ItemMI price) {
    GachaBoxDetailInfo info;
    info.id = id;
    info.count = count;
    info.displayOrder = order;
    info.dailyLimitCount = dailyLimit;
    info.requiredItem = price;
    return info;
  };
  // Arguments are id, count, display order, daily limit and price. Detail 3, for example, has a
  // count of 10 at 1500, ten times the 150 that detail 2 asks for a count of 1.
  request.gachaBoxDetailList = {
      detail(1, 1, 1, 1, Price(avatars, 1, 50)),    detail(2, 1, 2, 0, Price(avatars, 0, 150)),
      detail(3, 10, 3, 0, Price(avatars, 0, 1500)), detail(4, 1, 1, 1, Price(avatars, 1, 50)),
      detail(5, 1, 2, 0, Price(objes, 0, 150)),     detail(6, 10, 3, 0, Price(objes, 1, 1500)),
  };
  // User data without a currency record gives a default one, so the window opens all the same.
  request.userCurrency = ApplicationContext::UserData().userCurrency.value_or(UserCurrencyInfo{});
  request.animationType = WindowAnimationType::FooterWindowRight;
  GachaUIFactory::Create(std::move(request)).Subscribe();
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Gacha, "ガチャUIテスト", &OpenGachaWindow),
      MakeEntry(Gacha, "ガチャポイントの交換", [] { GachaPointTradeDialogFactory::Create({}).Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Gacha() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
