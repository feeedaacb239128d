// The fertilizer dialog's list: when its rows come in and where it stands after it is built again.
#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/farm/fertilizer/fertilizer_dialog.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "records/endpoints/farm.h"
#include "rules/fertilizer.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoSeed = 10130001;

class FertilizerDialog : public GardenTest {
 protected:
  FertilizerDialog() {
    server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 1}});
    EnterGarden();
    const auto& user = ApplicationContext::UserData();
    const UserFarmInfo* free = FindIf(user.userFarmList, [](const UserFarmInfo& farm) {
      return farm.userGardenId == ApplicationContext::userGardenId() &&
             farm.currentState == UserFarmCurrentStateType::None;
    });
    const UserSeedInfo* seed = FindBy(user.userSeedList, &UserSeedInfo::seedId, kTomatoSeed);
    if (!free || !seed) throw std::runtime_error("no free plot or no seed");
    const int64_t plotId = free->id;
    Run(FarmUtil::PlantSeedObservable({seed->id}, {*free}, false));
    plot = *FindBy(user.userFarmList, &UserFarmInfo::id, plotId);
  }

  UserFarmInfo plot;
};

// The rows slide in when the dialog opens and on a change of tab; a change of the all-plots toggle lays them out again
// where they stand, with no entry. Each time the list is built again it stands at its start.
TEST_F(FertilizerDialog, RowsComeInOnOpeningAndOnATabButNotWhenTheScopeChanges) {
  FertilizerDialogFactory::Create({.userFarm = plot}).Subscribe();
  Advance(2.0 / 60);
  const Sighting entering = Look("fertilizer_dialog/itemName").at(0);
  Advance(2);
  const Sighting atRest = Look("fertilizer_dialog/itemName").at(0);
  // Out of sight once the list has scrolled far enough.
  const auto firstRow = [&] {
    const std::vector<Sighting> rows = Look("fertilizer_dialog/=" + atRest.text);
    return rows.empty() ? Rect{.x = -1, .y = -1} : rows.front().rect;
  };
  EXPECT_NE(entering.rect.x, atRest.rect.x) << "the rows did not slide in";

  Wheel("singleList", -6);
  Advance(1);
  ASSERT_NE(firstRow().y, atRest.rect.y) << "the list did not scroll";
  Do("tap", {{"target", "useAllToggle"}, {"settle", 0}});
  for (int frame = 0; frame < 30; ++frame) {
    Advance(1.0 / 60);
    ASSERT_EQ(firstRow().x, atRest.rect.x) << "frame " << frame;
  }
  Advance(1);
  EXPECT_EQ(firstRow().y, atRest.rect.y) << "the list kept its scroll";
  Shot("fertilizer_dialog_all_plots");

  Tap("[FERTILIZER_TAB_MY_SET]");
  Do("tap", {{"target", "[FERTILIZER_TAB_SINGLE]"}, {"settle", 0}});
  Advance(4.0 / 60);
  EXPECT_NE(firstRow().x, atRest.rect.x) << "the rows did not slide in on the tab";
}

// A row's count stands on its icon, as many as are held, and not beside its name.
TEST_F(FertilizerDialog, ARowsCountStandsOnItsIcon) {
  FertilizerDialogFactory::Create({.userFarm = plot}).Subscribe();
  Advance(2);
  Shot("fertilizer_dialog_counts");
  const std::vector<Sighting> names = Look("fertilizer_dialog/itemName");
  const std::vector<Sighting> counts = Look("fertilizer_dialog/iconNumText");
  ASSERT_FALSE(names.empty());
  EXPECT_FALSE(Sees("fertilizer_dialog/itemNum"));
  ASSERT_FALSE(counts.empty());
  // The two shipped fertilizers that a new player holds three of.
  const std::vector<Sighting> threes = Look("fertilizer_dialog/=x3");
  ASSERT_EQ(threes.size(), 2u);
  for (const Sighting& three : threes) {
    EXPECT_TRUE(std::ranges::any_of(counts, [&](const Sighting& count) {
      return count.rect.Contains(three.rect.Center());
    })) << "a count beside a name";
  }
}

// The goods that sell a fertilizer are those open when the dialog opens: goods whose task is completed while it stays
// open bring no row in, however often it is built again, until it is opened anew.
TEST_F(FertilizerDialog, GoodsOpenedWhileItIsOpenWaitForTheNextOpening) {
  constexpr int64_t kJumboMix = 3;
  constexpr int64_t kGateTask = 987654;
  auto& user = ApplicationContext::UserData();
  std::erase_if(user.userFertilizerList, [](const UserFertilizerInfo& held) { return held.fertilizerId == kJumboMix; });
  DistributionItemMI jumbo;
  jumbo.itemType = ItemType::Fertilizer;
  jumbo.itemId = kJumboMix;
  jumbo.num = 1;
  MasterRecord::SetMasterOf<ShopItemMB>(
      {{.id = 1,
        .category = ShopItemCategoryType::CommonItem,
        .currencyType = ShopItemCurrencyType::Coin,
        .price = 10,
        .conditionToOpen =
            ShopItemConditionToOpenMI{.type = ShopItemConditionToOpenType::TaskProgress, .value = kGateTask},
        .itemList = {jumbo}}});

  FertilizerDialogFactory::Create({.userFarm = plot}).Subscribe();
  Advance(1);
  ASSERT_TRUE(Sees("fertilizer_dialog/itemName"));
  EXPECT_FALSE(Sees("fertilizer_dialog/=Jumbo Mix")) << "goods whose task is open";

  user.userTaskList.push_back({.taskId = kGateTask, .completeTime = QenEnv::Now()});
  Tap("useAllToggle");
  Advance(1);
  EXPECT_FALSE(Sees("fertilizer_dialog/=Jumbo Mix")) << "a rebuild took goods opened after the opening";

  Tap("fertilizer_dialog/closeButton");
  Advance(1);
  FertilizerDialogFactory::Create({.userFarm = plot}).Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("fertilizer_dialog/=Jumbo Mix")) << "the next opening";
}

constexpr int64_t kSlowSeed = 10130007;  // Four hours to grow.
constexpr int64_t kQuickGrow = 2;        // May be used on a plot again; sold for coins.

// Two plots of the player's garden growing for hours, coins to spare and the shop open.
class FertilizerPurchase : public GardenTest {
 protected:
  FertilizerPurchase() {
    server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Seed, .itemId = kSlowSeed, .num = 6},
                                                {.itemType = ItemType::Property, .itemId = 1, .num = 1000}});
    EnterGarden();
    const auto& user = ApplicationContext::UserData();
    const std::vector<UserFarmInfo> free = Filter(user.userFarmList, [](const UserFarmInfo& farm) {
      return farm.userGardenId == ApplicationContext::userGardenId() &&
             farm.currentState == UserFarmCurrentStateType::None;
    });
    const UserSeedInfo* seed = FindBy(user.userSeedList, &UserSeedInfo::seedId, kSlowSeed);
    if (free.size() < 2 || !seed) throw std::runtime_error("no two free plots or no seed");
    Run(FarmUtil::PlantSeedObservable({seed->id}, {free[0], free[1]}, false));
    // Opened after the planting, which would offer to speed it up.
    CompleteTask(ConstShop::OpenTaskId());
    first = free[0].id;
    second = free[1].id;
    spare = Map(std::vector(free.begin() + 2, free.end()), &UserFarmInfo::id);
  }

  static UserFarmInfo Plot(int64_t id) {
    return *FindBy(ApplicationContext::UserData().userFarmList, &UserFarmInfo::id, id);
  }
  static const UserFertilizerInfo* Held() {
    return FindBy(ApplicationContext::UserData().userFertilizerList, &UserFertilizerInfo::fertilizerId, kQuickGrow);
  }

  int64_t first = 0;
  int64_t second = 0;
  std::vector<int64_t> spare;  // Free plots of the garden.
};

// What is missing is bought before it is handed on, unless the first of the plots carries that fertilizer already:
// then what is held goes on as it is, however few.
TEST_F(FertilizerPurchase, WhatTheFirstPlotCarriesIsNotBoughtAgain) {
  // All that is held goes on the first plot, which still grows for hours.
  for (const UserFertilizerInfo* held = Held(); held && held->num > 0; held = Held()) {
    Run(FarmUtil::UseFertilizerObservable({held->id}, {Plot(first)}));
  }
  ASSERT_TRUE(Contains(Plot(first).usedFertilizerIdList, kQuickGrow));
  const std::vector<UserFarmInfo> growing =
      Filter(ApplicationContext::UserData().userFarmList, [](const UserFarmInfo& farm) {
        return farm.userGardenId == ApplicationContext::userGardenId() && FarmUtil::IsGrowing(farm);
      });
  ASSERT_EQ(Map(growing, &UserFarmInfo::id), (std::vector<int64_t>{first, second}));

  struct Case {
    const char* what;
    bool isAllPlots;
    bool isSecondTapped;
    size_t plots;
    size_t purchases;  // Since the test began.
  };
  const Case kCases[] = {
      {"both plots, the first carrying it", true, false, 2, 0},
      {"the second plot alone, which lacks it", false, true, 1, 1},
  };
  for (const Case& test : kCases) {
    LocalPrefsUtil::Sort::FertilizerUseAllToggleIsActive.Set(test.isAllPlots);
    const auto answers =
        Record(FertilizerDialogFactory::Create({.userFarm = Plot(test.isSecondTapped ? second : first)}));
    Advance(1);
    Tap("fertilizer_dialog/button", "fertilizer_dialog/=Quick Grow");
    Advance(1);
    ASSERT_EQ(answers->size(), 1u) << test.what;
    EXPECT_EQ(answers->front().userFarmList.size(), test.plots) << test.what;
    EXPECT_EQ(server.Requests("shop/buy").size(), test.purchases) << test.what;
  }
}

// A fertilizer held for every growing plot still keeps its shop item: when more plots grow by the tap than when the
// row was shown, the missing ones are bought for coins and all the plots are handed on.
TEST_F(FertilizerPurchase, PlotsPlantedWhileTheDialogIsOpenAreBoughtForOnTheTap) {
  // Two held for the two growing plots; the one spent goes on the second, so that the first does not carry it.
  for (const UserFertilizerInfo* held = Held(); held && held->num > 2; held = Held()) {
    Run(FarmUtil::UseFertilizerObservable({held->id}, {Plot(second)}));
  }
  ASSERT_TRUE(Held());
  ASSERT_EQ(Held()->num, 2);
  ASSERT_FALSE(spare.empty());
  LocalPrefsUtil::Sort::FertilizerUseAllToggleIsActive.Set(true);
  const auto answers = Record(FertilizerDialogFactory::Create({.userFarm = Plot(first)}));
  Advance(1);

  const UserSeedInfo* seed = FindBy(ApplicationContext::UserData().userSeedList, &UserSeedInfo::seedId, kSlowSeed);
  ASSERT_TRUE(seed);
  // Planted as a partner's planting arrives: nothing opens over the dialog.
  FarmPlantListApiRequest planting;
  planting.plantSeedSetList = {{.userSeedId = seed->id, .userFarmId = spare.front()}};
  server.CallAs(ApplicationContext::userId(), planting);
  Run(APIConnection::GetUserInfo().AsUnit());
  ASSERT_TRUE(FarmUtil::IsGrowing(Plot(spare.front())));
  Tap("fertilizer_dialog/button", "fertilizer_dialog/=Quick Grow");
  Advance(1);
  EXPECT_FALSE(Sees("common_dialog")) << "a notice instead of the purchase";
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().userFarmList.size(), 3u);
  EXPECT_EQ(server.Requests("shop/buy").size(), 1u);
}

}  // namespace
}  // namespace velmora
