// Selling from the item box to a real server.
#include <gmock/gmock.h>

#include "base/json.h"
#include "features/shop/item_box_dialog.h"
#include "records/endpoints/shop.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using ItemBoxSale = GardenTest;

// The grid shows the crops by id, highest first; selling all sends one line for each in the order of the user data,
// with its whole count.
TEST_F(ItemBoxSale, SellingAllSendsTheHeldCropsInTheOrderOfTheUserData) {
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Crop, .itemId = 101, .num = 2},
                                              {.itemType = ItemType::Crop, .itemId = 103, .num = 3}});
  EnterGarden();
  const auto& data = ApplicationContext::UserData();
  std::vector<std::pair<int64_t, int32_t>> held;
  std::vector<int64_t> cropIds;
  for (const UserCropInfo& crop : data.userCropList) {
    if (crop.num < 1) continue;
    held.emplace_back(crop.id, crop.num);
    cropIds.push_back(crop.cropId);
  }
  ASSERT_EQ(cropIds, (std::vector<int64_t>{101, 103})) << "the grid shows them the other way round";

  ItemBoxDialogFactory::Create({.userCropList = {data.userCropList.begin(), data.userCropList.end()}}).Subscribe();
  Advance(0.5);
  Tap("allSellButton");
  WaitFor("sell_item_dialog");
  server.ClearRequests();
  Tap("sell_item_dialog/doublePriceSellButton");
  WaitFor("common_receive_dialog");

  const std::vector<LoggedRequest> sales = server.Requests("shop/sell");
  ASSERT_EQ(sales.size(), 1u);
  std::vector<std::pair<int64_t, int32_t>> sent;
  for (const ShopSellSetMI& line : FromJson<ShopSellApiRequest>(sales.front().body).shopSellSetList)
    sent.emplace_back(line.userItemId, line.num);
  EXPECT_EQ(sent, held);
}

}  // namespace
}  // namespace velmora
