#include "garden/scene/field/garden_animal_manager.h"
#include "garden/scene/field/garden_animal_property.h"
#include "garden/scene/field/garden_mine_manager.h"
#include "garden/scene/garden_manager.h"
#include "rules/item.h"
#include "server/api/endpoints/animal.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

class CreatureTaps : public GardenTest {
 protected:
  void TapOn(const WorldObject& object) {
    LookAt({object.Position().x, object.Position().z}, 40);
    Tap(At(object.WorldCollider().value().center));
  }

  void AdmireTheFind() { Tap("new_item_get_panel/okButton"); }
};

TEST_F(CreatureTaps, AFailedPickShowsTheMaterialAgainAndAGoodOneIsKept) {
  CompleteTask(10030012);
  EnterGarden();
  const WorldObject mine = Object("mine");
  ASSERT_TRUE(mine);
  const int64_t materialId = mine.Get<GardenMineProperty>()->userMine().materialId;
  const auto held = [&] {
    return ItemUtil::GetPossessionNum(server.UserData(ApplicationContext::userId()), ItemType::Material, materialId);
  };
  const auto before = held();

  server.RefuseNext("mine/pick", "Out of order");
  TapOn(mine);
  EXPECT_FALSE(mine.IsActive());
  Tap("=To title");
  ASSERT_TRUE(mine.IsActive());

  TapOn(mine);
  AdmireTheFind();
  Shot("garden_mine_picked");
  EXPECT_FALSE(mine.IsActive());
  EXPECT_EQ(held(), before + 1);
}

TEST_F(CreatureTaps, FeedBringsAnAnimalThatStaysCaught) {
  Pair();
  CompleteTask(20020012);
  Run(APIConnection::AnimalFeed(ApplicationContext::UserData().userFeedList.at(0).id, 1).AsUnit());
  server.MoveClock(TimeSpan::FromSeconds(11 * 60));
  EnterGarden();
  Run(GardenManager::RefreshBackgroundObservable());
  Advance(1);
  ASSERT_EQ(GardenAnimalManager::propertyList().size(), 1u);
  const auto animal = GardenAnimalManager::propertyList().front();
  EXPECT_EQ(animal->GetTapPriority(), TapPriority::NewAnimal);
  TapOn(animal->object());
  AdmireTheFind();
  Shot("garden_animal_caught");
  EXPECT_TRUE(animal->IsCaptured());

  Rebuild();
  EXPECT_FALSE(animal->object());
  EXPECT_TRUE(GardenAnimalManager::propertyList().at(0)->IsCaptured());
}

}  // namespace
}  // namespace velmora
