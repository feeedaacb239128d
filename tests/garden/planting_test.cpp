#include <optional>

#include "base/lists.h"
#include "features/farm/farm_flows.h"
#include "features/farm/planting/seed_dialog.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/system.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "master/tables/tutorial.h"
#include "prefs/sort.h"
#include "rules/item.h"
#include "scene/field/garden_farm_property.h"
#include "scene/garden_manager.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

constexpr int64_t kTomatoSeed = 10130001;
// Grows long enough that a planting of it is offered the speed-up fertilizer, once the shop has opened.
constexpr int64_t kMushroomSeed = 10130005;
constexpr int64_t kShopTask = 10020002;

class Planting : public GardenTest {
 protected:
  Planting() {
    server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Seed, .itemId = kTomatoSeed, .num = 3}});
    EnterGarden();
  }

  static UserFarmInfo FreePlot() {
    const auto& user = ApplicationContext::UserData();
    const UserFarmInfo* plot = FindIf(user.userFarmList, [](const UserFarmInfo& farm) {
      return farm.userGardenId == ApplicationContext::userGardenId() &&
             farm.currentState == UserFarmCurrentStateType::None;
    });
    EXPECT_NE(plot, nullptr);
    return plot ? *plot : UserFarmInfo();
  }

  // Two empty plots of the own garden, as if mushrooms had grown on them; none when the master has no mushroom crop.
  static std::vector<UserFarmInfo> GrownMushroomPlots() {
    const auto* grown =
        GetMasterOf<SeedConditionToEvolutionMB>().Find(&SeedConditionToEvolutionMB::seedId, kMushroomSeed);
    EXPECT_NE(grown, nullptr);
    std::vector<UserFarmInfo> plots;
    for (const UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) {
      if (!grown || plots.size() == 2) break;
      if (farm.userGardenId != ApplicationContext::userGardenId() ||
          farm.currentState != UserFarmCurrentStateType::None)
        continue;
      UserFarmInfo& plot = plots.emplace_back(farm);
      plot.seedId = kMushroomSeed;
      plot.cropId = grown->cropId;
      plot.num = 1;
    }
    return plots;
  }

  static int64_t HeldSeed() {
    const auto* seed = FindBy(ApplicationContext::UserData().userSeedList, &UserSeedInfo::seedId, kTomatoSeed);
    return seed ? seed->id : 0;
  }
};

// The seed dialog's frame is taller with its tabs than for the seeds of one quest, which it shows without them.
TEST_F(Planting, TheSeedDialogsFrameFitsItsLayout) {
  const QuestMB* quest =
      GetMasterOf<QuestMB>().Find([](const QuestMB& row) { return row.target != TargetValueConditionType::All; });
  ASSERT_NE(quest, nullptr);
  const std::pair<const QuestMB*, float> kLayouts[] = {{nullptr, 1581}, {quest, 1463}};
  for (const auto& [forQuest, height] : kLayouts) {
    SeedDialogFactory::Create({.userFarm = FreePlot(), .quest = forQuest}).Subscribe();
    Advance(1);
    Shot(forQuest ? "seed_dialog_for_quest" : "seed_dialog_tabs");
    EXPECT_EQ(Look("seed_dialog/dialogFrame").at(0).rect.height, height);
    EXPECT_EQ(Sees("seed_dialog/tabPanel"), !forQuest);
    Tap("seed_dialog/closeButton");
  }
}

// The dialog opens on the tab that it is asked for, also while the welcome plays with its own seed held, whose crop
// grows on the tab that a plot opens on.
TEST_F(Planting, TheDialogOpensOnTheAskedTabAlsoDuringTheWelcome) {
  constexpr int64_t kGrapeSeed = 10130007;
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Seed, .itemId = ConstTutorial::SeedId(), .num = 1},
                                              {.itemType = ItemType::Seed, .itemId = kGrapeSeed, .num = 1}});
  Run(APIConnection::GetUserInfo().AsUnit());
  MasterRecord::SetMasterOf<TutorialMB>({{.id = 1,
                                          .playType = ApplicationContext::UserData().userDetail->tutorialPlayType,
                                          .categoryNumber = TutorialCategoryType::System1,
                                          .type = TutorialType::WaitCropGrowth,
                                          .targetName = "firstFarm"}});
  TutorialManager::Execute(TutorialCategoryType::System1, false, false);
  ASSERT_TRUE(TutorialManager::isPlayingTutorial());
  // The welcome's screen covers the dialog's close button, so the dialog is left open.
  SeedDialogFactory::Create({.userFarm = FreePlot(), .cropCategoryType = CropCategoryType::Fruit}).Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("seed_dialog/=Grape Seeds"));
  EXPECT_FALSE(Sees("seed_dialog/=First Seeds"));
}

// Seed goods that hold the seed alone offer it whatever item type their entry names, and its row buys from them.
TEST_F(Planting, GoodsHoldingTheSeedAloneOfferItWhateverTheirEntrysType) {
  constexpr int64_t kCarrotSeed = 10130004;
  DistributionItemMI carrots;
  carrots.itemType = ItemType::Material;
  carrots.itemId = kCarrotSeed;
  carrots.num = 1;
  MasterRecord::SetMasterOf<ShopItemMB>({{.id = 1,
                                          .category = ShopItemCategoryType::Seed,
                                          .currencyType = ShopItemCurrencyType::Coin,
                                          .price = 7,
                                          .itemList = {carrots}}});
  SeedDialogFactory::Create({.userFarm = FreePlot(), .cropCategoryType = CropCategoryType::Root}).Subscribe();
  Advance(1);
  Shot("seed_dialog_goods_of_another_type");
  EXPECT_TRUE(Sees("seed_dialog/=Carrot Seeds"));
  EXPECT_TRUE(Sees("seed_dialog/[BUY_AND_PLANT]"));
  Tap("seed_dialog/closeButton");
}

// A seed bought to plant is planted from the record that holds it: one of the same seed that holds none, standing
// before it in the user data, is passed over.
TEST_F(Planting, ABoughtSeedIsPlantedFromTheRecordThatHoldsIt) {
  constexpr int64_t kSoldSeed = 10130002;  // "Tomato Seeds", which the shop sells and the player does not hold.
  auto& seeds = ApplicationContext::UserData().userSeedList;
  seeds.insert(seeds.begin(), UserSeedInfo{});
  seeds.front().id = -5;
  seeds.front().seedId = kSoldSeed;
  std::optional<SeedDialogResponse> answer;
  SeedDialogFactory::Create({.userFarm = FreePlot()}).Subscribe([&](const SeedDialogResponse& response) {
    answer = response;
  });
  Advance(1);
  Tap("seed_dialog/button", "=Tomato Seeds");
  for (int frame = 0; frame < 50 && !answer; ++frame) Advance(0.1);
  ASSERT_TRUE(answer);
  ASSERT_EQ(server.Requests("shop/buy").size(), 1u);
  const UserSeedInfo* held =
      FindIf(seeds, [](const UserSeedInfo& seed) { return seed.seedId == kSoldSeed && seed.num > 0; });
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(answer->userSeedId, held->id);
}

// A tab without seeds holds one row that says so, where the first seed would stand. The held seeds are left in the
// order of their ids.
TEST_F(Planting, AnEmptyTabHoldsOneRowThatSaysSoAndTheHeldSeedsAreLeftInOrder) {
  MasterRecord::SetMasterOf<ShopItemMB>({});
  auto& held = ApplicationContext::UserData().userSeedList;
  UserSeedInfo tomatoes;
  tomatoes.id = 9001;
  tomatoes.seedId = 10130002;
  held.push_back(tomatoes);
  std::ranges::reverse(held);
  ASSERT_FALSE(std::ranges::is_sorted(held, {}, &UserSeedInfo::seedId));
  SeedDialogFactory::Create({.userFarm = FreePlot(), .cropCategoryType = CropCategoryType::Fruit}).Subscribe();
  Advance(1);
  Shot("seed_dialog_no_seeds");
  EXPECT_TRUE(Sees("seed_dialog/emptyRow"));
  EXPECT_TRUE(Sees("seed_dialog/[NO_SEEDS]"));
  EXPECT_TRUE(std::ranges::is_sorted(ApplicationContext::UserData().userSeedList, {}, &UserSeedInfo::seedId));
  Tap("seed_dialog/closeButton");
}

// A row plants the plots that were counted when it was filled, as its button's words say: a plot taken or freed since
// leaves what the tap answers as it was.
TEST_F(Planting, ARowPlantsThePlotsCountedWhenItWasFilled) {
  LocalPrefsUtil::Sort::SeedPlantAllToggleIsActive.Set(true);
  const auto isOwn = [](const UserFarmInfo& farm) { return farm.userGardenId == ApplicationContext::userGardenId(); };
  const auto isFree = [](const UserFarmInfo& farm) { return farm.currentState == UserFarmCurrentStateType::None; };
  const auto setState = [](int64_t plotId, UserFarmCurrentStateType state) {
    for (UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) {
      if (farm.id == plotId) farm.currentState = state;
    }
  };
  const std::vector<UserFarmInfo> own = Filter(ApplicationContext::UserData().userFarmList, isOwn);
  ASSERT_GE(own.size(), 3u);
  // One plot is growing when the dialog opens and is harvested while it is up; another is planted meanwhile.
  const int64_t freed = own.back().id;
  setState(freed, UserFarmCurrentStateType::Farming);
  const std::vector<int64_t> counted =
      Map(Filter(Filter(ApplicationContext::UserData().userFarmList, isOwn), isFree), &UserFarmInfo::id);
  ASSERT_GE(counted.size(), 2u);
  const int64_t taken = counted.back();

  std::optional<SeedDialogResponse> answer;
  SeedDialogFactory::Create({.userFarm = FreePlot()}).Subscribe([&](const SeedDialogResponse& response) {
    answer = response;
  });
  Advance(1);
  setState(freed, UserFarmCurrentStateType::None);
  setState(taken, UserFarmCurrentStateType::Farming);
  Tap("seed_dialog/button", "=Tomato Seeds");
  Advance(1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(Map(answer->userFarmList, &UserFarmInfo::id), counted);
}

// A row that is first filled when the list is scrolled to it counts the plots as they are then: with every plot taken
// meanwhile, the last seed's row offers to plant, not to buy.
TEST_F(Planting, ARowFilledLaterCountsThePlotsAsTheyAreThen) {
  const std::vector<int64_t> seeds = {10130001, 10130002, 10130003, 10130004, 10130005, 10130006, 10130007};
  std::vector<SeedConditionToEvolutionMB> evolutions;
  std::vector<ShopItemMB> goods;
  for (const int64_t seed : seeds) {
    evolutions.push_back({.id = seed, .seedId = seed, .cropId = 201, .evolutionRate = 100});
    DistributionItemMI entry;
    entry.itemType = ItemType::Seed;
    entry.itemId = seed;
    entry.num = 1;
    goods.push_back({.id = seed,
                     .category = ShopItemCategoryType::Seed,
                     .currencyType = ShopItemCurrencyType::Coin,
                     .price = 1,
                     .itemList = {entry}});
  }
  MasterRecord::SetMasterOf<SeedConditionToEvolutionMB>(std::move(evolutions));
  MasterRecord::SetMasterOf<ShopItemMB>(std::move(goods));
  LocalPrefsUtil::Sort::SeedPlantAllToggleIsActive.Set(true);
  SeedDialogFactory::Create({.userFarm = FreePlot()}).Subscribe();
  Advance(1);
  ASSERT_FALSE(Sees("seed_dialog/=Grape Seeds")) << "the last row lies below the dialog's view";
  for (UserFarmInfo& farm : ApplicationContext::UserData().userFarmList) {
    if (farm.userGardenId == ApplicationContext::userGardenId()) farm.currentState = UserFarmCurrentStateType::Farming;
  }
  Wheel("seed_dialog/list", -20);
  Advance(1);
  Shot("seed_dialog_scrolled");
  const auto grapes = Look("seed_dialog/=Grape Seeds");
  ASSERT_EQ(grapes.size(), 1u);
  const float row = grapes.front().rect.Center().y;
  const auto atTheRow = [row](const std::vector<Sighting>& labels) {
    return std::ranges::any_of(labels,
                               [row](const Sighting& label) { return std::abs(label.rect.Center().y - row) < 120; });
  };
  EXPECT_TRUE(atTheRow(Look("seed_dialog/[PLANT]")));
  EXPECT_FALSE(atTheRow(Look("seed_dialog/[BUY_AND_PLANT]")));
  Tap("seed_dialog/closeButton");
}

// The seed was chosen in a garden that was left before the planting began, as a reload or a scene change does: the
// plot it was chosen on is gone, so the planting has nothing to play on (an effect asked to play on nothing is logged
// as missing, which fails the test), and the seed is planted all the same.
TEST_F(Planting, AGardenLeftMeanwhileGetsTheSeedWithoutAnEffect) {
  const UserFarmInfo plot = FreePlot();
  const int64_t seed = HeldSeed();
  ASSERT_GT(seed, 0);

  GardenManager::Dispose();
  Run(FarmUtil::PlantSeedObservable({seed}, {plot}, false));

  EXPECT_EQ(server.Requests("farm/plantList").size(), 1u);
  const auto* planted = FindBy(ApplicationContext::UserData().userFarmList, &UserFarmInfo::id, plot.id);
  ASSERT_NE(planted, nullptr);
  EXPECT_EQ(planted->currentState, UserFarmCurrentStateType::Farming);
}

// What is missing of the chosen fertilizers is bought from its shop row, whatever it is sold for: the fertilizer
// window has shown each price and led what costs more than coins to the shop.
TEST_F(Planting, MissingFertilizersAreBoughtWhateverTheyCost) {
  constexpr int64_t kSoldForOrbs = 1;
  constexpr int64_t kSoldForCoins = 2;
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Currency, .itemId = 1, .num = 100},
                                              {.itemType = ItemType::Property, .itemId = 1, .num = 500}});
  const auto held = [](int64_t fertilizer) {
    return ItemUtil::GetPossessionNum(ApplicationContext::UserData(), ItemType::Fertilizer, fertilizer);
  };
  const int before = std::max(held(kSoldForOrbs), held(kSoldForCoins));
  // One plot more than either is held for, so that each lacks some.
  const std::vector<UserFarmInfo> plots(before + 1, FreePlot());
  Run(FarmUtil::BuyNeedFertilizerObservable({kSoldForOrbs, kSoldForCoins}, plots));

  EXPECT_EQ(server.Requests("shop/buy").size(), 2u);
  for (const int64_t fertilizer : {kSoldForOrbs, kSoldForCoins}) EXPECT_EQ(held(fertilizer), before + 1) << fertilizer;
}

// A garden built anew while the seed was chosen has plots of its own: the planting plays on the one now shown.
TEST_F(Planting, AGardenBuiltAnewMeanwhilePlaysOnItsOwnPlot) {
  const UserFarmInfo plot = FreePlot();
  const SceneObject before = GardenManager::GetGardenFarmProperty(plot)->sceneObject();
  GardenManager::Dispose();
  EnterGarden();
  const SceneObject shown = GardenManager::GetGardenFarmProperty(plot)->sceneObject();
  ASSERT_NE(shown, before);

  const Subscription planting = FarmUtil::PlantSeedObservable({HeldSeed()}, {plot}, false).Subscribe();
  const WorldObject effect(SceneObject::FindByName("SeedFx"));
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect.Parent(), WorldObject(shown));
  Advance(3);
  EXPECT_EQ(server.Requests("farm/plantList").size(), 1u);
}

// Re-planting after a harvest of several plots takes, for each plot in turn, the first seed record of the kind it
// grew: a second record of one kind is not a second kind, so the planting of one kind is still offered the speed-up.
TEST_F(Planting, ReplantingSeveralPlotsTakesTheFirstSeedRecordOfEachKind) {
  CompleteTask(kShopTask);
  server.Grant(ApplicationContext::userId(), {{.itemType = ItemType::Seed, .itemId = kMushroomSeed, .num = 9}});
  Run(APIConnection::GetUserInfo().AsUnit());
  auto& seeds = ApplicationContext::UserData().userSeedList;
  const UserSeedInfo* held = FindBy(seeds, &UserSeedInfo::seedId, kMushroomSeed);
  ASSERT_NE(held, nullptr);
  UserSeedInfo second = *held;
  second.id += 1'000'000;
  seeds.push_back(second);

  const std::vector<UserFarmInfo> plots = GrownMushroomPlots();
  ASSERT_EQ(plots.size(), 2u);

  FarmUtil::OpenHarvestCropDialogObservable(plots, {}).Subscribe();
  Advance(1);
  Tap("crop_all_dialog/seedButton");
  Advance(3);
  ASSERT_EQ(server.Requests("farm/plantList").size(), 1u);
  EXPECT_TRUE(Sees("confirmed_mach_fertilizer_use_dialog"));
}

// The harvest of several plots lists what else it gave under its crops, with no heading of its own.
TEST_F(Planting, AHarvestOfSeveralPlotsListsItsOtherRewardsWithoutAHeading) {
  const std::vector<UserFarmInfo> plots = GrownMushroomPlots();
  ASSERT_EQ(plots.size(), 2u);
  const std::vector<UserItemPtr> rewards = ItemUtil::CreateUserItemInfo(
      std::vector<ItemMI>{{.itemType = ItemType::Crop, .itemId = plots[0].cropId, .num = 2},
                          {.itemType = ItemType::Material, .itemId = 1, .num = 3}});

  FarmUtil::OpenHarvestCropDialogObservable(plots, rewards).Subscribe();
  Advance(1);
  ASSERT_TRUE(Sees("crop_all_dialog/dropList"));
  EXPECT_FALSE(Sees("=Also received")) << "a heading above the list";
  Shot("crop_all_dialog_other_rewards");
}

// The harvest asks first only away from the player's own garden, and only when every open quest that the crops count
// for is the partner's side's to do.
using HarvestConfirmation = InterfaceTest;

TEST_F(HarvestConfirmation, IsAskedWhenTheCropsServeOnlyThePartnersQuests) {
  constexpr int64_t kCrop = 501;
  MasterRecord::SetMasterOf<CropMB>({{.id = kCrop}, {.id = kCrop + 1}});
  const auto quest = [](int64_t id, int64_t cropId, DoingPersonType side) {
    return QuestMB{.id = id,
                   .category = QuestCategory::Velmora,
                   .questType = QuestType::FARM_HARVEST_X_CROPS,
                   .target = TargetValueConditionType::Id,
                   .value = cropId,
                   .doingPersonType = side};
  };
  using enum DoingPersonType;
  MasterRecord::SetMasterOf<QuestMB>({quest(1, kCrop, Child), quest(2, kCrop, Child), quest(3, kCrop, Parent),
                                      quest(4, kCrop, None), quest(5, kCrop + 1, Parent)});
  UserDataInfo& data = ApplicationContext::UserData();
  ApplicationContext::SetUserGardenId(10);
  ApplicationContext::SetCurrentUserGardenId(30);
  data.userFarmList = {{.id = 1, .userGardenId = 10, .cropId = kCrop},
                       {.id = 2, .userGardenId = 30, .cropId = kCrop},
                       {.id = 3, .userGardenId = 30, .cropId = kCrop + 1}};
  struct Case {
    const char* what;
    std::vector<int64_t> openQuests;
    bool isParent;
    std::vector<int64_t> farms;
    bool asks;
  };
  const Case cases[] = {
      {"two quests of the child's, for a parent", {1, 2}, true, {2}, true},
      {"the same in the player's own garden", {1, 2}, true, {1}, false},
      {"one of them the parent's", {1, 3}, true, {2}, false},
      {"one of them nobody's", {1, 4}, true, {2}, false},
      {"no quest at all", {}, true, {2}, false},
      {"a plot that is not known", {1, 2}, true, {2, 99}, false},
      {"the parent's quest, for a child", {3}, false, {2}, true},
      {"two crops, the parent's quests of both, for a child", {3, 5}, false, {2, 3}, true},
      {"two crops, one quest the child's own", {1, 5}, false, {2, 3}, false},
  };
  for (const Case& c : cases) {
    data.userGardenList = {{.id = 10}, {.id = 30, .isParent = c.isParent}};
    data.userQuestList.clear();
    for (const int64_t id : c.openQuests) data.userQuestList.push_back({.id = id, .questId = id});
    EXPECT_EQ(FarmUtil::IsShowHarvestConfirmDialog(c.farms), c.asks) << c.what;
  }
}

}  // namespace
}  // namespace velmora
