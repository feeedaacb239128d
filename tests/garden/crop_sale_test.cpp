// Selling the crop of one plot's harvest from its result, to a real server.
#include <gmock/gmock.h>

#include "base/json.h"
#include "features/farm/harvest/crop_dialog.h"
#include "master/constants/shop.h"
#include "records/endpoints/shop.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using CropSale = GardenTest;

// The line names the held record of the crop and quality, and the owner of the crop that the harvest handed out.
TEST_F(CropSale, TheLineNamesTheHeldRecordAndTheHarvestedCropsOwner) {
  const ItemMI harvested{.itemType = ItemType::Crop, .itemId = 103, .num = 3};
  server.Grant(ApplicationContext::userId(), {harvested});
  EnterGarden();
  CompleteTask(ConstItemBox::OpenTaskId());
  const UserCropInfo& held = ApplicationContext::UserData().userCropList.front();
  ASSERT_NE(held.ownerUserId, harvested.ownerUserId) << "the server keeps the player as the owner of what it grants";

  CropDialogFactory::Create(
      {.userFarm = ApplicationContext::UserData().userFarmList.front(), .rewardItemList = {harvested}})
      .Subscribe();
  Advance(1);
  Tap("crop_dialog/sellButton");
  WaitFor("sell_item_dialog");
  server.ClearRequests();
  Tap("sell_item_dialog/doublePriceSellButton");
  WaitFor("common_receive_dialog");

  const std::vector<LoggedRequest> sales = server.Requests("shop/sell");
  ASSERT_EQ(sales.size(), 1u);
  const std::vector<ShopSellSetMI> lines = FromJson<ShopSellApiRequest>(sales.front().body).shopSellSetList;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].userItemId, held.id);
  EXPECT_EQ(lines[0].num, 3);
  EXPECT_EQ(lines[0].ownerUserId, harvested.ownerUserId);
}

}  // namespace
}  // namespace velmora
