/*
 * Checks what the fashion contest's dialogs show and answer: home, results, rewards, voting, the
 * player's card and the entry. Two plain tests cover the texts built from reward bands and
 * answers; the others open a dialog through its factory, run frames with Advance until it stands,
 * and then read the screen by text or widget name. The contests come from the master tables, and
 * some tests replace a table before they open the dialog that reads it. Dialogs opened in turn
 * within a test are closed between, so that lookups by name find the right one.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/scheduler.h"
#include "features/fashion_contest/fashion_contest_dialog.h"
#include "features/fashion_contest/fashion_contest_dialog_base.h"
#include "features/fashion_contest/fashion_contest_entry_dialog.h"
#include "features/fashion_contest/fashion_contest_user_dialog.h"
#include "features/fashion_contest/fashion_contest_vote_history_dialog.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/bonus.h"
#include "master/tables/contest.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls.h"
#include "records/records_hooks.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "tests/support/interface_test.h"
#include "tests/support/languages.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kEndedSingle = 1;
constexpr int64_t kRunningSingle = 2;
constexpr int64_t kNextPair = 3;

// The result is dereferenced by callers without a check, so an id used here must exist in the
// contest table.
const FashionContestMB* Contest(int64_t id) { return GetMasterOf<FashionContestMB>().Get(id); }

// Points and garden ids follow from the id, so Entry(12, ...) has 84 points and garden 120.
// Without a partner the second profile stays empty although a shared garden is still named, which
// is what the pair view's missing name relies on.
FashionContestUnit Entry(int64_t id, UserDataInfo profile, std::optional<UserDataInfo> partner = std::nullopt) {
  return {.fashionContestCandidateId = id,
          .point = static_cast<int>(id * 7),
          .userDataProfile = std::move(profile),
          .shareUserDataProfile = std::move(partner),
          .userGardenId = id * 10,
          .shareUserGardenId = id * 10};
}

class FashionContestViews : public InterfaceTest {
 protected:
  // The cards stand evenly about the "VS", clear of it.
  void ExpectCardsAroundVs(const std::string& first, const std::string& second) {
    const auto vs = Look("=VS");
    const auto a = Look(first);
    const auto b = Look(second);
    // Guards the front() calls below. A failed assertion leaves only this helper, and the calling
    // test goes on.
    ASSERT_FALSE(vs.empty() || a.empty() || b.empty());
    const Vec2 centre = vs.front().rect.Center();
    // The point halfway between the two card centres must match the label's centre within 2 units
    // on both axes, whether the cards stand side by side or one above the other.
    const Vec2 between = (a.front().rect.Center() + b.front().rect.Center()) / 2;
    EXPECT_NEAR(between.x, centre.x, 2);
    EXPECT_NEAR(between.y, centre.y, 2);
    // Two rectangles are clear when one axis separates them, and touching edges count as clear.
    // The check is needed besides the midpoint, because two cards overlapping the label evenly
    // would still have their middle on it.
    const auto clear = [](const Rect& card, const Rect& label) {
      return card.x >= label.x + label.width || label.x >= card.x + card.width || card.y >= label.y + label.height ||
             label.y >= card.y + card.height;
    };
    EXPECT_TRUE(clear(a.front().rect, vs.front().rect)) << first;
    EXPECT_TRUE(clear(b.front().rect, vs.front().rect)) << second;
  }
};

TEST(FashionContestTexts, RewardBandsReadByTheirEnds) {
  // No interface fixture sets up this test, so the tables are loaded here before the first text is
  // looked up.
  UseShippedMaster();
  const auto band = [](int start, int end) {
    return FashionContestRewardMB{.fashionContestId = 1, .targetPointStart = start, .targetPointEnd = end};
  };
  const std::string earn = Text("[EARN_REWARD]"), point = Text("[POINT]"), more = Text("[MORE_THAN_POINTS]");
  const struct {
    FashionContestRewardMB band;
    // The 500 passed with every row is the highest end, so 301 to 500 reads as 301 and more. A
    // start of 0 is dropped from the label, as is an end of 0 or -1; a band without an end also
    // gets no words after it.
    std::string label;
  } cases[] = {
      {band(301, 500), "301" + more + earn},  // The top band.
      {band(101, 300), "101～300" + point + earn},
      {band(0, 50), "～50" + point + earn},
      {band(40, 0), "40～"},
      {band(0, -1), "～"},
  };
  for (const auto& [row, label] : cases) EXPECT_EQ(FashionContestRewardBandLabel(row, 500), label);
}

TEST(FashionContestTexts, AnswersAreJoinedAndShortened) {
  // Answers are picked by index, and one outside the list, like 7 here, is skipped without leaving
  // a comma behind.
  EXPECT_EQ(FashionContestAnswerText({"Tea", "Walks", "Books"}, {0, 2, 7}), "Tea,Books");
  // Joined, these make 25 characters. The text is cut to 17 and three dots follow, 20 in all.
  EXPECT_EQ(FashionContestAnswerText({"abcdefghijkl", "mnopqrstuvwx"}, {0, 1}), "abcdefghijkl,mnop...");
  EXPECT_EQ(FashionContestAnswerText({"a"}, {}), "");
}

TEST_F(FashionContestViews, WithoutAContestTheHomeSaysSoAndStillAnswers) {
  // The request names no contest, which the home must bear; the results tab still lists the ended
  // contest but not the running one.
  const auto answers = Record(FashionContestDialogFactory::CreateMain({}));
  Advance(0.5);
  EXPECT_TRUE(Sees("[NO_CURRENT_FASHION_CONTEST]"));
  Tap("[FASHION_CONTEST_TAB_RESULT]");
  EXPECT_TRUE(Sees(Format("={0}", Contest(kEndedSingle)->theme())));
  EXPECT_FALSE(Sees(Format("={0}", Contest(kRunningSingle)->theme())));
  Tap("closeButton");
  Advance(0.5);
  // Closing must answer exactly once, and the check also guards the front() below.
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().result, FashionContestDialogResult::Close);
}

TEST_F(FashionContestViews, TheRunningListAndTheFinalRankingOpenAtTheirFarEnd) {
  const auto requestOf = [](int64_t contestId) {
    FashionContestDialogRequest request{.fashionContest = Contest(contestId)};
    for (int64_t id = 1; id <= 12; ++id)
      request.fashionContestUnitList.push_back(Entry(id, ProfileOf(10 + id, Format("P{0}", id))));
    return request;
  };
  const std::pair<const char*, Observable<FashionContestDialogResponse>> dialogs[] = {
      {"running", FashionContestDialogFactory::CreateMain(requestOf(kRunningSingle))},
      {"final", FashionContestDialogFactory::CreateResult(requestOf(kEndedSingle))},
  };
  for (const auto& [name, dialog] : dialogs) {
    dialog.Subscribe();
    Advance(1);
    // With twelve entries the last is in sight and the first is not, so the list stands at its
    // end. The equals sign asks for the whole text; without it, P1 could also be found in P10 to
    // P12.
    EXPECT_TRUE(Sees("=P12")) << name;
    EXPECT_FALSE(Sees("=P1")) << name;
    // The name is a C string, so it is wrapped for the comparison; a bare == would compare
    // addresses.
    if (std::string_view(name) == "final") Shot("fashion_contest_final_ranking_far_end");
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

// A band's row that the list shows again for another band starts at that band's first reward.
TEST_F(FashionContestViews, ARewardRowShownForAnotherBandStartsAtItsFirstReward) {
  constexpr int kBands = 16, kRewards = 10;
  std::vector<FashionContestRewardMB> bands;
  // The bands run from the highest points down: the first covers 1600 to 1699, the last 100 to
  // 199.
  for (int band = 0; band < kBands; ++band) {
    FashionContestRewardMB row{.id = band + 1,
                               .fashionContestId = kRunningSingle,
                               .targetPointStart = (kBands - band) * 100,
                               .targetPointEnd = (kBands - band) * 100 + 99};
    for (int reward = 1; reward <= kRewards; ++reward) {
      // The amount tells band and place at once: the first band ends with 10, the last band starts
      // with 1501 and ends with 1510. A number on screen therefore names the very reward it
      // belongs to.
      row.rewardItemList.push_back(ItemMI{.itemType = ItemType::Property,
                                          .itemId = static_cast<int64_t>(PropertyType::Coin),
                                          .num = band * 100 + reward});
    }
    bands.push_back(row);
  }
  // Set before the dialog is created, so that it is built from these bands.
  MasterRecord::SetMasterOf<FashionContestRewardMB>(bands);
  FashionContestDialogFactory::CreateReward({.fashionContest = Contest(kRunningSingle)}).Subscribe();
  Advance(1);
  const Widget dialog(SceneObject::FindByName("fashion_contest_reward_dialog"));
  // Every row in sight is scrolled to its last reward.
  for (const Widget& strip : dialog.FindAll("itemList")) {
    const ScrollView view(strip);
    view.ScrollTo(view.ScrollRange());
  }
  Advance(0.5);
  // Without this the test could pass for the wrong reason: if no strip had moved, every row would
  // show its first reward anyway.
  ASSERT_TRUE(Sees(Format("=x{0}", kRewards))) << "the first band's row shows its last reward";

  // Scrolling to the far end makes the list show its last bands in rows that were just scrolled
  // sideways for the first ones.
  const ScrollView list(dialog.FindAll("infiniteScroll").front());
  list.ScrollTo(list.ScrollRange());
  Advance(1);
  EXPECT_TRUE(Sees(Format("=x{0}", (kBands - 1) * 100 + 1)));
  // A row that kept its old sideways position would show the last reward of its new band, such as
  // 1510 for the last one, so none of these may be seen.
  for (int band = 0; band < kBands; ++band)
    EXPECT_FALSE(Sees(Format("=x{0}", band * 100 + kRewards))) << "band " << band;
}

TEST_F(FashionContestViews, TheVoteViewFollowsTheContestsEntrants) {
  // Three votes left read as 7/10, so the text counts the votes spent and not those remaining.
  const FashionContestDialogRequest single{
      .fashionContest = Contest(kRunningSingle),
      .fashionContestUnitList = {Entry(1, ProfileOf(11, "Hana")), Entry(2, ProfileOf(12, "Sora"))},
      .restVoteNum = 3};
  FashionContestDialogFactory::CreateVote(single).Subscribe();
  Advance(1.5);
  EXPECT_EQ(TextOf("voteCountText"), "7/10");
  EXPECT_TRUE(Sees("#voteLeft"));
  EXPECT_TRUE(Sees("=Hana"));
  ExpectCardsAroundVs("#voteLeft", "#voteRight");
  Shot("fashion_contest_vote_single");
  UIManager::CloseDialog(true);

  // A pair whose partner's profile is missing shows an empty name beside the entrant's.
  const FashionContestDialogRequest pairs{
      .fashionContest = Contest(kNextPair),
      .fashionContestUnitList = {Entry(1, ProfileOf(11, "Hana"), ProfileOf(12, "Sora")),
                                 Entry(2, ProfileOf(13, "Rin"))},
      .restVoteNum = 10};
  FashionContestDialogFactory::CreateVote(pairs).Subscribe();
  Advance(1.5);
  // A pair contest stacks its cards top and bottom, where a single one sets them left and right;
  // the placement check serves both.
  EXPECT_TRUE(Sees("#voteTop"));
  EXPECT_TRUE(Sees("=Hana & Sora"));
  EXPECT_TRUE(Sees("=Rin & "));
  ExpectCardsAroundVs("#voteTop", "#voteBottom");
  Shot("fashion_contest_vote_pair");
  UIManager::CloseDialog(true);

  // Without votes left, one who has not entered learns that none are left.
  FashionContestDialogFactory::CreateVote({.fashionContest = Contest(kRunningSingle), .restVoteNum = 0}).Subscribe();
  Advance(1);
  EXPECT_TRUE(Sees("[FASHION_CONTEST_NO_REST_VOTE]"));
  EXPECT_FALSE(Sees("#voteLeft"));
}

TEST_F(FashionContestViews, BothVoteViewsShowTheirPopupOnce) {
  // The popup is bound to the vote dialog by its target name and may appear only once. Its end
  // date is set to the latest possible one so that it cannot have run out.
  SpotPopupMB popup{.id = 1, .targetName = "FashionContestVoteDialog", .displayType = FrequencyToDisplayType::OnlyOnce};
  popup.title.forms.front() = "How to vote";
  popup.endDate = DateTime::MaxValue();
  MasterRecord::SetMasterOf<SpotPopupMB>({popup});
  // The pair view shares the single one's popup, so it does not show it again.
  const struct {
    int64_t contest;
    // The order of the rows matters: the first opening uses up the single showing, and the two
    // after it test that it is remembered, first in the same view and then in the pair view.
    bool isShown;
  } opens[] = {{kRunningSingle, true}, {kRunningSingle, false}, {kNextPair, false}};
  for (const auto& [contest, isShown] : opens) {
    FashionContestDialogFactory::CreateVote({.fashionContest = Contest(contest), .restVoteNum = 0}).Subscribe();
    Advance(1);
    EXPECT_EQ(Sees("web_view_dialog"), isShown) << contest;
    // The popup is closed by its own button before the vote dialog under it is closed.
    if (isShown) Tap("web_view_dialog/closeButton");
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

TEST_F(FashionContestViews, TheOwnCardCountsTheBoostDownToItsEnd) {
  // Looks the bar up anew on each call, so it also works for the value after the boost has ended.
  const auto ratio = [] { return Widget(SceneObject::FindByName("progressBar")).GetFloat("ratio"); };
  // The server's clock runs with the frames, a day into the running contest.
  const DateTime start = Contest(kRunningSingle)->startDate.AddDays(1);
  const double frames = Time::Now();
  // Time is the chosen start plus the frame time passed since this line, so Advance moves the
  // server's clock too and the boost can run out within the test.
  RecordsHooks().serverNow = [start, frames] { return start + TimeSpan::FromSeconds(Time::Now() - frames); };
  // The hook must already be in place here, because the boost's limit is reckoned from the hooked
  // time.
  FashionContestUserDialogFactory::Create(
      {.isMyself = true,
       .fashionContestId = kRunningSingle,
       .userFashionContest = UserFashionContestInfo{.fashionContestId = kRunningSingle,
                                                    .boostLimitTime = QenEnv::Now() + TimeSpan::FromMinutes(30),
                                                    .point = 12}})
      .Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("boostButton"));
  EXPECT_EQ(TextOf("pointText"), "12");
  EXPECT_NEAR(ratio(), 0.5, 0.01);  // Half of the boost's hour is left.
  Shot("fashion_contest_own_card");
  EXPECT_EQ(TextOf("boostTimeLimitText"), Text("[BOOST_TIME_LIMIT_TEXT_1]", ItemUtil::GetDurationText(1800, false)));
  // With the half second run before, this passes the limit of 30 minutes, so the bar stands at 0
  // and the text changes to the one without a remaining time.
  Advance(30 * 60);
  EXPECT_EQ(TextOf("boostTimeLimitText"), Text("[BOOST_TIME_LIMIT_TEXT_2]"));
  EXPECT_EQ(ratio(), 0);
  UIManager::CloseDialog(true);

  // A boost that never ran reads as none.
  FashionContestUserDialogFactory::Create(
      {.isMyself = true, .fashionContestId = kRunningSingle, .userFashionContest = UserFashionContestInfo{}})
      .Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("boostTimeLimitText"), Text("[BOOST_TIME_LIMIT_TEXT_2]"));
  UIManager::CloseDialog(true);

  // After the contest only the points are shown.
  FashionContestUserDialogFactory::Create(
      {.isMyself = true, .fashionContestId = kEndedSingle, .userFashionContest = UserFashionContestInfo{.point = 40}})
      .Subscribe();
  Advance(0.5);
  EXPECT_FALSE(Sees("boostButton"));
  EXPECT_EQ(TextOf("pointText"), "40");
}

// An entry card's background comes with the avatar drawn on it, not before it.
TEST_F(FashionContestViews, AnEntryCardShowsItsBackgroundWithItsAvatar) {
  // The outfit is built from a deck in the tables and given the player's own id, so the entry has
  // an avatar to draw.
  UserAvatarInfo outfit = UserAvatarInfo::Create(GetMasterOf<BattleAvatarDeckMB>().Require(1));
  outfit.userId = ApplicationContext::userId();
  FashionContestEntryDialogFactory::Create(
      {.fashionContest = Contest(kNextPair), .isSingleContest = true, .userAvatar = outfit, .targetUserGardenId = 10})
      .Subscribe();
  const Widget dialog(SceneObject::FindByName("fashion_contest_entry_dialog"));
  const Image card(dialog.Find("rightCardImage"));
  const Image avatar(dialog.Find("rightAvatarImage"));
  // Each pair holds whether the background and the avatar have an image at that frame. Forty
  // samples 0.05 seconds apart cover the first two seconds, starting before any frame has run.
  std::vector<std::pair<bool, bool>> seen;
  for (int frame = 0; frame < 40; ++frame) {
    seen.emplace_back(!card.Address().empty(), !avatar.Address().empty());
    Advance(0.05);
  }
  // This check comes with the next one for a reason: if neither image ever appeared, the ban on a
  // lone background would hold without proving anything.
  EXPECT_THAT(seen, testing::Contains(std::pair(true, true))) << "both are shown in the end";
  EXPECT_THAT(seen, testing::Not(testing::Contains(std::pair(true, false)))) << "a background without its avatar";
}

// The entry names its contest by the banner and the theme; its words are the theme, the question and the answers.
TEST_F(FashionContestViews, AnEntryNamesItsContestByItsBannerAndTheme) {
  const FashionContestMB& contest = *Contest(kNextPair);
  FashionContestEntryDialogFactory::Create({.fashionContest = Contest(kNextPair), .isParent = true}).Subscribe();
  Advance(1);
  EXPECT_EQ(TextOf("fashion_contest_entry_dialog/themeText"), contest.theme());
  // The contest's dates as the game would write them. No text of the entry dialog may contain
  // them; texts of other views on screen are left out by the view's name.
  const std::string term = ForeignVersionUtil::GetTermText(contest.startDate, contest.endDate);
  for (const Sighting& seen : Look())
    if (seen.view == "fashion_contest_entry_dialog") EXPECT_THAT(seen.text, testing::Not(testing::HasSubstr(term)));
}

// A contest without pick-up brands shows an empty brand list on its entry, with no words in it.
TEST_F(FashionContestViews, AnEntryWithoutPickUpBrandsShowsAnEmptyList) {
  // Outlives the dialog, which keeps it.
  static FashionContestMB contest;
  contest = *Contest(kNextPair);
  // Only the copy loses its brands; the row in the table stays whole for the tests that read it.
  contest.pickUpBrandIdList.clear();
  FashionContestEntryDialogFactory::Create({.fashionContest = &contest, .isParent = true}).Subscribe();
  Advance(1);
  EXPECT_FALSE(Sees("fashion_contest_entry_dialog/[FASHION_CONTEST_NO_PICK_UP_BRAND]"));
  EXPECT_FALSE(Sees("fashion_contest_entry_dialog/fashion_contest_brand_scroll_item"));
  Shot("fashion_contest_entry_no_brands");
}

TEST_F(FashionContestViews, FitInFourLanguages) {
  const std::vector<FashionContestUnit> units = {Entry(1, ProfileOf(11, "Hana")), Entry(2, ProfileOf(12, "Sora"))};
  InEachLanguage([&](InAppLanguage language) {
    // Each dialog is shown, checked for clipped texts and closed in turn, and its picture is named
    // after the dialog and the language. The units are built once outside, as they do not depend
    // on the language.
    const std::pair<const char*, Observable<Unit>> dialogs[] = {
        {"home", FashionContestDialogFactory::CreateMain(
                     {.fashionContest = Contest(kRunningSingle), .fashionContestUnitList = units})
                     .AsUnit()},
        {"reward", FashionContestDialogFactory::CreateReward({.fashionContest = Contest(kRunningSingle)}).AsUnit()},
        {"result", FashionContestDialogFactory::CreateResult(
                       {.fashionContest = Contest(kEndedSingle), .fashionContestUnitList = units})
                       .AsUnit()},
        {"entry",
         FashionContestEntryDialogFactory::Create({.fashionContest = Contest(kNextPair), .isParent = true}).AsUnit()},
        {"card",
         FashionContestUserDialogFactory::Create({.userDetail = {.name = "Hana"}, .fashionContestId = kRunningSingle})
             .AsUnit()},
        {"history", FashionContestVoteHistoryDialogFactory::Create(
                        {.voteFashionContestCandidateList = units, .fashionContestId = kRunningSingle})
                        .AsUnit()},
    };
    for (const auto& [name, dialog] : dialogs) {
      dialog.Subscribe();
      Advance(1);
      Shot(Format("fashion_contest_{0}_{1}", name, language));
      EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name;
      UIManager::CloseDialog(true);
    }
  });
}

}  // namespace
}  // namespace velmora
