/*
 * Tests how building material raises a pair's house and how its level opens groups of objes. The
 * fixture pairs two players and gives mio 250 of the material, which the test spends in steps of
 * 100 until too little is left.
 */
#include "records/endpoints/house.h"

#include <gmock/gmock.h>

#include "rules/item.h"
#include "tests/support/dev_server.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::StartsWith;

class LoveHouse : public testing::Test {
 protected:
  LoveHouse() {
    UseShippedMaster();
    mio.currentGardenId = server.Pair(mio.id(), ren.id());
    server.Grant(
        mio.id(),
        {{.itemType = ItemType::Property, .itemId = static_cast<int64_t>(PropertyType::BuildingMaterial), .num = 250}});
  }

  DevServer server;
  ApiUser mio = server.NewUser();
  ApiUser ren = server.NewUser("Ren", GenderType::Male);
};

TEST_F(LoveHouse, MaterialRaisesTheHouseAndEachLevelOpensAGroup) {
  EXPECT_EQ(mio.Call(HouseGetObjeGroupListApiRequest{}).userObjeGroupList.size(), 1u);
  EXPECT_EQ(mio.Call(HousePutBuildingMaterialApiRequest{.num = 100}).userHouse.level, 1);
  // Each unit counts as one exp: 100 leaves the house at level 1, and 200 reaches level 2. Of the
  // 250, 50 remain, too few for a third step.
  const UserHouseInfo house = mio.Call(HousePutBuildingMaterialApiRequest{.num = 100}).userHouse;
  EXPECT_EQ(house.level, 2);
  EXPECT_EQ(house.exp, 200);
  EXPECT_EQ(mio.Call(HouseGetObjeGroupListApiRequest{}).userObjeGroupList.size(), 2u);
  EXPECT_EQ(ItemUtil::GetPossessionNum(mio.Data(), PropertyType::BuildingMaterial), 50);
  EXPECT_THAT(mio.RefusalOf(HousePutBuildingMaterialApiRequest{.num = 100}), StartsWith("No enough building material"));
}

}  // namespace
}  // namespace velmora
