// The picturebook: its sheets, how well each entry is known, its marks and the sheet bonus.
#include <gmock/gmock.h>

#include "base/format.h"
#include "features/picturebook/picturebook_badges.h"
#include "features/picturebook/picturebook_detail_cells.h"
#include "features/picturebook/picturebook_detail_dialog.h"
#include "features/picturebook/picturebook_dialog.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/picturebook.h"
#include "prefs/badge.h"
#include "records/qen_env.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"
#include "ui/cells/condition_info_panel.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

UserPicturebookStatusInfo Crop(int64_t id, int64_t cropId, int num, QualityType quality = QualityType::C) {
  return {.id = id, .category = PicturebookCategoryType::Crop, .targetId = cropId, .num = num, .quality = quality};
}

int64_t Stage(int64_t cropId, int n) { return 100000000 + cropId * 10 + n; }

class PicturebookDialog : public InterfaceTest {
 protected:
  static UserDataInfo& Data() { return ApplicationContext::UserData(); }
  void Receive(int64_t picturebookId) {
    Data().userPicturebookList.push_back({.id = picturebookId, .picturebookId = picturebookId});
  }
  // The turnip known twelve times, at quality B at best, alone in the book and open in its detail.
  void OpenTheTurnipsDetail() {
    const UserPicturebookStatusInfo turnip = Crop(1, 101, 12, QualityType::B);
    Data().userPicturebookStatusList = {turnip};
    PicturebookDetailDialogFactory::CreateUnlockedDialog(
        {.userPicturebookStatus = turnip, .openState = OpenState::Opened})
        .Subscribe();
    Advance(0.5);
  }
};

TEST_F(PicturebookDialog, ATabWithoutSheetsSaysSoAndTheBonusWaitsAtLevelOne) {
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("[NO_PICTUREBOOK]"));
  EXPECT_EQ(TextOf("bonusScoreText"), "0/9");
  EXPECT_TRUE(Sees("picturebook_dialog/&Icon/picturebook_bonus_level_1"));
  EXPECT_TRUE(Sees("receiveButtonGrayoutPanel"));
  EXPECT_FALSE(Sees("rewardItem"));
}

TEST_F(PicturebookDialog, EntriesShowHowWellTheyAreKnownAndWhatIsLeftToClaim) {
  Data().userPicturebookStatusList = {Crop(1, 101, 5), Crop(2, 102, 0)};
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("=First Harvests"));
  EXPECT_TRUE(Sees("=Snow Turnip"));
  EXPECT_TRUE(Sees("=Blushing Turnip"));
  EXPECT_TRUE(Sees("=???"));
  // The first stage is cleared by any crop, and has not been claimed.
  EXPECT_TRUE(PicturebookBadges::IsShowBadge(&Data().userPicturebookStatusList[0]));
  EXPECT_TRUE(LocalPrefsUtil::Badge::PicturebookIconBadge(1).Get());
  EXPECT_FALSE(LocalPrefsUtil::Badge::PicturebookIconBadge(2).Get());
  EXPECT_EQ(Look("picturebook_item/badge").size(), 1u);
  EXPECT_EQ(Look("picturebook_dialog/badge").size(), 1u) << "the crops' tab";
  EXPECT_EQ(Look("picturebook_sheet_scroll_item/badge").size(), 1u);
  EXPECT_EQ(Look("receiveBonusButton").size(), 1u) << "only where there is something to claim";
  EXPECT_EQ(Look("iconImageGrayOutImage").size(), 8u) << "one half known, seven unknown";
  Shot("picturebook_dialog");
}

// Each entry's tile carries the seal of how many of its stages are claimed, also inside its detail.
TEST_F(PicturebookDialog, AnEntrysTileShowsHowManyOfItsStagesAreClaimed) {
  Data().userPicturebookStatusList = {Crop(1, 101, 5, QualityType::S), Crop(2, 102, 5)};
  Receive(Stage(101, 1));
  Receive(Stage(101, 2));
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  std::vector<std::string> seals;
  for (const Sighting& seal : Look("picturebook_item/completedStatusImage")) seals.push_back(seal.picture);
  EXPECT_EQ(std::ranges::count(seals, "Icon/picturebook_completed_2"), 1) << testing::PrintToString(seals);
  EXPECT_EQ(std::ranges::count(seals, "Icon/picturebook_completed_0"), 8);
  Shot("picturebook_dialog_claimed_seals");
  UIManager::CloseDialog(true);
  Advance(0.5);

  PicturebookDetailDialogFactory::CreateUnlockedDialog(
      {.userPicturebookStatus = Data().userPicturebookStatusList[0], .openState = OpenState::Opened})
      .Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("&Icon/picturebook_completed_2"));
  Shot("picturebook_unlocked_dialog_claimed_seal");
}

TEST_F(PicturebookDialog, TheSheetBonusCanBeClaimedOnceEverySlotHasEnoughClaimedStages) {
  const int64_t crops[] = {101, 102, 103, 201, 202, 203, 301, 302, 303};
  for (const int64_t crop : crops) {
    Data().userPicturebookStatusList.push_back(Crop(crop, crop, 3, QualityType::A));
    Receive(Stage(crop, 1));
  }
  // Level 1 is recorded and claimed; level 2 waits for a second stage of every entry.
  const std::vector<UserPicturebookSheetInfo> sheets = {
      {.id = 1, .picturebookSheetId = 101, .bonusLevel = 1, .receivedTime = DateTime(2026, 5, 1)}};
  PicturebookDialogFactory::Create({.userPicturebookSheetList = sheets}).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("picturebook_dialog/&Icon/picturebook_bonus_level_2"));
  EXPECT_EQ(TextOf("bonusScoreText"), "0/9");
  EXPECT_TRUE(Sees("receiveButtonGrayoutPanel"));
  UIManager::CloseDialog(true);
  Advance(0.5);

  for (const int64_t crop : crops) Receive(Stage(crop, 2));
  PicturebookDialogFactory::Create({.userPicturebookSheetList = sheets}).Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("bonusScoreText"), "9/9");
  EXPECT_FALSE(Sees("receiveButtonGrayoutPanel"));
  EXPECT_TRUE(Sees("rewardItem"));
  // The reward of level 2, its count written as the plain number.
  const ItemMI& reward = GetMasterOf<PicturebookSheetMB>().Require(101).rewardItemList.at(1);
  EXPECT_EQ(TextOf("picturebook_dialog/iconNumText"), std::to_string(reward.num));
  Shot("picturebook_sheet_bonus_ready");
}

// Only a level recorded at the epoch itself waits to be claimed: one recorded with any other time, earlier ones too,
// has been received, and the panel moves on to the next level.
TEST_F(PicturebookDialog, TheBonusTakesOnlyTheEpochForALevelNotYetReceived) {
  const struct {
    DateTime receivedTime;
    std::string_view levelShown;
  } cases[] = {
      {QenEnv::Epoch(), "picturebook_bonus_level_1"},
      {DateTime(), "picturebook_bonus_level_2"},
      {QenEnv::Epoch().AddSeconds(-1), "picturebook_bonus_level_2"},
      {QenEnv::Epoch().AddSeconds(1), "picturebook_bonus_level_2"},
  };
  Data().userPicturebookStatusList = {Crop(1, 101, 3)};
  for (const auto& [receivedTime, levelShown] : cases) {
    SCOPED_TRACE(Format("{0:yyyy-MM-dd HH:mm:ss}", receivedTime));
    const std::vector<UserPicturebookSheetInfo> sheets = {
        {.id = 1, .picturebookSheetId = 101, .bonusLevel = 1, .receivedTime = receivedTime}};
    PicturebookDialogFactory::Create({.userPicturebookSheetList = sheets}).Subscribe();
    Advance(0.5);
    EXPECT_TRUE(Sees(Format("picturebook_dialog/&Icon/{0}", levelShown)));
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

TEST(PicturebookConditions, APanelIs42ALineWith12BetweenLinesAnd50ForOne) {
  for (const auto& [lines, height] : {std::pair{0, 50.0f}, {1, 50.0f}, {2, 100.0f}, {3, 154.0f}, {4, 208.0f}}) {
    EXPECT_FLOAT_EQ(ConditionInfoPanel::GetConditionInfoPanelHeight(lines), height) << lines;
  }
}

// A crop that evolves on two conditions shows its seed and both conditions in a panel of three lines.
TEST_F(PicturebookDialog, AnEvolutionOfTwoConditionsTakesAPanelOfThreeLines) {
  const UserPicturebookStatusInfo crop = Crop(1, 503, 3);
  Data().userPicturebookStatusList = {crop};
  PicturebookDetailDialogFactory::CreateUnlockedDialog({.userPicturebookStatus = crop, .openState = OpenState::Opened})
      .Subscribe();
  Advance(0.5);
  std::vector<float> heights;
  for (const Sighting& box : Look("condition_info_panel/rightTextPanel")) heights.push_back(box.rect.height);
  EXPECT_THAT(heights, testing::Contains(3 * 42.0f + 12)) << "the box of the lines";
  Shot("picturebook_evolution_of_two_conditions");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

// The detail's cell takes the height of its category and panels, and its parts stay within it. The list of how an
// entry is found is as tall as its patterns together, and its section 80 taller and as wide as the list.
TEST_F(PicturebookDialog, TheDetailTakesTheHeightOfItsCategoryAndConditions) {
  using enum PicturebookCategoryType;
  struct Case {
    PicturebookCategoryType category;
    int64_t targetId;
    int num;
    float height;
    float patterns;
  };
  // The base of the category, then 24 and the room kept for the panels: one line is 50, the pumpkin's seed and two
  // conditions 154. The list holds the panels as drawn: the pumpkin's is 142.
  const Case cases[] = {{Crop, 101, 0, 602 + 24 + 50, 50},
                        {Crop, 101, 3, 1542 + 24 + 50, 50},
                        {Crop, 503, 3, 1542 + 24 + 154, 142},
                        {Material, 1, 0, 602 + 24 + 50, 50},
                        {Material, 1, 3, 1139 + 24 + 50, 50},
                        {Animal, 1, 0, 920, 0},
                        {Animal, 1, 3, 1464, 0}};
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish})
    for (const Case& c : cases) {
      LanguageUtil::SetTempInAppLanguage(language);
      const UserPicturebookStatusInfo status{.id = 1, .category = c.category, .targetId = c.targetId, .num = c.num};
      Data().userPicturebookStatusList = {status};
      const bool isLocked = c.num == 0;
      const PicturebookDetailDialogRequest request{.userPicturebookStatus = status,
                                                   .openState = isLocked ? OpenState::HalfLocked : OpenState::Opened};
      (isLocked ? PicturebookDetailDialogFactory::CreateLockedDialog(request)
                : PicturebookDetailDialogFactory::CreateUnlockedDialog(request))
          .Subscribe();
      Advance(0.5);
      const float height = c.height;
      const Widget detail(SceneObject::FindByName("detail"));
      const std::string name =
          Format("{0}_{1}_{2}_{3}", static_cast<int>(c.category), c.targetId, c.num, static_cast<int>(language));
      EXPECT_FLOAT_EQ(detail.Size().y, height) << name;
      float top = height, bottom = 0;
      for (const Widget& part : detail.Children()) {
        if (!part.IsActive()) continue;
        top = std::min(top, part.GetFloat("y"));
        bottom = std::max(bottom, part.GetFloat("y") + part.Size().y);
      }
      EXPECT_GE(top, 0) << name;
      EXPECT_LE(bottom, height) << name;
      if (c.category != Animal) {
        EXPECT_FLOAT_EQ(Look("conditionListPanel").at(0).rect.height, c.patterns) << name;
        EXPECT_FLOAT_EQ(Look("conditionPanel").at(0).rect.height, c.patterns + 80) << name;
        EXPECT_FLOAT_EQ(Look("conditionPanel").at(0).rect.width, Look("conditionListPanel").at(0).rect.width) << name;
      }
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      Shot("picturebook_detail_" + name);
      UIManager::CloseDialog(true);
      Advance(0.5);
    }
}

TEST_F(PicturebookDialog, DetailsTellAnEntryAndItsStagesOrOnlyHowItIsFound) {
  UserPicturebookStatusInfo turnip = Crop(1, 101, 12, QualityType::B);
  Data().userPicturebookStatusList = {turnip};
  Receive(Stage(101, 1));
  const auto answers = Record(PicturebookDetailDialogFactory::CreateUnlockedDialog(
      {.userPicturebookStatus = turnip, .openState = OpenState::Opened}));
  Advance(0.5);
  EXPECT_TRUE(Sees("=Snow Turnip"));
  EXPECT_TRUE(Sees("=No. 1"));
  EXPECT_TRUE(Sees("=12"));
  // Quality B reaches the first two of five stages; the first is claimed.
  EXPECT_EQ(Look("picturebook_score_item/stampImage").size(), 1u);
  EXPECT_EQ(Look("picturebook_score_item/grayOutImage").size(), 3u);
  EXPECT_EQ(Look("picturebook_score_item/progressImage").size(), 2u) << "the bar filled up to the reached stages";
  EXPECT_FALSE(Sees("qualityRewardReceiveButtonGrayOutImage"));
  std::vector<std::string> growth;
  for (const Sighting& picture : Look("growthPatternImage")) growth.push_back(picture.picture);
  EXPECT_THAT(growth, testing::ElementsAre("Image/Crop/1/First/first", "Image/Crop/1/Second/second",
                                           "Image/Crop/1/Final/101/final"));
  Shot("picturebook_unlocked_dialog");
  Tap("picturebook_unlocked_dialog/closeButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().selectedElementId, 0);

  PicturebookDetailDialogFactory::CreateLockedDialog(
      {.userPicturebookStatus = {.category = PicturebookCategoryType::Crop, .targetId = 102},
       .openState = OpenState::Locked})
      .Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("=???"));
  EXPECT_TRUE(Sees("questionImage"));
  EXPECT_TRUE(Sees("[HARVEST_CONDITION]"));
  EXPECT_FALSE(Sees("=Blushing Turnip"));
  Shot("picturebook_locked_dialog");
  UIManager::CloseDialog(true);
  Advance(0.4);

  // Half known, an entry is named, with no more said of it.
  PicturebookDetailDialogFactory::CreateLockedDialog(
      {.userPicturebookStatus = {.category = PicturebookCategoryType::Crop, .targetId = 102},
       .openState = OpenState::HalfLocked})
      .Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("=Blushing Turnip"));
  EXPECT_FALSE(Sees("questionImage"));
  EXPECT_FALSE(Sees("itemDescription"));
}

// An animal's detail holds five slots for the decorations it visited most, filled in their order and empty beyond
// them; only an animal not yet known, whose record the book makes up, has none at all.
TEST_F(PicturebookDialog, AnAnimalsDetailHoldsFiveDecorationSlotsOnceItIsKnown) {
  const struct {
    OpenState state;
    std::vector<int64_t> decorations;
    size_t slots;
    size_t filled;
  } cases[] = {
      {OpenState::Locked, {}, 0, 0},
      {OpenState::HalfLocked, {}, 5, 0},
      {OpenState::Opened, {}, 5, 0},
      {OpenState::Opened, {2001011, 2001012, 2001013}, 5, 3},
  };
  for (const auto& [state, decorations, slots, filled] : cases) {
    UserPicturebookStatusInfo rabbit{.category = PicturebookCategoryType::Animal, .targetId = 1};
    if (state != OpenState::Locked) {
      rabbit.id = 7;
      rabbit.num = state == OpenState::Opened ? 3 : 0;
      rabbit.topRankingTargetIdList = decorations;
    }
    Data().userPicturebookStatusList = {};
    if (state != OpenState::Locked) Data().userPicturebookStatusList.push_back(rabbit);
    const PicturebookDetailDialogRequest request{.userPicturebookStatus = rabbit, .openState = state};
    (state == OpenState::Opened ? PicturebookDetailDialogFactory::CreateUnlockedDialog(request)
                                : PicturebookDetailDialogFactory::CreateLockedDialog(request))
        .Subscribe();
    Advance(0.5);
    const auto icons = Look("small_icon_item/iconImage");
    EXPECT_EQ(icons.size(), slots) << static_cast<int>(state) << " " << decorations.size();
    EXPECT_EQ(std::ranges::count_if(icons, [](const Sighting& icon) { return !icon.picture.empty(); }),
              static_cast<std::ptrdiff_t>(filled))
        << static_cast<int>(state) << " " << decorations.size();
    if (state == OpenState::HalfLocked) Shot("picturebook_animal_empty_decoration_slots");
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
}

// The rarity is a tag: the locked cell's tags start at N, the unlocked cell's at None, so each shows the tag of the
// entry's own rarity.
TEST_F(PicturebookDialog, TheRarityIsShownAsTheTagOfItsCell) {
  struct Case {
    int64_t cropId;
    bool isLocked;
    const char* tag;
  };
  const Case cases[] = {{101, false, "Icon/picturebook_rarity_1"},
                        {102, false, "Icon/picturebook_rarity_2"},
                        {101, true, "Icon/picturebook_rarity_locked_1"},
                        {102, true, "Icon/picturebook_rarity_locked_2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const UserPicturebookStatusInfo crop = Crop(1, c.cropId, c.isLocked ? 0 : 3);
    Data().userPicturebookStatusList = {crop};
    const PicturebookDetailDialogRequest request{.userPicturebookStatus = crop,
                                                 .openState = c.isLocked ? OpenState::Locked : OpenState::Opened};
    (c.isLocked ? PicturebookDetailDialogFactory::CreateLockedDialog(request)
                : PicturebookDetailDialogFactory::CreateUnlockedDialog(request))
        .Subscribe();
    Advance(0.5);
    ASSERT_EQ(Look("rarityImage").size(), 1u);
    EXPECT_EQ(Look("rarityImage").at(0).picture, c.tag);
    EXPECT_FALSE(Sees("=N")) << "no name of a rarity is written";
    EXPECT_FALSE(Sees("=R"));
    if (c.cropId == 102) Shot(c.isLocked ? "picturebook_locked_rarity" : "picturebook_unlocked_rarity");
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// A quality stage carries the mark of the quality it asks for, C first, and no text; a count stage writes its count.
TEST_F(PicturebookDialog, QualityStagesCarryTheMarkOfTheirQuality) {
  OpenTheTurnipsDetail();
  std::vector<std::string> marks;
  for (const Sighting& mark : Look("picturebook_score_item/qualityMarkImage")) marks.push_back(mark.picture);
  EXPECT_THAT(marks, testing::ElementsAre("Icon/picturebook_quality_0", "Icon/picturebook_quality_1",
                                          "Icon/picturebook_quality_2", "Icon/picturebook_quality_3",
                                          "Icon/picturebook_quality_4"));
  for (const Sighting& count : Look("picturebook_score_item/countText")) EXPECT_EQ(count.text, "");
  Shot("picturebook_quality_stages");
  UIManager::CloseDialog(true);
  Advance(0.5);

  const UserPicturebookStatusInfo stone{
      .id = 2, .category = PicturebookCategoryType::Material, .targetId = 1, .num = 3};
  Data().userPicturebookStatusList = {stone};
  PicturebookDetailDialogFactory::CreateUnlockedDialog({.userPicturebookStatus = stone, .openState = OpenState::Opened})
      .Subscribe();
  Advance(0.5);
  for (const Sighting& mark : Look("picturebook_score_item/qualityMarkImage")) EXPECT_EQ(mark.picture, "");
  std::vector<std::string> counts;
  for (const Sighting& count : Look("picturebook_score_item/countText")) counts.push_back(count.text);
  EXPECT_FALSE(counts.empty());
  for (const std::string& count : counts) EXPECT_THAT(count, testing::MatchesRegex("[0-9]+"));
}

// Each stage's reward icon writes the reward's count as a plain number, as many as the stage gives.
TEST_F(PicturebookDialog, AStagesRewardIconWritesItsCountAsAPlainNumber) {
  OpenTheTurnipsDetail();
  const std::vector<Sighting> everything = Look();
  std::vector<std::string> counts;
  for (const Sighting& chip : Look("picturebook_score_item/iconNumText")) {
    for (const Sighting& text : everything) {
      if (!text.text.empty() && chip.rect.Contains(text.rect.Center())) counts.push_back(text.text);
    }
  }
  std::vector<std::string> expected;
  for (const PicturebookMB& stage : GetMasterOf<PicturebookMB>()) {
    if (stage.category == PicturebookCategoryType::Crop && stage.targetId == 101 &&
        stage.type == PicturebookTargetType::Quality && !stage.rewardItemList.empty())
      expected.push_back(std::to_string(stage.rewardItemList.front().num));
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_THAT(counts, testing::UnorderedElementsAreArray(expected));
}

// A crop's detail shows the best quality harvested so far in its own mark beside the quality rewards, and the entry's
// icon carries none; a crop never harvested well has no mark.
TEST_F(PicturebookDialog, ACropDetailShowsTheBestQualityHarvested) {
  const std::pair<QualityType, std::string> cases[] = {{QualityType::C, "Icon/picturebook_quality_0"},
                                                       {QualityType::B, "Icon/picturebook_quality_1"},
                                                       {QualityType::SS, "Icon/picturebook_quality_4"},
                                                       {QualityType::None, ""}};
  for (const auto& [quality, mark] : cases) {
    SCOPED_TRACE(EnumName(quality));
    const UserPicturebookStatusInfo turnip = Crop(1, 101, 12, quality);
    Data().userPicturebookStatusList = {turnip};
    PicturebookDetailDialogFactory::CreateUnlockedDialog(
        {.userPicturebookStatus = turnip, .openState = OpenState::Opened})
        .Subscribe();
    Advance(0.5);
    EXPECT_FALSE(Sees("picturebookItem/qualityChip"));
    if (mark.empty()) {
      EXPECT_FALSE(Sees("maxQualityImage"));
    } else {
      EXPECT_TRUE(Sees("maxQualityImage"));
      EXPECT_EQ(Look("maxQualityImage").at(0).picture, mark);
    }
    if (quality == QualityType::SS) Shot("picturebook_unlocked_dialog_best_quality");
    Tap("picturebook_unlocked_dialog/closeButton");
    Advance(0.5);
  }
}

TEST_F(PicturebookDialog, TheFashionTabShowsBrandsTheirBoxesAndWhatIsLeftToCollect) {
  const PicturebookMB& stage = *GetMasterOf<PicturebookMB>().Find(
      [](const PicturebookMB& row) { return row.category == PicturebookCategoryType::AvatarEquipment; });
  // Equipment of the same box that the book has no stage for is not counted as waiting for its claim.
  const int64_t unstaged = 2013;
  std::vector<PicturebookMB> stages;
  for (const PicturebookMB& row : GetMasterOf<PicturebookMB>()) {
    if (row.targetId != unstaged) stages.push_back(row);
  }
  MasterRecord::SetMasterOf<PicturebookMB>(std::move(stages));
  Data().userPicturebookStatusList = {
      {.id = 7, .category = PicturebookCategoryType::AvatarEquipment, .targetId = stage.targetId, .num = 1},
      {.id = 8, .category = PicturebookCategoryType::AvatarEquipment, .targetId = unstaged, .num = 1}};
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  Tap("[PICTUREBOOK_TAB_AVATAR]");
  Advance(0.5);
  EXPECT_TRUE(Sees("picturebook_sheet_for_avatar_equipment_scroll_item"));
  EXPECT_TRUE(Sees("picturebook_sub_sheet_for_avatar_equipment_scroll_item"));
  EXPECT_TRUE(Sees("avatar_parts_picturebook_item"));
  EXPECT_TRUE(Sees("[UNRECEIVED]"));
  EXPECT_EQ(TextOf("bonusScoreText"), "1個");
  EXPECT_FALSE(Sees("allReceiveButtonGrayoutPanel"));
  EXPECT_FALSE(Sees("bonusLevelImage"));
  // The brand and the box's banner stand at the sizes they are drawn at.
  const Rect brand = Look("picturebook_sheet_for_avatar_equipment_scroll_item/brandImage").at(0).rect;
  EXPECT_FLOAT_EQ(brand.width, 100);
  EXPECT_FLOAT_EQ(brand.height, 100);
  const Rect banner = Look("picturebook_sub_sheet_for_avatar_equipment_scroll_item/bannerImage").at(0).rect;
  EXPECT_FLOAT_EQ(banner.width, 384);
  EXPECT_NEAR(banner.height, 183, 0.5);
  // The claimable cell is marked and offers its claim; the other has nothing to claim.
  EXPECT_EQ(Look("avatar_parts_picturebook_item/badge").size(), 1u);
  EXPECT_EQ(Look("avatar_parts_picturebook_item/receiveBonusButton").size(), 1u);
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("picturebook_fashion_Japanese");
}

TEST_F(PicturebookDialog, TheGachaBoxesScrollToTheFirstOneWithEquipmentToClaim) {
  // One brand's equipment over four boxes; only that of the last box is still to be claimed.
  const int64_t equipment[] = {1007, 2013, 4005, 5007};
  std::vector<AvatarEquipmentMB> rows(GetMasterOf<AvatarEquipmentMB>().begin(), GetMasterOf<AvatarEquipmentMB>().end());
  for (AvatarEquipmentMB& row : rows) {
    if (const auto found = std::ranges::find(equipment, row.id); found != std::end(equipment)) {
      row.gachaBoxId = found - std::begin(equipment) + 1;
    }
  }
  MasterRecord::SetMasterOf<AvatarEquipmentMB>(std::move(rows));
  for (const int64_t id : equipment) {
    Data().userPicturebookStatusList.push_back(
        {.id = id, .category = PicturebookCategoryType::AvatarEquipment, .targetId = id, .num = 1});
    if (id == 5007) continue;
    for (const PicturebookMB& stage : GetMasterOf<PicturebookMB>()) {
      if (stage.targetId == id) Receive(stage.id);
    }
  }
  // Whether the box's banner lies whole within the list.
  const auto isShown = [this](int box) {
    const Rect list = Look("subSheetList").at(0).rect;
    return std::ranges::any_of(Look("picturebook_sub_sheet_for_avatar_equipment_scroll_item/bannerImage"),
                               [&](const Sighting& banner) {
                                 return banner.picture.ends_with(Format("/{0}", box)) && banner.rect.x >= list.x &&
                                        banner.rect.x + banner.rect.width <= list.x + list.width;
                               });
  };
  PicturebookDialogFactory::Create({}).Subscribe();
  Advance(0.5);
  Tap("[PICTUREBOOK_TAB_AVATAR]");
  Advance(1);
  EXPECT_TRUE(isShown(4));
  EXPECT_FALSE(isShown(1));
  // The first box stays the chosen one: the grid shows its equipment, all claimed.
  EXPECT_FALSE(Sees("avatar_parts_picturebook_item/badge"));
  Shot("picturebook_fashion_boxes");

  // Scrolled back by hand, a tap on the chosen brand scrolls there again.
  const Rect list = Look("subSheetList").at(0).rect;
  const float middle = list.y + list.height / 2;
  for (int stroke = 0; stroke < 3; ++stroke) {
    Drag({Format("@{0},{1}", list.x + 40, middle), Format("@{0},{1}", list.x + list.width - 40, middle)});
  }
  Advance(1);
  ASSERT_TRUE(isShown(1));
  EXPECT_FALSE(isShown(4));
  Tap("picturebook_sheet_for_avatar_equipment_scroll_item");
  Advance(1);
  EXPECT_TRUE(isShown(4));
  EXPECT_FALSE(Sees("avatar_parts_picturebook_item/badge"));
}

TEST(PicturebookGrowthTest, PicturesAfterTheSecondAreAllOfTheRipeCrop) {
  const CropMB crop{.id = 302, .cropFamily = 3};
  EXPECT_THAT(CropGrowthPictureAddresses(crop, 4),
              testing::ElementsAre("Image/Crop/3/First/first", "Image/Crop/3/Second/second",
                                   "Image/Crop/3/Final/302/final", "Image/Crop/3/Final/302/final"));
}

TEST(PicturebookBadgesTest, AStatusIsCompletedOnceEveryStageOfItsEntryIsClaimed) {
  UseShippedMaster();
  const UserPicturebookStatusInfo best = Crop(1, 101, 9, QualityType::SS);
  const UserPicturebookStatusInfo fair = Crop(2, 102, 9, QualityType::B);
  std::vector<UserPicturebookInfo> received;
  for (int n = 1; n <= 5; ++n) received.push_back({.picturebookId = Stage(101, n)});
  for (int n = 1; n <= 2; ++n) received.push_back({.picturebookId = Stage(102, n)});
  // An entry that the book has no stages for has nothing left to claim.
  const UserPicturebookStatusInfo unstaged = Crop(3, 999, 1);
  EXPECT_THAT(PicturebookBadges::CompletedUserPicturebookStatusIdList({best, fair, unstaged}, received),
              testing::ElementsAre(1, 3));
}

// The receivable sheets join the stored list in the order of their records, each once: the list is kept as it grows.
TEST_F(PicturebookDialog, TheOpeningPassListsReceivableSheetsInTheOrderOfTheirRecords) {
  const DateTime unreceived = QenEnv::Epoch();
  const std::vector<UserPicturebookSheetInfo> sheets = {
      {.id = 1, .picturebookSheetId = 301, .bonusLevel = 1, .receivedTime = unreceived},
      {.id = 2, .picturebookSheetId = 101, .bonusLevel = 1, .receivedTime = unreceived},
      {.id = 3, .picturebookSheetId = 201, .bonusLevel = 1, .receivedTime = DateTime(2026, 5, 1)},
      {.id = 4, .picturebookSheetId = 301, .bonusLevel = 2, .receivedTime = unreceived},
      {.id = 5, .picturebookSheetId = 102, .bonusLevel = 1, .receivedTime = unreceived}};
  PicturebookBadges::InitializeBadges(sheets);
  EXPECT_THAT(LocalPrefsUtil::Badge::PicturebookReceivableSheetIdList.Get(), testing::ElementsAre(301, 101, 102));
}

}  // namespace
}  // namespace velmora
