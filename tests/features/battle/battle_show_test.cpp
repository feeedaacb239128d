// The show of a battle on its ground: the fills over the plots, the clock's speed, a skip, and the end state.
#include "avatar/battle_player.h"
#include "base/scheduler.h"
#include "features/battle/battle_game_controller.h"
#include "features/battle/battle_main_effect.h"
#include "features/battle/battle_result_panel.h"
#include "features/battle/stage/battle_stage.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/farm.h"
#include "master/tables/obje.h"
#include "prefs/battle.h"
#include "scene/battle_ground.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_farm_property.h"
#include "server/context/application_context.h"
#include "services/core/scenes/scene_type.h"
#include "services/core/sound/sound_manager.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using Results = std::vector<UserBattleCropResultInfo>;

// The first share is rounded and the second takes the rest: 505 of 1000 is 50.5, so 51 and 49,
// where rounding both could miss 100. With no points at all both stay 0, the one case that does
// not add up to 100. The time scale follows the longer of the two formations, whichever side has
// it: 15 still plays at 1, 20 at 0.75 and 40 at 0.5.
TEST(BattlePanelRules, TheFinalSharesAddUpAndLongFormationsPlayFaster) {
  const struct {
    int mine, theirs, a, b;
  } shares[] = {{505, 495, 51, 49}, {50, 50, 50, 50}, {1, 2, 33, 67}, {0, 7, 0, 100}, {0, 0, 0, 0}};
  for (const auto& share : shares) {
    EXPECT_EQ(BattleResultPanelRules::FinalPercents(share.mine, share.theirs), std::pair(share.a, share.b))
        << share.mine << " against " << share.theirs;
  }
  const struct {
    int mine, theirs;
    float scale;
  } scales[] = {{0, 0, 1}, {5, 15, 1}, {20, 3, 0.75f}, {3, 40, 0.5f}};
  for (const auto& scale : scales) {
    EXPECT_FLOAT_EQ(BattleResultPanelRules::EffectTimeScale(scale.mine, scale.theirs), scale.scale);
  }
}

// Holds one ground, the effect that plays on it and the subscription that keeps the show running.
// A test calls Start, moves time on with Advance or WaitFor and reads the panel; one that plays
// several shows calls StartAgainOnAFreshGround in between.
class BattleShow : public InterfaceTest {
 protected:
  BattleShow() {
    auto& data = ApplicationContext::UserData();
    data.user = UserInfo{.id = 1};
    data.userDetail = UserDetailInfo{.userId = 1, .name = "Mio", .gender = GenderType::Female};
    CameraController::Init();
    CameraController::SetCameraMode(SceneType::Battle);
    ground = BattleStage::CreateBattleGround(1);
  }
  // The show is dropped before the effect it drives is released. The effect is null in a test that
  // never started one or has just laid a fresh ground. The time scale belongs to the whole process
  // and a show cut short may leave it at 2, so it goes back to 1 for the next test.
  ~BattleShow() override {
    show.Dispose();
    if (effect) effect->Release();
    Time::SetScale(1);
  }

  // The best crop is the rival's, so no plot of the player ends full.
  static Results Side(std::initializer_list<int> points) {
    // Every result names the same crop, so the plots of a side differ in nothing but their points.
    const int64_t cropId = GetMasterOf<CropMB>().begin()->id;
    Results results;
    for (const int point : points)
      results.push_back(
          {.cropId = cropId, .quality = QualityType::A, .rarity = RarityType::R, .num = 3, .point = point});
    return results;
  }

  // By default both sides total 160, 30 + 60 + 10 + 20 + 40 against 80 + 4 * 20, so the shares
  // come out even while the best single crop, 80, is the rival's. Tests that expect 160 points,
  // 50% or a fill measured against 80 rest on these numbers.
  void Start(bool isSkip, Results mine = Side({30, 60, 10, 20, 40}), Results theirs = Side({80, 20, 20, 20, 20})) {
    const BattleStageMB& stage = GetMasterOf<BattleStageMB>().Require(101);
    const auto player = BattleStage::CreateBattleAvatarObservable(ground, {}, true);
    const auto enemy = BattleStage::CreateBattleAvatarObservable(ground, {}, false);
    std::shared_ptr<BattlePlayer> own, rival;
    // The avatars are delivered through callbacks that write to locals of this method. The short
    // Advance gives them time to arrive before both are passed to the effect.
    player.Subscribe([&](auto shown) { own = shown; });
    enemy.Subscribe([&](auto shown) { rival = shown; });
    Advance(0.1);
    effect = std::make_shared<BattleMainEffect>();
    // The effect has to be set up with its stage, ground and avatars before it can play; the panel
    // the tests read is reached through it.
    effect->InitObservable(101, ground, stage.enemyObjeSetList, {}, own, rival).Subscribe();
    show = effect->PlayEffectObservable(std::move(mine), std::move(theirs), true, isSkip).Subscribe();
  }

  // Ends the show and lays a fresh ground, for the next case of a test.
  void StartAgainOnAFreshGround() {
    // Stops the show first, then releases the effect, and lets a moment pass before the ground
    // under them is destroyed. The effect pointer is emptied too, so the destructor does not
    // release the same effect twice if the test ends here.
    show.Dispose();
    effect->Release();
    effect.reset();
    Advance(0.1);
    ground->object().Destroy();
    ground = BattleStage::CreateBattleGround(1);
  }

  std::shared_ptr<BattleGroundProperty> ground;
  std::shared_ptr<BattleMainEffect> effect;
  Subscription show;
};

TEST_F(BattleShow, TheObjesFillEachPlotToItsShareOfTheBestCropAtTheChosenSpeed) {
  for (const float speed : {1.f, 2.f}) {
    // The speed is a stored preference and is set before the show starts, so that the show begins
    // with it.
    LocalPrefsUtil::Battle::PlaySpeed.Set(speed);
    Start(false);
    Advance(3);
    EXPECT_FLOAT_EQ(Time::Scale(), speed) << "while the crops grow";
    Shot(Format("battle_show_speed_{0}", static_cast<int>(speed)));
    EXPECT_TRUE(Sees("myFormationTapBlocker"));
    // It comes in during the harvest, while the crops fly to it, and counts once the harvest is over.
    WaitFor("myPercentText", 60);
    if (speed > 1) Shot("battle_show_harvest");
    // Leaves the count time to run to its end; a reading taken earlier could show a share still on
    // its way. 160 of 320 is 50%.
    Advance(4.2);
    EXPECT_EQ(TextOf("myPercentText"), "50%") << "160 points each";
    Shot(Format("battle_show_points_{0}", static_cast<int>(speed)));
    // The canvas counts y upwards: the shares stand wholly above the bar.
    const Rect track = Look("progressTrack").at(0).rect;
    for (const char* share : {"myPercentText", "enemyPercentText"}) {
      EXPECT_GE(Look(share).at(0).rect.y, track.y + track.height) << share << " is hidden behind the bar";
    }
    WaitFor("battle_result_panel/closeButton", 60);
    // The scale is back at 1 for both rounds, so the chosen speed holds for the show and not for
    // the result that follows it.
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "after the harvest";
    EXPECT_FALSE(Sees("myFormationTapBlocker")) << "the cards can be scrolled at the end";
    EXPECT_TRUE(Sees("myWinPanel"));
    EXPECT_TRUE(Sees("enemyLosePanel"));
    EXPECT_EQ(TextOf("myTotalScoreText"), "160 pt");
    EXPECT_TRUE(Sees("=60 pt")) << "the score rows";
    Shot(Format("battle_show_end_{0}", static_cast<int>(speed)));
    // The panel keeps the chosen speed when it goes.
    StartAgainOnAFreshGround();
  }
}

TEST_F(BattleShow, FillsAddUpOverThePlotsUntilTheBestIsFull) {
  LocalPrefsUtil::Battle::PlaySpeed.Set(2);
  Start(false);
  // Just before the harvest the bars hold what every obje added.
  const auto& panel = *effect->panel();
  std::vector<float> bars(5);
  // The skip button going away marks the end of the growth. The bars are read before each step, so
  // the loop leaves the values of the last step at which the button was still there. The limit of
  // 2000 steps, 40 seconds in all, keeps a show that never ends from hanging the test.
  for (int step = 0; step < 2000 && panel.skipButton().IsActiveInHierarchy(); ++step) {
    for (int plot = 0; plot < 5; ++plot) bars[plot] = panel.FarmItem(true, plot).currentValue();
    Advance(0.02);
  }
  // Fills are measured against the best crop of both sides, not of the own side: 60 / 80 is 0.75
  // and 10 / 80 is 0.125. Against the own best of 60, plot 1 would read 1 instead.
  EXPECT_NEAR(bars[1], 60.f / 80, 0.01) << "60 points against the rival's best 80";
  EXPECT_NEAR(bars[2], 10.f / 80, 0.01);
  EXPECT_NEAR(panel.FarmItem(false, 0).currentValue(), 1, 0.01) << "the best crop of both sides ends full";
}

// A ripe plot sparkles with the mark of a crop never seen before (the battle asks for it by no crop), until the
// harvest takes it.
TEST_F(BattleShow, RipePlotsSparkleAsNewUntilTheHarvest) {
  LocalPrefsUtil::Battle::PlaySpeed.Set(2);
  Start(false);
  const auto& panel = *effect->panel();
  // Steps of 0.02 seconds stop close to the end of the growth, before the harvest can take the
  // ripe plots and their sparkle with them.
  for (int step = 0; step < 2000 && panel.skipButton().IsActiveInHierarchy(); ++step) Advance(0.02);
  EXPECT_TRUE(SceneObject::FindByName("newTwinkle")) << "the growth is over";
  Shot("battle_show_ripe");
  // The plain mark has a name of its own; with newTwinkle present, this also relies on the search
  // matching whole names.
  EXPECT_FALSE(SceneObject::FindByName("twinkle"));
  WaitFor("battle_result_panel/closeButton", 60);
  EXPECT_FALSE(SceneObject::FindByName("newTwinkle")) << "after the harvest";
}

// Each side plants the crops it has results for, also when the other side has none.
TEST_F(BattleShow, ASideWithoutResultsLeavesTheOtherSidePlanting) {
  for (const bool isMineEmpty : {false, true}) {
    Start(false, isMineEmpty ? Results{} : Side({30, 60, 10, 20, 40}),
          isMineEmpty ? Side({80, 20, 20, 20, 20}) : Results{});
    Advance(2);
    // The farm lists belong to the ground, so they are looked up anew in each round, after Start
    // and before the ground is replaced.
    const auto& planted = isMineEmpty ? ground->enemyFarmPropertyList : ground->myFarmPropertyList;
    const auto& bare = isMineEmpty ? ground->myFarmPropertyList : ground->enemyFarmPropertyList;
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(planted.empty());
    EXPECT_TRUE(planted.front()->HasCropObject()) << "the side with results, mine empty: " << isMineEmpty;
    EXPECT_FALSE(bare.front()->HasCropObject()) << "the side without, mine empty: " << isMineEmpty;
    StartAgainOnAFreshGround();
  }
}

TEST_F(BattleShow, ASkipJumpsToTheEndAtOnce) {
  // Clipping is checked in Japanese both during play and on the final panel, whose total is
  // written without a space before the unit.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  LocalPrefsUtil::Battle::PlaySpeed.Set(2);
  Start(false);
  Advance(1);
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << "while it plays";
  Shot("battle_show_playing_ja");
  // Tapped one second in, long before the show would end by itself. The speed of 2 must be gone
  // straight after the tap, and 0.2 seconds later the close button and the final total are there,
  // with no count in between.
  Tap("battle_result_panel/skipButton");
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  Advance(0.2);
  EXPECT_TRUE(Sees("battle_result_panel/closeButton")) << "no counting, no waits";
  EXPECT_EQ(TextOf("enemyTotalScoreText"), "160pt");
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("battle_show_skipped_ja");
}

// Korean counts every row of the result in the totals' word, and the rows still hold it.
TEST_F(BattleShow, KoreanRowsCountInTheTotalsWord) {
  // The total and the rows are read separately, since both must carry the same Korean unit: 160
  // for the side and 60 for a single crop.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  LocalPrefsUtil::Battle::PlaySpeed.Set(2);
  Start(false);
  Advance(1);
  Tap("battle_result_panel/skipButton");
  Advance(0.2);
  EXPECT_EQ(TextOf("enemyTotalScoreText"), "160포인트");
  EXPECT_TRUE(Sees("=60포인트")) << "the score rows";
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  Shot("battle_show_skipped_ko");
}

TEST_F(BattleShow, PointsAreWrittenAsPlainNumbers) {
  // One crop passes a thousand, and so does the total, 1234 + 10 = 1244, so a thousands mark would
  // show in either place. The show starts as skipped, because only the final panel matters here.
  Start(true, Side({1234, 10}), Side({20}));
  WaitFor("battle_result_panel/closeButton", 60);
  EXPECT_TRUE(Sees("=1234 pt")) << "a score row, without a thousands mark";
  EXPECT_EQ(TextOf("myTotalScoreText"), "1244 pt") << "the totals too";
  Shot("battle_show_plain_totals");
}

TEST_F(BattleShow, TheNextStageComesInWhileTheMusicChanges) {
  Start(true);
  WaitFor("battle_result_panel/closeButton", 60);
  // A known clip has to be playing first: the test tells the fade from the change by which clip is
  // on.
  SoundManager::SubBgm().Play("Sound/BGM/BattleBGM_Normal", 1);
  // The last stage of the cup has the boss's music.
  bool isDone = false;
  // The callback writes to isDone, which is declared before the subscription and therefore
  // outlives it.
  const Subscription change =
      BattleGameController::ChangeStageWithMusicObservable(effect, 103).Subscribe([&](Unit) { isDone = true; });
  // A moment after the call the old result panel is already gone while the old clip still plays,
  // so the stage and the music run side by side. The change reports done only once the new clip is
  // on, which the later check 2.5 seconds on confirms.
  Advance(0.1);
  EXPECT_FALSE(Sees("battle_result_panel/closeButton")) << "the stage does not wait for the music";
  EXPECT_FALSE(Sees("=Lili the Florist")) << "the formations show avatars and cards, no names";
  EXPECT_TRUE(SoundManager::SubBgm().IsSameClipPlaying("Sound/BGM/BattleBGM_Normal")) << "still fading";
  EXPECT_FALSE(isDone);
  Advance(2.5);
  EXPECT_TRUE(SoundManager::SubBgm().IsSameClipPlaying("Sound/BGM/BattleBGM_Boss"));
  EXPECT_TRUE(isDone);
  // The music is not part of the fixture, so the clip started here is stopped by hand to keep it
  // from playing on into other tests.
  SoundManager::SubBgm().Stop(0);
}

TEST_F(BattleShow, WithNothingScoredTheSharesAreEmptyAndTheRowsFull) {
  LocalPrefsUtil::Battle::PlaySpeed.Set(2);
  Start(false, Side({0, 0, 0, 0, 0}), Side({0, 0, 0, 0, 0}));
  // What the total-points bar showed last, before it gave way to the rows.
  std::vector<std::string> shares;
  float widest = 0;
  // Samples every 0.1 seconds for at most a minute, until the close button appears. The shares are
  // overwritten each time, so the last ones stay, while the width keeps its greatest value, so a
  // bar that opened for a moment would be caught as well.
  for (int step = 0; step < 600 && !Sees("battle_result_panel/closeButton"); ++step) {
    if (Sees("myPercentText")) {
      shares = {TextOf("myPercentText"), TextOf("enemyPercentText")};
      widest = std::max(widest, Look("myTotalPointProgressBar").front().rect.width);
    }
    Advance(0.1);
  }
  EXPECT_THAT(shares, testing::ElementsAre("0%", "0%"));
  EXPECT_EQ(widest, 0);
  // With a best score of 0 there is nothing to measure a row against; the rows then show full
  // bars, the opposite of the shares above, which stay at 0% and width 0.
  for (const Sighting& bar : Look("scoreBar")) EXPECT_FLOAT_EQ(bar.rect.width, BattleScoreItem::PROGRESS_BAR_WIDTH);
}

// A card that plays rises towards the field, and the rival's sinks towards it: each shows whole all the while.
TEST_F(BattleShow, ACardThatPlaysIsNotCutByItsRow) {
  std::vector<ObjeSetMI> formation;
  for (const ObjeMB& obje : GetMasterOf<ObjeMB>()) {
    // Takes the first three objes of the table that are not secret, enough for cards to play one
    // after another.
    if (!obje.isSecret && formation.size() < 3) formation.push_back({.objeId = obje.id, .level = 1, .build = 1});
  }
  std::shared_ptr<BattlePlayer> own, rival;
  BattleStage::CreateBattleAvatarObservable(ground, {}, true).Subscribe([&](auto shown) { own = shown; });
  BattleStage::CreateBattleAvatarObservable(ground, {}, false).Subscribe([&](auto shown) { rival = shown; });
  Advance(0.1);
  effect = std::make_shared<BattleMainEffect>();
  effect->InitObservable(101, ground, formation, {}, own, rival).Subscribe();
  // The cards fade in before the show starts, and two seconds pass so that their entrance is not
  // mistaken for the rise under test.
  effect->PlayObjeFadeInAnimationObservable().Subscribe();
  Advance(2);
  show = effect->PlayEffectObservable(Side({30, 60, 10, 20, 40}), Side({80, 20, 20, 20, 20}), true, false).Subscribe();
  // Forty steps of 0.2 seconds follow the cards for eight seconds, checking each step, since a
  // card may stick out of its row only briefly.
  for (int step = 0; step < 40; ++step) {
    Advance(0.2);
    if (step == 12 || step == 22) Shot(Format("battle_show_card_rises_{0}", step));
    for (const char* row : {"myFormationList", "enemyFormationList"}) {
      const Rect list = Look(row).at(0).rect;
      for (const Sighting& card : Look("battle_obje_icon_item")) {
        // The search finds the cards of both rows, so a card is assigned to the row that holds its
        // centre and skipped for the other. A card cut by the edge still has its centre inside,
        // and its lower and upper ends are then compared with the row's.
        if (!list.Contains(card.rect.Center())) continue;
        EXPECT_GE(card.rect.y, list.y) << row << " at step " << step;
        EXPECT_LE(card.rect.y + card.rect.height, list.y + list.height) << row << " at step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
