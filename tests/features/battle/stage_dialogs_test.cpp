// Choosing a stage and a formation: what the stage selection offers, what the detail panel asks before a start or a
// skip, and how the formation dialog fills its slots.
#include "features/battle/battle_select_formation_dialog.h"
#include "features/battle/battle_select_stage_dialog.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/obje.h"
#include "master/tables/task.h"
#include "prefs/battle.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/user_cache.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t kGnome = 300001;
constexpr int64_t kFrog = 300002;
constexpr int64_t kGoldenGnome = 300010;  // The gnome's secret.
const DateTime kLongAgo{2024, 5, 10, 12, 0};

// The player starts with 100 free orbs, the first cup open and no objes. Tests add objes with Hold
// and cleared stages with Cleared, and read the screen back with Cards and Names.
class StageDialogs : public InterfaceTest {
 protected:
  StageDialogs() {
    auto& data = ApplicationContext::UserData();
    data.user = UserInfo{.id = 1};
    data.userDetail = UserDetailInfo{.userId = 1, .name = "Mio", .gender = GenderType::Female};
    data.userCurrency = UserCurrencyInfo{};
    data.userCurrency->free = 100;
    // The avatar is a copy of the first row of the battle avatar decks, which must therefore not
    // be empty; the formation dialog shows the player's thumbnail.
    data.userAvatar = UserAvatarInfo::Create(*GetMasterOf<BattleAvatarDeckMB>().begin());
    data.userAvatar->userId = 1;
    // Marked as seen, the page about secrets does not come up over the formation dialog; the test
    // of that page sets this back to false.
    LocalPrefsUtil::Battle::IsSeenSubObjeDescriptionPopup.Set(true);
    // The garden area that opens the first cup.
    for (const TaskMB& task : GetMasterOf<TaskMB>()) {
      // Every task of the area needs its completion record, and no other area gets any, which is
      // why only one cup is listed below.
      if (task.targetAreaId == 1005) data.userTaskList.push_back({.taskId = task.id, .completeTime = kLongAgo});
    }
  }

  // Adds an obje straight to the cached user data, so it must run before the dialog is created.
  // The id also sets the strength: id 1 has a big of 100 and id 2 has 200, so among equal objes
  // the later id is the stronger one.
  static int64_t Hold(int64_t id, int64_t objeId, int level = 3) {
    UserObjeInfo obje;
    obje.id = id;
    obje.objeId = objeId;
    obje.num = 1;
    obje.level = level;
    obje.rank = obje.build = 1;
    obje.grade = 2;
    obje.natureSet = {.big = static_cast<int32_t>(100 * id), .fresh = 50};
    ApplicationContext::UserData().userObjeList.push_back(obje);
    return id;
  }

  // One clear with its first reward taken: the stage can be skipped, and its next battle is no
  // longer a first victory.
  static UserBattleInfo Cleared(int64_t stageId) {
    return {.battleStageId = stageId, .completeTime = kLongAgo, .totalClearNum = 1, .isFirstRewardItemReceived = true};
  }

  // Where the pictures of the obje are, top to bottom and left to right.
  std::vector<std::string> Cards(int64_t objeId) {
    // The id is looked for anywhere within the picture's name. That tells the objes apart as long
    // as no id is part of another; 300001 and 300010 are not.
    std::vector<Vec2> centers;
    for (const Sighting& seen : Look()) {
      if (seen.picture.find(std::to_string(objeId)) != std::string::npos) centers.push_back(seen.rect.Center());
    }
    // The canvas counts up from the bottom.
    std::ranges::sort(centers, [](Vec2 a, Vec2 b) { return std::pair(-a.y, a.x) < std::pair(-b.y, b.x); });
    // Each centre is written as a point that Tap accepts. The same text also serves as a position:
    // two equal entries, taken before and after a redraw, mean that the card has not moved.
    std::vector<std::string> taps;
    for (const Vec2 center : centers) taps.push_back(Format("@{0},{1}", center.x, center.y));
    return taps;
  }

  std::vector<std::string> Names(const std::string& cell) {
    std::vector<std::string> names;
    for (const Sighting& name : Look(cell + "/itemName")) names.push_back(name.text);
    return names;
  }
};

TEST_F(StageDialogs, TheAreasLeadToTheStagesAndTheDetail) {
  const auto answers =
      Record(BattleSelectStageDialogFactory::Create({.userBattleList = {Cleared(101)}, .challengedNum = 0}));
  Advance(1);
  Shot("battle_select_stage_areas");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  EXPECT_THAT(Names("battle_area_scroll_item"), ElementsAre("Meadow Cup"));
  // One cleared stage of three makes 33%.
  EXPECT_EQ(TextOf("percentText"), "33%");
  Tap("=Meadow Cup");
  // The later stage stands on top: 102 is the baker and 101, the cleared one, is Mio. Stage 103 is
  // not listed yet.
  EXPECT_THAT(Names("battle_stage_scroll_item"), ElementsAre("Toto the Baker", "Mio the Apprentice"));
  EXPECT_EQ(Look("battle_stage_scroll_item/clearedImage").size(), 1);
  Tap("=Toto the Baker");
  Shot("battle_select_stage_detail");
  EXPECT_THAT(ClippedTexts(), IsEmpty());
  EXPECT_EQ(TextOf("stageNameText"), "Toto the Baker");
  EXPECT_TRUE(Sees("battleSkipButtonGrayOutPanel")) << "not cleared yet";
  // Back goes up one panel at a time, from the detail to the stages and not straight to the areas.
  Tap("backButton");
  EXPECT_THAT(Names("battle_stage_scroll_item"), ElementsAre("Toto the Baker", "Mio the Apprentice"));
  Tap("closeButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1);
  // Closing without a choice still gives an answer, with 0 for the stage, so a caller has to check
  // for 0 before it starts a battle.
  EXPECT_EQ(answers->front().battleStageId, 0);
}

TEST_F(StageDialogs, APreselectedStageOpensOnItsDetailAndSkipsAClearedStage) {
  const auto answers = Record(BattleSelectStageDialogFactory::Create(
      {.userBattleList = {Cleared(101)}, .challengedNum = 1, .battleStageId = 101}));
  Advance(1);
  EXPECT_EQ(TextOf("stageNameText"), "Mio the Apprentice");
  // Opened straight on the detail, the dialog has no earlier panel to go back to.
  EXPECT_FALSE(Sees("backButton"));
  EXPECT_FALSE(Sees("nextStageButton"));
  EXPECT_FALSE(Sees("battleSkipButtonGrayOutPanel"));
  // The count starts at 1. One battle fought and two skips make three, which stays short of the
  // fourth of the day, the first that costs orbs.
  Tap("plusButton");
  EXPECT_EQ(TextOf("skipTimesNumText"), "2");
  Tap("battleSkipButton");
  Tap("[YES]");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1);
  EXPECT_EQ(answers->front().battleStageId, 101);
  EXPECT_EQ(answers->front().skipTimesNum, 2);
  // A skip needs no formation, so the answer carries the stage and the count but no objes.
  EXPECT_THAT(answers->front().userObjeIdList, IsEmpty());
}

TEST_F(StageDialogs, TheTabsAndTheBackButtonFollowThePanelEvenAfterAPreselectedStage) {
  BattleSelectStageDialogFactory::Create({.userBattleList = {Cleared(101)}, .battleStageId = 101}).Subscribe();
  Advance(1);
  // One step of a walk through the dialog: what to tap and what must be seen after it. The rows
  // depend on their order, since each starts from the panel that the row before it left open; the
  // empty tap stands for the dialog as it opens.
  struct Panel {
    const char* tap;
    bool back, next, stageCover, detailCover;
  };
  // Area, stage and detail covers stand by the panel alone, whatever was chosen before.
  const Panel panels[] = {
      {"", false, false, false, false},          {"areaSelectButton", false, true, true, true},
      {"=Meadow Cup", true, false, false, true}, {"=Mio the Apprentice", true, false, false, false},
      {"backButton", true, false, false, true},
  };
  for (const Panel& panel : panels) {
    if (*panel.tap) Tap(panel.tap);
    EXPECT_EQ(Sees("backButton"), panel.back) << panel.tap;
    EXPECT_EQ(Sees("nextStageButton"), panel.next) << panel.tap;
    EXPECT_EQ(Sees("stageSelectButtonGrayOutPanel"), panel.stageCover) << panel.tap;
    EXPECT_EQ(Sees("stageDetailButtonGrayOutPanel"), panel.detailCover) << panel.tap;
  }
  // The last row ended on the stages, so this leads to the areas, where the stage tab is covered
  // again although a cup had been chosen.
  Tap("backButton");
  Tap("stageSelectButtonGrayOutPanel");
  EXPECT_FALSE(Sees("battle_stage_scroll_item")) << "the cover takes the tap";
}

TEST_F(StageDialogs, TheDetailShowsTheRivalsCardsWithTheirSecrets) {
  // The player holds no objes here, so a picture found on the screen can only come from the
  // rival's cards.
  BattleSelectStageDialogFactory::Create({.battleStageId = 202}).Subscribe();
  Advance(1);
  Shot("battle_select_stage_rival_cards");
  EXPECT_THAT(Cards(kGnome), testing::SizeIs(1));
  EXPECT_THAT(Cards(kGoldenGnome), testing::SizeIs(1)) << "the gnome's golden secret";
}

TEST_F(StageDialogs, StartAndSkipCountTheOrbsAsThePanelLastShowedThem) {
  for (const char* button : {"battleStartButton", "battleSkipButton"}) {
    // Short of the 10 orbs that the fourth battle costs. It is set anew on each pass, because the
    // pass before left 100 behind.
    ApplicationContext::UserData().userCurrency->free = 5;
    BattleSelectStageDialogFactory::Create({.userBattleList = {Cleared(101)}, .challengedNum = 3, .battleStageId = 101})
        .Subscribe();
    Advance(1);
    // Orbs that arrive behind the panel's back count once it looks again.
    ApplicationContext::UserData().userCurrency->free = 100;
    // The panel was drawn with 5 orbs and still goes by them, so both buttons report missing orbs
    // although 100 are there by now.
    Tap(button);
    EXPECT_TRUE(Sees("[MISSING_ORB_MESSAGE]")) << button;
    Tap("[NO]");
    // The name of the dialog in front picks out its own close button, whatever else is open.
    Tap("battle_select_stage_dialog/closeButton");
    Advance(0.5);
  }
}

TEST_F(StageDialogs, AtTheLimitTheStartExplainsItAndGoesNoFurther) {
  // Six battles are the limit at VIP 0, the level this player has by default.
  const auto answers = Record(BattleSelectStageDialogFactory::Create(
      {.userBattleList = {Cleared(101)}, .challengedNum = 6, .battleStageId = 101}));
  Advance(1);
  EXPECT_FALSE(Sees("battleStartButtonGrayOutPanel")) << "a higher VIP level is reachable";
  Tap("battleStartButton");
  EXPECT_TRUE(Sees("[BATTLE_SELECT_FAILURE_REASON_2]"));
  Tap("[NO]");
  EXPECT_THAT(*answers, IsEmpty());
}

TEST_F(StageDialogs, TheStartIsCoveredOnlyAtTheTopVipRowAndAPaidOneAsksItsPrice) {
  struct Case {
    int vipLevel;
    int challengedNum;
    bool isCovered;
    const char* asked;  // On a tap of the start, when it is not covered.
  };
  // After three battles the fourth costs 10, which the 100 orbs cover. After six, VIP 0 has none
  // left, but a higher level would allow more. At VIP 10 with 26 fought there is no higher level
  // to point to, so the button itself is covered.
  const Case cases[] = {
      {0, 3, false, "=Spend 10 orbs on this battle?"},
      {0, 6, false, "[BATTLE_SELECT_FAILURE_REASON_2]"},
      {10, 26, true, ""},
  };
  for (const Case& test : cases) {
    ApplicationContext::UserData().userDetail->vipLevel = test.vipLevel;
    const auto answers = Record(BattleSelectStageDialogFactory::Create(
        {.userBattleList = {Cleared(101)}, .challengedNum = test.challengedNum, .battleStageId = 101}));
    Advance(1);
    EXPECT_EQ(Sees("battleStartButtonGrayOutPanel"), test.isCovered) << test.vipLevel;
    if (!test.isCovered) {
      Tap("battleStartButton");
      EXPECT_TRUE(Sees(test.asked)) << test.asked;
      Tap("[NO]");
    }
    // Neither a refusal nor a covered button answers the request; the stage dialog stays open and
    // has to be closed before the next case.
    EXPECT_THAT(*answers, IsEmpty());
    Tap("battle_select_stage_dialog/closeButton");
    Advance(0.5);
  }
}

TEST_F(StageDialogs, TheFormationFillsSlotsInOrderAndAttachesOwnedSecrets) {
  const int64_t gnome = Hold(1, kGnome);
  const int64_t frog = Hold(2, kFrog);
  const int64_t secret = Hold(3, kGoldenGnome);
  Hold(4, 100001);  // Of the garden: never offered.
  const auto answers = Record(BattleSelectFormationDialogFactory::Create({.battleStageId = 101}));
  Advance(1);
  EXPECT_EQ(TextOf("selectedObjeNumText"), "0/3");
  EXPECT_TRUE(Sees("okButtonGrayOutPanel"));
  // Two slots are filled, not three: the golden gnome comes along with the gnome without taking a
  // slot of its own.
  Tap("autoSelectButton");
  Shot("battle_select_formation");
  EXPECT_EQ(TextOf("selectedObjeNumText"), "2/3");
  Tap("okButton");
  EXPECT_TRUE(Sees("battle_challenge_confirm_dialog/contentText"));
  EXPECT_EQ(TextOf("battle_challenge_confirm_dialog/contentText"),
            "You can still place 1 more objes (2/3). Battle as you are?");
  Tap("challengeBattleButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1);
  // By their own big the frog leads with 200 against 100. The secret's 300 goes to the gnome and
  // puts it first.
  EXPECT_THAT(answers->front().userObjeIdList, ElementsAre(gnome, frog)) << "the gnome's secret counts for it";
  EXPECT_THAT(answers->front().secretUserObjeIdList, ElementsAre(secret));
  // The choice is also kept in the prefs, and there it holds the bases alone, without the secret.
  EXPECT_THAT(LocalPrefsUtil::Battle::GetSelectedUserObjeIdList(3), ElementsAre(gnome, frog));
}

TEST_F(StageDialogs, ASecretComesAndGoesWithItsBaseOnceAskedAndAHoldShowsTheStatus) {
  Hold(1, kGnome);
  Hold(2, kFrog);
  Hold(3, kGoldenGnome);
  BattleSelectFormationDialogFactory::Create({.battleStageId = 101}).Subscribe();
  Advance(1);
  // The cards of the list, by the picture each shows.
  const auto card = [this](int64_t objeId) {
    // The rival's cards and the filled slots show the same pictures higher up. Since the canvas
    // counts from the bottom, a centre below 1300 leaves only the cards of the list.
    for (const Sighting& seen : Look()) {
      if (seen.view == "battle_select_formation_dialog" &&
          seen.picture.find(std::to_string(objeId)) != std::string::npos && seen.rect.Center().y < 1300)
        return Format("@{0},{1}", seen.rect.Center().x, seen.rect.Center().y);
    }
    // Spelled out as a std::string because all returns of a lambda without a declared type must
    // deduce the same one.
    return std::string("nothing");
  };
  // Turned down, the question changes nothing; agreed to, the base comes with its secret.
  Tap(card(kGoldenGnome));
  Shot("battle_formation_secret_confirm");
  // The question names the base, the gnome, and not the golden one that was tapped, since the base
  // is what would be added.
  EXPECT_EQ(TextOf("secret_obje_confirm_dialog/contentText"),
            Text("[BATTLE_SELECT_FORMATION_SECRET_OBJE_CONFIRM_1]", GetMasterOf<ObjeMB>().Require(kGnome).name()));
  Tap("secret_obje_confirm_dialog/closeButton");
  Advance(0.5);
  EXPECT_EQ(TextOf("selectedObjeNumText"), "0/3");
  Tap(card(kGoldenGnome));
  Tap("secret_obje_confirm_dialog/okButton");
  Advance(0.5);
  // The pair takes a single slot, so the count goes to 1 and not to 2.
  EXPECT_EQ(TextOf("selectedObjeNumText"), "1/3");
  // Asked again, it would leave with its base.
  Tap(card(kGoldenGnome));
  EXPECT_EQ(TextOf("secret_obje_confirm_dialog/contentText"),
            Text("[BATTLE_SELECT_FORMATION_SECRET_OBJE_CONFIRM_2]", GetMasterOf<ObjeMB>().Require(kGnome).name()));
  // Agreeing here takes out the base together with its secret, which empties the slot again.
  Tap("secret_obje_confirm_dialog/okButton");
  Advance(0.5);
  EXPECT_EQ(TextOf("selectedObjeNumText"), "0/3");
  // A long press opens the status of the obje, where a short tap would choose it.
  LongPress(card(kFrog), 0.5);
  Advance(0.5);
  EXPECT_TRUE(Sees("obje_status_dialog"));
}

TEST_F(StageDialogs, TapsRedrawTheFormationInPlaceAndTakeOneSecretAtATime) {
  // The ids decide the order of the automatic choice: the second gnome has 200 and the first 100,
  // and both gain from the secret, which puts them ahead of the frog with 300.
  Hold(1, kGnome);
  Hold(2, kGnome);
  const int64_t frog = Hold(3, kFrog);
  const int64_t secret = Hold(4, kGoldenGnome);
  const auto answers = Record(BattleSelectFormationDialogFactory::Create({.battleStageId = 101}));
  Advance(1);
  EXPECT_TRUE(Sees("myThumbnailIcon"));
  // The strongest gnome, the other gnome, the frog; both gnomes ride with the one golden gnome.
  Tap("autoSelectButton");
  Advance(1);
  EXPECT_EQ(TextOf("selectedObjeNumText"), "3/3");
  const auto frogCards = Cards(kFrog);
  // The frog is seen twice, in its slot and in the list. Cards runs from top to bottom, so the
  // back one is the list's, and tapping it takes the frog out of the formation.
  ASSERT_EQ(frogCards.size(), 2);
  Tap(frogCards.back());
  EXPECT_EQ(TextOf("selectedObjeNumText"), "2/3");
  EXPECT_THAT(Cards(kFrog), ElementsAre(frogCards.back())) << "the list stays where it was";
  // Emptying the first slot leaves the second in place, and the next obje takes the first.
  const auto gnomeCards = Cards(kGnome);
  ASSERT_GE(gnomeCards.size(), 3) << "the rival's, then the two slots";
  // Index 0 is the rival's gnome, so index 1 is the first slot, which holds gnome 2.
  Tap(gnomeCards[1]);
  EXPECT_EQ(TextOf("selectedObjeNumText"), "1/3");
  Tap(frogCards.back());
  // The frog's topmost picture now stands exactly where gnome 2 stood, which shows that the free
  // first slot was filled and gnome 1 did not move up.
  EXPECT_EQ(Cards(kFrog).front(), gnomeCards[1]);
  Tap("okButton");
  Tap("challengeBattleButton");
  Advance(0.5);
  ASSERT_EQ(answers->size(), 1);
  // The answer follows the slots: the frog in the first and gnome 1 in the second, the third being
  // empty.
  EXPECT_THAT(answers->front().userObjeIdList, ElementsAre(frog, 1));
  EXPECT_THAT(answers->front().secretUserObjeIdList, ElementsAre(secret)) << "one gnome still has it";
}

TEST_F(StageDialogs, TheSecretObjePageShowsOnceWhereSecretsAreInvolved) {
  LocalPrefsUtil::Battle::IsSeenSubObjeDescriptionPopup.Set(false);
  Hold(1, kFrog);
  // The baker brings no secret and the frog has none.
  BattleSelectFormationDialogFactory::Create({.battleStageId = 102}).Subscribe();
  Advance(1);
  EXPECT_FALSE(Sees("web_view_dialog"));
  Tap("battle_select_formation_dialog/closeButton");
  Advance(0.5);
  // Sage the herbalist's gnome brings its golden secret.
  for (const bool isShown : {true, false}) {
    // The same request runs twice. Stage 102 did not use up the page, so the first pass still
    // shows it, and that showing keeps it away on the second.
    BattleSelectFormationDialogFactory::Create({.battleStageId = 202}).Subscribe();
    Advance(1);
    EXPECT_EQ(Sees("web_view_dialog"), isShown);
    if (isShown) {
      Shot("battle_secret_obje_page");
      Tap("web_view_dialog/closeButton");
      Advance(0.5);
    }
    Tap("battle_select_formation_dialog/closeButton");
    Advance(0.5);
  }
}

TEST_F(StageDialogs, FitInFourLanguages) {
  Hold(1, kGnome);
  Hold(2, kFrog);
  InEachLanguage([&](InAppLanguage language) {
    // The dialogs are made anew for each language so that their texts are built in it, and each
    // opens only when the loop below subscribes to it.
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"areas", BattleSelectStageDialogFactory::Create({.userBattleList = {Cleared(101)}}).AsUnit()},
        {"detail", BattleSelectStageDialogFactory::Create(
                       {.userBattleList = {Cleared(101)}, .challengedNum = 4, .battleStageId = 101})
                       .AsUnit()},
        {"formation", BattleSelectFormationDialogFactory::Create({.battleStageId = 202}).AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(1);
      // The number of the language is part of the name, so the pictures of one language do not
      // replace those of another.
      const std::string shot = Format("battle_{0}_{1}", name, static_cast<int>(language));
      Shot(shot);
      EXPECT_THAT(ClippedTexts(), IsEmpty()) << shot;
      Tap("closeButton");
      Advance(0.5);
    }
  });
}

}  // namespace
}  // namespace velmora
