#include "base/lists.h"
#include "context/application_context.h"
#include "garden/scene/field/garden_animal_manager.h"
#include "garden/scene/field/garden_element_property.h"
#include "garden/scene/garden_manager.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "server/records/endpoints/obje.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

using Builder = GardenTest;

TEST_F(Builder, ANewGardenIsOneAreaAmongClouds) {
  EnterGarden();
  EXPECT_FALSE(Object("grayOutPanel1001"));
  EXPECT_TRUE(Object("grayOutPanel1002"));
  EXPECT_TRUE(Object("grayOutPanel2001"));
  EXPECT_TRUE(Object("element100101"));
  EXPECT_FALSE(Object("house"));
  EXPECT_TRUE(avatar());
  Shot("garden_new");
  LookAt({6, 0}, 85);
  Shot("garden_new_wide");
}

TEST_F(Builder, AReloadAddsWhatTasksOpenedAndKeepsTheRest) {
  CompleteTask(10010004);
  EnterGarden();
  const WorldObject element = Object("element100101");
  const WorldObject itemBox = Object("GardenItemBoxProperty");
  const WorldObject clouds = Object("grayOutPanel1003");
  ASSERT_TRUE(element && itemBox && clouds);
  EXPECT_FALSE(Object("GardenShopProperty"));

  CompleteTask(10020002);
  Run(loader()->ReloadElementPropertyObservable());
  Run(loader()->ReloadCloudPropertyObservable());
  Run(loader()->ReloadLockableFieldObjectPropertyObservable());
  EXPECT_TRUE(element && itemBox && clouds);
  EXPECT_FALSE(Object("grayOutPanel1002"));
  EXPECT_TRUE(Object("GardenShopProperty"));
  std::set<int64_t> elementIds;
  for (const auto& placed : GardenAnimalManager::gardenElementPropertyList()) {
    EXPECT_TRUE(elementIds.insert(placed->userElement.elementId).second);
  }
  EXPECT_TRUE(elementIds.contains(100201));
}

TEST_F(Builder, TheNextAreaIsSeenOneTaskAhead) {
  CompleteTask(10010004);
  const int64_t gardenId = ApplicationContext::userGardenId();
  EXPECT_THAT(GardenManager::GetNextAreaList(gardenId, 10010005),
              testing::ElementsAre(GetMasterOf<AreaMB>().Get(1002)));
  EXPECT_THAT(GardenManager::GetNextAreaList(gardenId, 10010003), testing::IsEmpty());
  EXPECT_THAT(BackgroundLoader::GetNextElementIdList(gardenId), testing::Contains(100201));
}

TEST_F(Builder, TheGateIsShutDuringABuildAndWhileHeld) {
  EnterGarden();
  const Subscription build = loader()->SetBackgroundObservable().Subscribe();
  EXPECT_FALSE(loader()->CanReload());
  Advance(0.5);
  EXPECT_TRUE(loader()->CanReload());
  Hold preview = loader()->HoldReloads();
  EXPECT_FALSE(loader()->CanReload());
  preview.Release();
  EXPECT_TRUE(loader()->CanReload());
}

TEST_F(Builder, ThePartnersSlotShowsWhatThePartnerPlaced) {
  constexpr int64_t kObjeId = 300003;
  ApiUser child = Pair();
  CompleteTask(40010004);
  EnterGarden();
  const AreaMB& island = GetMasterOf<AreaMB>().Require(4001);
  const auto onSlot = [&](int number) {
    return FindPlaced<GardenObjeProperty>(loader()->GetGardenObjeBase(island, number));
  };
  const auto untouched = onSlot(1);
  EXPECT_TRUE(onSlot(2)->IsEmpty());

  server.Grant(child.id(), {{.itemType = ItemType::Obje, .itemId = kObjeId, .num = 1}});
  const UserDataInfo childs = child.Data();
  ObjePlaceApiRequest place;
  place.userAreaId = untouched->GetPlacedUserAreaId();
  place.userObjeId = FindBy(childs.userObjeList, &UserObjeInfo::objeId, kObjeId)->id;
  place.slotNumber = 1;
  EXPECT_NE(child.RefusalOf(place), "");
  place.slotNumber = 2;
  child.Call(place);

  Run(GardenManager::ReloadObjeObservable());
  EXPECT_EQ(onSlot(2)->userObje.objeId, kObjeId);
  EXPECT_EQ(onSlot(1), untouched);
}

TEST_F(Builder, AFailedRefreshIsToldOnce) {
  EnterGarden();
  MasterRecord::SetMasterOf<GardenMB>({});
  GardenManager::RefreshBackgroundObservable().Subscribe();
  WaitFor("[GARDEN_LOAD_FAILED]");
  EXPECT_EQ(Look("[GARDEN_LOAD_FAILED]").size(), 1u);
  EXPECT_TRUE(GardenManager::CanReload());
}

TEST_F(Builder, LeavingTakesTheAvatarAndLeavesTheFacadeHarmless) {
  EnterGarden();
  Run(controller->Deactivate());
  EXPECT_FALSE(avatar() || GardenManager::GetPlayer() || GardenManager::CanReload());
  EXPECT_EQ(Record(GardenManager::RefreshBackgroundObservable())->size(), 1u);
}

TEST_F(Builder, AFullyGrownPairOfGardens) {
  Pair();
  for (const int64_t taskId : {10080018, 30010004, 20040018, 40010004}) CompleteTask(taskId);
  EnterGarden();
  const WorldObject house = Object("house");
  ASSERT_TRUE(house);
  for (const AreaMB& area : GetMasterOf<AreaMB>()) {
    EXPECT_FALSE(FindPlaced<GardenGrayOutPanelProperty>(loader()->GetGardenCloudBase(area))) << area.id;
    EXPECT_TRUE(FindPlaced<GardenObjeProperty>(loader()->GetGardenObjeBase(area, area.isIsland))) << area.id;
  }
  Rebuild();
  EXPECT_TRUE(house);

  Shot("garden_grown");
  for (const auto& [name, place] : std::map<std::string, Vec2>{{"shared", {17, 0}},
                                                               {"north", {0, 24}},
                                                               {"west", {-17, 26}},
                                                               {"coast", {-14, -12}},
                                                               {"isles", {9, -34}},
                                                               {"hill", {19, 30}}}) {
    LookAt(place, 85);
    Shot("garden_grown_" + name);
  }
  LookAt({0, 0}, 24);
  Shot("garden_grown_close");
}

}  // namespace
}  // namespace velmora
