/*
 * Checks how a garden's areas, clouds, elements, lockable spots and avatars are built from the
 * master tables and the user data, and what later reloads add, keep or remove. A test usually
 * completes tasks or rewrites a table first, then enters the garden or runs one loader step, and
 * looks at what stands in the world. Tables and user data are read when a step runs, so changes to
 * them have to come before it. Handles taken before a reload are tested again after it, which
 * tells an object that was kept from one built anew.
 */
#include "avatar/garden_player.h"
#include "base/lists.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "master/tables/task.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pictures.h"
#include "platform/world/draw_list.h"
#include "platform/world/world.h"
#include "records/endpoints/obje.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "scene/field_object.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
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
  // These handles are taken before the reload on purpose. A fresh lookup by name afterwards would
  // also find an object that had been torn down and rebuilt.
  const WorldObject element = Object("element100101");
  const WorldObject itemBox = Object("GardenItemBoxProperty");
  const WorldObject clouds = Object("grayOutPanel1003");
  ASSERT_TRUE(element && itemBox && clouds);
  EXPECT_FALSE(Object("GardenShopProperty"));

  // This task opens area 1002. Its cloud has to go, its elements, such as 100201, have to come,
  // and the shop spot appears, each through its own reload step below.
  CompleteTask(10020002);
  Run(loader()->ReloadElementPropertyObservable());
  Run(loader()->ReloadCloudPropertyObservable());
  Run(loader()->ReloadLockableFieldObjectPropertyObservable());
  EXPECT_TRUE(element && itemBox && clouds);
  EXPECT_FALSE(Object("grayOutPanel1002"));
  EXPECT_TRUE(Object("GardenShopProperty"));
  std::set<int64_t> elementIds;
  for (const auto& placed : GardenAnimalManager::gardenElementPropertyList()) {
    // The insert reports false for an id already in the set, so an element placed a second time by
    // the reload fails here.
    EXPECT_TRUE(elementIds.insert(placed->userElement.elementId).second);
  }
  EXPECT_TRUE(elementIds.contains(100201));
}

// A spot of a kind that has no behaviour of its own still stands, as a lockable object of its row.
TEST_F(Builder, ALockableRowOfAnUnknownKindStandsWithoutBehaviour) {
  CompleteTask(10010004);
  EnterGarden();
  // The table can only be replaced as a whole here, so its rows are copied, extended and set
  // again.
  std::vector<LockableFieldObjectMB> rows(GetMasterOf<LockableFieldObjectMB>().begin(),
                                          GetMasterOf<LockableFieldObjectMB>().end());
  const auto itemBox = std::ranges::find(rows, "GardenItemBoxProperty", &LockableFieldObjectMB::targetName);
  ASSERT_NE(itemBox, rows.end());
  // The new row copies the item box's row, so it is open whenever the item box is; only its id and
  // target name differ. The copy is made before push_back, which may move the rows and leave the
  // iterator dangling.
  LockableFieldObjectMB well = *itemBox;
  well.id = 990001;
  well.targetName = "GardenWellProperty";
  rows.push_back(well);
  MasterRecord::SetMasterOf<LockableFieldObjectMB>(rows);
  const std::string address = ConfigData::Instance().lockableFieldObjectPath + "/" + well.targetName;
  // The spot's address is the configured path, a slash and the target name. A blank picture is
  // registered there so that the new name has something to load.
  Pictures::Register(address, Bitmap(64, 64));

  Run(loader()->CreateLockableFieldObjectObservable());
  const WorldObject spot = Object(well.targetName);
  // Unregistered before the assertion, because a failing ASSERT_TRUE returns from the test at once
  // and would leave the picture behind.
  Pictures::Unregister(address);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot.Get<LockableFieldObjectByValue>()->GetLockableFieldObjectId(), well.id);
}

// A lockable step that places nothing leaves the badges as they are; one that places a spot lights them all anew.
TEST_F(Builder, OnlyALockableStepThatPlacesASpotRefreshesTheSpotsBadges) {
  CompleteTask(10010004);
  EnterGarden();
  const WorldObject itemBox = Object("GardenItemBoxProperty");
  ASSERT_TRUE(itemBox);
  const auto spot = itemBox.Get<LockableFieldObjectByValue>();
  // The rule given to the spot reads this variable by reference, so the test can change the rule's
  // answer without subscribing again.
  bool isShown = false;
  spot->SubscribeShowFunc([&isShown] { return isShown; });
  spot->ActivateBadge();
  const auto badge = [&] { return itemBox.Find("badge").IsActive(); };
  ASSERT_FALSE(badge());

  // Changing the answer does not touch the badge by itself. The reload finds no newly opened spot
  // to place, so the rule is not asked and the badge stays dark.
  isShown = true;
  Run(loader()->ReloadLockableFieldObjectPropertyObservable());
  EXPECT_FALSE(badge());

  CompleteTask(10020002);
  Run(loader()->ReloadLockableFieldObjectPropertyObservable());
  ASSERT_TRUE(Object("GardenShopProperty"));
  // The badge checked is the item box's, not the new shop's: placing one spot makes the older ones
  // ask their rules again.
  EXPECT_TRUE(badge());
}

TEST_F(Builder, TheNextAreaIsSeenOneTaskAhead) {
  CompleteTask(10010004);
  const int64_t gardenId = ApplicationContext::userGardenId();
  // Task 10010005 leads to area 1002, so that area is listed while the task is still to be done.
  // Two tasks earlier, at 10010003, the list is empty.
  EXPECT_THAT(GardenManager::GetNextAreaList(gardenId, 10010005),
              testing::ElementsAre(GetMasterOf<AreaMB>().Get(1002)));
  EXPECT_THAT(GardenManager::GetNextAreaList(gardenId, 10010003), testing::IsEmpty());
  EXPECT_THAT(BackgroundLoader::GetNextElementIdList(gardenId), testing::Contains(100201));
}

// A task in progress opens the next area by its id, even once its own row has left the task table.
TEST_F(Builder, ATaskInProgressWithoutItsRowStillOpensTheNextArea) {
  const int64_t gardenId = ApplicationContext::userGardenId();
  constexpr int64_t kRetiredTaskId = 77;
  // The table keeps one row, 78, and none for 77. The link to area 1002 is that row 78 names 77 in
  // its list and has 1002 as its target, so the lookup must go by the id alone.
  MasterRecord::SetMasterOf<TaskMB>({{.id = 78, .targetAreaId = 1002, .idListToOpen = {kRetiredTaskId}}});
  ApplicationContext::UserData().userTaskList = {{.userGardenId = gardenId, .taskId = kRetiredTaskId}};
  EXPECT_THAT(GardenManager::GetNextAreaList(gardenId, kRetiredTaskId),
              testing::ElementsAre(GetMasterOf<AreaMB>().Get(1002)));
  EXPECT_THAT(BackgroundLoader::GetNextElementIdList(gardenId), testing::Contains(100201));
}

// The elements are the templates under the configured element path, one for each element id.
TEST_F(Builder, TheElementsAreTheTemplatesOfTheConfiguredPath) {
  EnterGarden();
  const std::string& path = ConfigData::Instance().gardenElementPath;
  // Without this check an empty garden would pass, as the loop below would have nothing to test.
  ASSERT_THAT(GardenAnimalManager::gardenElementPropertyList(), testing::Not(testing::IsEmpty()));
  for (const auto& element : GardenAnimalManager::gardenElementPropertyList()) {
    const std::string address = path + "/" + std::to_string(element->userElement.elementId);
    EXPECT_TRUE(Pictures::Locate(address, ".json")) << address;
  }
}

// The element step makes an area's elements together, area after area, however the user data orders them.
TEST_F(Builder, TheElementsComeAreaByAreaWhateverTheOrderOfTheUserData) {
  CompleteTask(10020002);
  EnterGarden();
  // Finds the area whose element list holds the id, or gives 0 when no area does.
  const auto areaOf = [](int64_t elementId) {
    const AreaMB* area =
        GetMasterOf<AreaMB>().Find([=](const AreaMB& row) { return Contains(row.elementIdList, elementId); });
    return area ? area->id : 0;
  };
  // The loop walks a copy of the list, so destroying elements cannot upset the iteration.
  for (const auto& element : std::vector(GardenAnimalManager::gardenElementPropertyList())) {
    GardenAnimalManager::DestroyGardenElement(element);
  }
  // One element of each area in turn.
  std::map<int64_t, std::vector<UserElementInfo>> byArea;
  for (const UserElementInfo& element : ApplicationContext::UserData().userElementList) {
    byArea[areaOf(element.elementId)].push_back(element);
  }
  // With a single area the order could not be mixed, and the test would prove nothing.
  ASSERT_GE(byArea.size(), 2u);
  std::vector<UserElementInfo> interleaved;
  // Each turn takes the next element of every area that still has one: areas holding a1, a2, a3
  // and b1 give a1, b1, a2, a3. Every element sits in exactly one group, so the total is reached
  // and the loop ends.
  for (size_t turn = 0; interleaved.size() < ApplicationContext::UserData().userElementList.size(); ++turn) {
    for (const auto& [area, elements] : byArea) {
      if (turn < elements.size()) interleaved.push_back(elements[turn]);
    }
  }
  ApplicationContext::UserData().userElementList = interleaved;

  Run(loader()->CreateGardenElementsObservable());
  std::vector<int64_t> areas;
  for (const auto& placed : GardenAnimalManager::gardenElementPropertyList()) {
    const int64_t area = areaOf(placed->userElement.elementId);
    // An area is noted only when it differs from the one before. Elements of areas 1, 1, 2 leave
    // the list 1, 2, while 1, 2, 1 leaves three entries.
    if (areas.empty() || areas.back() != area) areas.push_back(area);
  }
  // A set drops repeats, so the sizes agree only if no area was returned to after another one had
  // begun.
  EXPECT_EQ(std::set(areas.begin(), areas.end()).size(), areas.size()) << testing::PrintToString(areas);
  EXPECT_GE(areas.size(), 2u);
}

TEST_F(Builder, TheGateIsShutDuringABuildAndWhileHeld) {
  EnterGarden();
  // The subscription is kept in a variable for the whole test, and the gate is looked at before
  // any time passes, while the build is still running.
  const Subscription build = loader()->SetBackgroundObservable().Subscribe();
  EXPECT_FALSE(loader()->CanReload());
  Advance(0.5);
  EXPECT_TRUE(loader()->CanReload());
  Hold preview = loader()->HoldReloads();
  EXPECT_FALSE(loader()->CanReload());
  preview.Release();
  EXPECT_TRUE(loader()->CanReload());

  // A hold left behind by a flow lasts until another flow gives its own back, as the end of any flow opens the gate.
  for (int left = 1; left <= 2; ++left) loader()->LeaveReloadsHeld(loader()->HoldReloads());
  Hold other = loader()->HoldReloads();
  // Time alone does not open the gate, unlike the end of the build above.
  Advance(1);
  EXPECT_FALSE(loader()->CanReload());
  // Three holds were taken and only this one is given back, yet the gate opens: holds left behind
  // do not have to be released one by one.
  other.Release();
  EXPECT_TRUE(loader()->CanReload());
}

TEST_F(Builder, ThePartnersSlotShowsWhatThePartnerPlaced) {
  constexpr int64_t kObjeId = 300003;
  ApiUser child = Pair();
  CompleteTask(40010004);
  EnterGarden();
  const AreaMB& island = GetMasterOf<AreaMB>().Require(4001);
  // Looks the slot up afresh on each call, so the same helper serves before and after the reload.
  const auto onSlot = [&](int number) {
    return FindPlaced<GardenObjeProperty>(loader()->GetGardenObjeBase(island, number));
  };
  const auto untouched = onSlot(1);
  EXPECT_TRUE(onSlot(2)->IsEmpty());

  server.Grant(child.id(), {{.itemType = ItemType::Obje, .itemId = kObjeId, .num = 1}});
  // Fetched after the grant, since the request below needs the id of the partner's own row for the
  // granted object, not the object's id.
  const UserDataInfo childs = child.Data();
  ObjePlaceApiRequest place;
  place.userAreaId = untouched->GetPlacedUserAreaId();
  place.userObjeId = FindBy(childs.userObjeList, &UserObjeInfo::objeId, kObjeId)->id;
  place.slotNumber = 1;
  // Slot 1 is not the partner's to fill, so the server must refuse it; the same request with slot
  // 2 goes through.
  EXPECT_NE(child.RefusalOf(place), "");
  place.slotNumber = 2;
  child.Call(place);

  Run(GardenManager::ReloadObjeObservable());
  EXPECT_EQ(onSlot(2)->userObje.objeId, kObjeId);
  // Compared with the handle from before the reload: the player's own slot keeps its object while
  // the partner's slot is filled.
  EXPECT_EQ(onSlot(1), untouched);
}

TEST_F(Builder, AFailedRefreshIsToldOnce) {
  EnterGarden();
  // An empty garden table is what makes the refresh fail.
  MasterRecord::SetMasterOf<GardenMB>({});
  GardenManager::RefreshBackgroundObservable().Subscribe();
  WaitFor("[GARDEN_LOAD_FAILED]");
  EXPECT_EQ(Look("[GARDEN_LOAD_FAILED]").size(), 1u);
  // A failed refresh must still open the gate, or no later reload could run.
  EXPECT_TRUE(GardenManager::CanReload());
}

TEST_F(Builder, LeavingTakesTheAvatarAndLeavesTheFacadeHarmless) {
  EnterGarden();
  Run(controller->Deactivate());
  EXPECT_FALSE(avatar() || GardenManager::GetPlayer() || GardenManager::CanReload());
  // With the garden gone the call still emits once, so a flow that waits for it goes on.
  EXPECT_EQ(Record(GardenManager::RefreshBackgroundObservable())->size(), 1u);
}

TEST_F(Builder, AFullyGrownPairOfGardens) {
  Pair();
  for (const int64_t taskId : {10080018, 30010004, 20040018, 40010004}) CompleteTask(taskId);
  EnterGarden();
  const WorldObject house = Object("house");
  ASSERT_TRUE(house);
  for (const AreaMB& area : GetMasterOf<AreaMB>()) {
    // With these tasks done no area may have a cloud left. The island flag serves as the slot
    // number: false is slot 0 and true is slot 1.
    EXPECT_FALSE(FindPlaced<GardenGrayOutPanelProperty>(loader()->GetGardenCloudBase(area))) << area.id;
    EXPECT_TRUE(FindPlaced<GardenObjeProperty>(loader()->GetGardenObjeBase(area, area.isIsland))) << area.id;
  }
  Rebuild();
  // The handle from before the rebuild is tested, so the house must have been kept.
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

// The place in the drawing, from the back, of what stands at that point of the world.
std::optional<size_t> DrawnPlaceOf(Vec3 position) {
  // Items come from the back, so a smaller index means drawn earlier and covered by what follows.
  // The match is by position, within a thousandth of a unit, and the result is empty when nothing
  // is drawn at that point.
  const std::vector<DrawItem> items = BuildDrawList(World::MainCamera());
  for (size_t place = 0; place < items.size(); ++place) {
    if (Distance(items[place].position, position) < 1e-3f) return place;
  }
  return std::nullopt;
}

// The own avatar comes in on the one start spot, in a garden shared with a partner too.
TEST_F(Builder, TheOwnAvatarComesInOnTheStartSpotOfASharedGarden) {
  Pair();
  EnterGarden();
  EXPECT_EQ(avatar()->object().Position(), GardenPlayer::kDefaultPosition) << "shared garden";
}

// An avatar behind the house is drawn before it and one in front of it after it, wherever the avatar stood when the
// house came.
TEST_F(Builder, AnAvatarIsDrawnBehindOrInFrontOfTheHouseByWhereItStands) {
  Pair();
  EnterGarden();
  // The house is opened only after the player has entered, so the own avatar is already standing
  // when the rebuild brings the house. The partner is added later, which covers both orders.
  CompleteTask(ConstHouse::OpenTaskId());
  Rebuild();
  const WorldObject house = Object("house");
  ASSERT_TRUE(house);
  // Stepping 2.6 along x keeps the avatars beside the house, so that only the step along z decides
  // the order.
  const Vec3 beside = house.Position() + Vec3{2.6f, 0, 0};
  GardenManager::AddPairPlayer(beside.x, beside.y, beside.z + 1, true);
  Advance(1);
  const auto pair = GardenManager::GetPair();
  ASSERT_TRUE(pair);
  for (GardenPlayer* standing : {avatar().get(), pair.get()}) {
    // One unit up the z axis is behind the house and must give the smaller index; one unit down is
    // in front and must give the larger.
    for (const float away : {1.0f, -1.0f}) {
      standing->Warp(beside + Vec3{0, 0, away});
      Advance(0.2);
      const auto own = DrawnPlaceOf(standing->object().Position());
      const auto built = DrawnPlaceOf(house.Position());
      ASSERT_TRUE(own && built);
      if (away > 0) EXPECT_LT(*own, *built) << standing->isPair() << " behind the house is drawn over it";
      if (away < 0) EXPECT_GT(*own, *built) << standing->isPair() << " in front of the house is drawn under it";
    }
  }
}

}  // namespace
}  // namespace velmora
