// The obje box and the detail window, by taps against a real server: each step of strengthening, the lock, and what a
// refused step leaves behind.
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/lists.h"
#include "master/constants/battle.h"
#include "master/constants/const_manager.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/obje.h"
#include "master/tables/system.h"
#include "platform/ui/controls.h"
#include "prefs/sort.h"
#include "rules/obje_growth.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "tests/garden/garden_test.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

constexpr int64_t kSprout = 300001;
constexpr int64_t kObjeBoxOpenTask = 10010004;

class ObjeStrengthening : public GardenTest {
 protected:
  ObjeStrengthening() {
    const auto drop = PropertyTypeExtends::Drop(GetMasterOf<ObjeMB>().Require(kSprout).category, DropSizeType::S);
    std::vector<ItemMI> items = {{.itemType = ItemType::Obje, .itemId = kSprout, .num = 2},
                                 Property(PropertyType::Exp, 200'000),
                                 Property(PropertyType::Coin, 100'000),
                                 Property(PropertyType::Rainbow, 100),
                                 Property(drop, 500)};
    for (int64_t material = 1; material <= 7; ++material)
      items.push_back({.itemType = ItemType::Material, .itemId = material, .num = 20});
    server.Grant(ApplicationContext::userId(), items);
    Run(APIConnection::GetUserInfo().AsUnit());
  }

  static ItemMI Property(PropertyType property, int num) {
    return {.itemType = ItemType::Property, .itemId = static_cast<int64_t>(property), .num = num};
  }

  void OpenDetail() {
    CompleteTask(kObjeBoxOpenTask);
    EnterGarden();
    Tap("objeBoxTab");
    WaitFor("obje_box_window/objeList");
    Advance(1);
    Tap("&IconImage/Obje/300001/Card/first");
    WaitFor("obje_detail_window/levelUpButton");
    Advance(1);
  }

  UserObjeInfo Served() {
    const UserDataInfo data = server.UserData(ApplicationContext::userId());
    return *FindBy(data.userObjeList, &UserObjeInfo::objeId, kSprout);
  }
};

TEST_F(ObjeStrengthening, LevelRankGradeBuildAndLockFollowTheServer) {
  OpenDetail();
  const UserObjeInfo before = Served();
  Tap("obje_detail_window/levelUpButton");
  Advance(1);
  EXPECT_EQ(Served().level, before.level + 1);
  EXPECT_EQ(TextOf("obje_detail_window/levelText"), std::to_string(Served().level));
  // The level panel bears the obje's category as the status above it does.
  const int category = static_cast<int>(GetMasterOf<ObjeMB>().Require(Served().objeId).category);
  EXPECT_EQ(Look(Format("obje_detail_window/&Icon/obje_category_{0}", category)).size(), 2u);
  Shot("obje_detail_level");

  Tap("[OBJE_DETAIL_RANK]");
  Tap("obje_detail_window/rankUpButton");
  Advance(1);
  EXPECT_EQ(Served().rank, before.rank + 1);

  Tap("[OBJE_DETAIL_GRADE]");
  Tap("obje_detail_window/gradeUpButton");
  Advance(6);
  EXPECT_EQ(Served().grade, before.grade + 1);

  Tap("[OBJE_DETAIL_BUILD]");
  Shot("obje_detail_build");
  const std::string firstBuild = "obje_300001_" + ObjeUtil::GetBuildStr(1);
  ASSERT_THAT(Look(firstBuild), testing::SizeIs(1));  // On the temporary base: it stands on no site.
  Tap("obje_detail_window/buildUpButton");
  Advance(14);
  EXPECT_EQ(Served().build, 2);
  EXPECT_EQ(Served().num, 1);
  // The temporary object is rebuilt at the new build, and the one before is gone.
  EXPECT_FALSE(Sees(firstBuild));
  EXPECT_TRUE(Sees("obje_300001_" + ObjeUtil::GetBuildStr(2)));
  Tap("obje_detail_window/buildUpRewardButton");
  Tap("[RECEIVE]");
  WaitFor("common_receive_dialog/okButton");
  Tap("common_receive_dialog/okButton");
  EXPECT_EQ(Served().receivedRewardBuildList, std::vector<int32_t>{2});
  Tap("obje_build_up_reward_dialog/closeButton");

  Tap("obje_detail_window/lockToggle");
  Advance(1);
  EXPECT_TRUE(Served().isLocked);

  Tap("obje_detail_window/closeButton");
  WaitFor("obje_box_window/objeList");
  Advance(1);
  EXPECT_TRUE(Sees("=Lv." + std::to_string(Served().level)));
}

// The Build tab's two cards hide their grade stars alone: the level, the power and the rank plate stay on both.
TEST_F(ObjeStrengthening, TheBuildCardsHideOnlyTheirStars) {
  OpenDetail();
  Tap("[OBJE_DETAIL_RANK]");
  Tap("obje_detail_window/rankUpButton");
  Advance(1);
  ASSERT_GE(Served().rank, 1);
  Tap("[OBJE_DETAIL_BUILD]");
  Advance(0.5);
  Shot("obje_detail_build_cards");
  for (const char* card : {"currentBuildCard", "nextBuildCard"}) {
    SCOPED_TRACE(card);
    const Widget view(SceneObject::FindByName(card));
    EXPECT_FALSE(view.Find("gradePanel").IsActive());
    EXPECT_TRUE(view.Find("levelText").IsActive());
    EXPECT_TRUE(view.Find("objePowerText").IsActive());
    EXPECT_TRUE(view.Find("rankTextImage").IsActive());
  }
}

// The next build's card shows the obje as that build makes it: once built, the obje's own card reads the power that
// the card beside it read before, and not the power it had.
TEST_F(ObjeStrengthening, TheNextBuildsCardShowsThePowerTheBuildGives) {
  const auto power = [](const char* card) {
    return Label(Widget(SceneObject::FindByName(card)).Find("objePowerText")).GetText();
  };
  OpenDetail();
  Tap("[OBJE_DETAIL_BUILD]");
  Advance(0.5);
  const std::string next = power("nextBuildCard");
  ASSERT_NE(next, power("currentBuildCard"));
  Tap("obje_detail_window/buildUpButton");
  Advance(14);
  ASSERT_EQ(Served().build, 2);
  EXPECT_EQ(power("currentBuildCard"), next);
}

TEST_F(ObjeStrengthening, AStaleStepIsRefusedAndTheWindowCatchesUp) {
  OpenDetail();
  const int level = Served().level;
  // The other device levels the obje up first.
  server.RefuseNext("obje/levelUp", "already enhanced");
  AllowError("already enhanced");
  Tap("obje_detail_window/levelUpButton");
  WaitFor("[ALREADY_ENHANCED]");
  Tap("common_dialog/okButton");
  Advance(1);
  EXPECT_EQ(Served().level, level);
  EXPECT_TRUE(Sees("obje_detail_window/levelUpButton"));
}

// The grade tab shows the rainbows of the table's row for the grade the obje stands at, the top grade too, while the
// button stays greyed there.
TEST_F(ObjeStrengthening, AtTheTopGradeTheRowForItStillShowsItsRainbows) {
  server.Grant(ApplicationContext::userId(), {Property(PropertyType::Rainbow, 300)});
  Run(APIConnection::GetUserInfo().AsUnit());
  OpenDetail();
  // Over the tables that the garden has loaded.
  std::vector<ObjeGradeUpTableMB> rows(GetMasterOf<ObjeGradeUpTableMB>().begin(),
                                       GetMasterOf<ObjeGradeUpTableMB>().end());
  rows.push_back({.id = 5, .nextGrade = 6, .num = 250, .cost = 10'000});
  MasterRecord::SetMasterOf(std::move(rows));
  Tap("[OBJE_DETAIL_GRADE]");
  for (int step = 0; step < 4 && Served().grade < 5; ++step) {
    Tap("obje_detail_window/gradeUpButton");
    Advance(6);
  }
  ASSERT_EQ(Served().grade, 5);
  EXPECT_TRUE(Sees("medium_long_icon_item/&IconImage/Property/9"));
  EXPECT_TRUE(Sees("obje_detail_window/gradeMaxText"));
  EXPECT_TRUE(Sees("obje_detail_window/gradeUpButtonGrayOut"));
  Shot("obje_detail_top_grade");
}

// The top-grade mark stands for the top grade itself: an obje whose grade lies beyond the top that the master sets
// shows the grade tab closed, without the mark.
TEST_F(ObjeStrengthening, TheTopGradeMarkShowsAtTheTopGradeOnly) {
  CompleteTask(kObjeBoxOpenTask);
  EnterGarden();
  ASSERT_EQ(Served().grade, 1);
  Tap("objeBoxTab");
  WaitFor("obje_box_window/objeList");
  for (const auto& [top, isMarked] : {std::pair{"1", true}, std::pair{"0", false}}) {
    OverrideConstants({{"ObjeMaxGrade", top}});
    Advance(1);
    Tap("&IconImage/Obje/300001/Card/first");
    WaitFor("obje_detail_window/levelUpButton");
    Tap("[OBJE_DETAIL_GRADE]");
    Advance(1);
    EXPECT_EQ(Sees("obje_detail_window/gradeMaxText"), isMarked) << "top grade " << top;
    EXPECT_FALSE(Sees("obje_detail_window/gradeArrowPanel")) << "top grade " << top;
    Tap("obje_detail_window/closeButton");
    WaitFor("obje_box_window/objeList");
  }
}

// Each card of the Build tab bears the mark of its build; the next card's stops at the last build that the master sets.
TEST_F(ObjeStrengthening, TheBuildCardsBearTheirBuildsMark) {
  CompleteTask(kObjeBoxOpenTask);
  EnterGarden();
  ASSERT_EQ(Served().build, 1);
  Tap("objeBoxTab");
  WaitFor("obje_box_window/objeList");
  const struct {
    const char* top;
    const char* current;
    const char* next;
  } cases[] = {{"7", "Icon/obje_build_1", "Icon/obje_build_2"}, {"1", "Icon/obje_build_1", "Icon/obje_build_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("top build {0}", c.top));
    OverrideConstants({{"ObjeMaxBuild", c.top}});
    Advance(1);
    Tap("&IconImage/Obje/300001/Card/first");
    WaitFor("obje_detail_window/levelUpButton");
    Tap("[OBJE_DETAIL_BUILD]");
    Advance(0.5);
    const auto mark = [](const char* name) { return Image(SceneObject::FindByName(name)).Address(); };
    EXPECT_EQ(mark("currentBuildImage"), c.current);
    EXPECT_EQ(mark("nextBuildImage"), c.next);
    EXPECT_TRUE(Sees("obje_detail_window/nextBuildImage"));
    if (std::string_view(c.top) == "7") Shot("obje_detail_build_marks");
    Tap("obje_detail_window/closeButton");
    WaitFor("obje_box_window/objeList");
  }
}

// A build-up paid in copies of another obje shows that obje's icon, held or not: the cost reads 0 of what is needed
// where the player holds none of it.
TEST_F(ObjeStrengthening, TheBuildCostShowsTheObjeItIsPaidIn) {
  CompleteTask(kObjeBoxOpenTask);
  EnterGarden();
  Tap("objeBoxTab");
  WaitFor("obje_box_window/objeList");
  const std::vector<ObjeBuildUpTableMB> shipped(GetMasterOf<ObjeBuildUpTableMB>().begin(),
                                                GetMasterOf<ObjeBuildUpTableMB>().end());
  constexpr int64_t kUnheld = 200003;
  ASSERT_EQ(FindBy(ApplicationContext::UserData().userObjeList, &UserObjeInfo::objeId, kUnheld), nullptr);
  const struct {
    int64_t itemId;
    int64_t shownObje;
    const char* cost;
  } cases[] = {{0, kSprout, "1/2"}, {kUnheld, kUnheld, "0/2"}};
  for (const auto& [itemId, shownObje, cost] : cases) {
    SCOPED_TRACE(itemId);
    std::vector<ObjeBuildUpTableMB> rows{
        {.id = -1, .buildType = 1, .nextBuild = 2, .itemType = ItemType::Obje, .itemId = itemId, .num = 2}};
    rows.insert(rows.end(), shipped.begin(), shipped.end());
    MasterRecord::SetMasterOf(std::move(rows));
    Advance(1);
    Tap("&IconImage/Obje/300001/Card/first");
    WaitFor("obje_detail_window/levelUpButton");
    Tap("[OBJE_DETAIL_BUILD]");
    Advance(0.5);
    EXPECT_EQ(TextOf("obje_detail_window/buildCostText"), cost);
    EXPECT_TRUE(Sees(Format("obje_detail_window/&IconImage/Obje/{0}/Icon/first", shownObje)));
    if (itemId == kUnheld) Shot("obje_detail_build_unheld_cost");
    Tap("obje_detail_window/closeButton");
    WaitFor("obje_box_window/objeList");
  }
}

TEST_F(ObjeStrengthening, ARankUpMaterialIsSoughtInTheBattlesOnceTheyAreOpen) {
  OpenDetail();
  Tap("[OBJE_DETAIL_RANK]");
  const std::string material = "medium_long_icon_item/iconButton";
  // Before the battles open, and with no shop selling it, the player is told why.
  Tap(material);
  WaitFor("[BATTLE_OPEN_TASK_NOT_CLEARED_MESSAGE]");
  Tap("common_dialog/okButton");

  CompleteTask(ConstBattle::OpenTaskId());
  Run(APIConnection::GetUserInfo().AsUnit());
  Advance(5);  // The toast of the completed task goes first.
  Tap(material);
  WaitFor("battle_filtered_material_dialog/closeButton");
  Shot("obje_detail_material_battles");
  Tap("battle_filtered_material_dialog/closeButton");
  WaitUntilGone("battle_filtered_material_dialog");
  EXPECT_TRUE(Sees("obje_detail_window/rankUpButton"));
}

}  // namespace
}  // namespace velmora
