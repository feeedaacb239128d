// The love house against a real server: building material raises it and opens the next obje group.
#include <gmock/gmock.h>

#include "rules/item.h"
#include "server/api/endpoints/house.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "shell/screen/love_house_window.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

// The fixture pairs the player and has the server grant 200 building material before a test
// begins. The user info is fetched after the grant, so the app's own data is read once the
// material is there.
class LoveHouseWindow : public GardenTest {
 protected:
  LoveHouseWindow() {
    Pair();
    server.Grant(
        ApplicationContext::userId(),
        {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::BuildingMaterial), .num = 200}});
    Run(APIConnection::GetUserInfo().AsUnit());
  }

  // One statusText is counted per row found, and std::ssize makes the count signed, so it compares
  // cleanly with int.
  int OpenRows() { return std::ssize(Look("obje_group_scroll_item/statusText")); }
};

TEST_F(LoveHouseWindow, TwoPutsRaiseTheHouseAndOpenASecondGroup) {
  EnterGarden();
  LoveHouseUIRequest request;
  const UserHouseInfo* house = nullptr;
  for (const UserHouseInfo& each : ApplicationContext::UserData().userHouseList) {
    if (each.userGardenId == ApplicationContext::currentUserGardenId()) house = &each;
  }
  ASSERT_TRUE(house);
  // The house is copied out of the app's user data before the next call runs, so the request does
  // not depend on that list staying as it is.
  request.userHouse = *house;
  // The callback writes into the local request by reference, so the call has to finish before the
  // request is moved into the window.
  Run(APIConnection::HouseGetObjeGroupList().Select([&request](const HouseGetObjeGroupListApiResponse& answer) {
    request.userObjeGroupList = answer.userObjeGroupList;
    return Unit{};
  }));
  LoveHouseUIFactory::Create(std::move(request)).Subscribe();
  WaitFor("love_house_window/putBuildingMaterialButton");
  Advance(1);
  EXPECT_EQ(OpenRows(), 1);
  Shot("love_house");
  Tap("love_house_window/putBuildingMaterialButton");
  Advance(2);
  Tap("love_house_window/putBuildingMaterialButton");
  Advance(5);
  EXPECT_TRUE(Sees("~Lv.2"));
  EXPECT_EQ(OpenRows(), 2);
  EXPECT_TRUE(Sees("love_house_window/putBuildingMaterialButtonGrayOut"));
}

}  // namespace
}  // namespace velmora
