// The ranking dialog's tabs, rows and badges, on rankings handed in as the opener fetched them.
#include "features/ranking/ranking_dialog.h"

#include "base/format.h"
#include "features/ranking/ranking_receive_ranking_reward_dialog.h"
#include "master/constants/const_manager.h"
#include "master/tables/system.h"
#include "platform/device/device_info.h"
#include "prefs/badge.h"
#include "records/qen_env.h"
#include "records/records_hooks.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "server/api/hooks.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "tests/support/shipped_master.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

constexpr int64_t kMe = 10;
constexpr int64_t kGarden = 500;

class RankingDialog : public InterfaceTest {
 protected:
  RankingDialog() {
    UserDataInfo& me = ApplicationContext::UserData();
    me = ProfileOf(kMe, "Aki");
    me.userCurrency.emplace();
    me.userGardenList = std::vector<UserGardenInfo>{{.id = kGarden, .userId = kMe, .groupId = 7},
                                                    {.id = 501, .userId = kMe, .groupId = 7, .shareUserId = 21}};
    ApplicationContext::SetUserId(kMe);
    ApplicationContext::SetUserGardenId(kGarden);
    ApplicationContext::SetCurrentUserGardenId(kGarden);
    UserDataCacheManager::Set(std::vector{ProfileOf(kMe, "Aki"), ProfileOf(21, "Mika"), ProfileOf(30, "Ren"),
                                          ProfileOf(31, "Sora"), ProfileOf(32, "Yui")});
  }

  static RankingDialogRequest Request(int firstTab) {
    RankingDialogRequest request{.firstTabValue = firstTab};
    request.gpRankingList = {{.userId = 30, .rank = 1, .gp = 900},
                             {.userId = 21, .rank = 2, .gp = 700},
                             {.userId = kMe, .rank = 3, .gp = 500},
                             {.userId = 32, .rank = 4, .gp = 100}};
    request.hgpRankingList = {{.userId = 30, .shareUserId = 31, .rank = 1, .gp = 2000}};
    request.battleRankingList = {{.userId = kMe, .battleStageId = 101, .rank = 1},
                                 {.userId = 30, .battleStageId = 101, .rank = 1}};
    request.gpRanking = request.gpRankingList[2];
    request.battleRanking = request.battleRankingList[0];
    return request;
  }

  // A badge sits on the corner of what it marks.
  bool HasBadge(const std::string& target) {
    const auto found = Look(target);
    if (found.empty()) return false;
    const Rect area = found.front().rect;
    const auto badges = Look("badge");
    return std::ranges::any_of(badges, [&](const Sighting& badge) { return area.Contains(badge.rect.Center()); });
  }

  // The captions of the row's buttons that a badge lies over.
  std::vector<std::string> CoveredCaptions() {
    constexpr float kSlack = 1;
    const auto overlap = [](float from, float length, float otherFrom, float otherLength) {
      return from + length > otherFrom + kSlack && otherFrom + otherLength > from + kSlack;
    };
    std::vector<std::string> covered;
    for (const char* key : {"[RANKING_DAILY_BONUS]", "[RANKING_RECEIVE_REWARD]", "[RANKING_CRUMB_REWARD]"}) {
      for (const Sighting& caption : Look(key)) {
        for (const Sighting& badge : Look("badge")) {
          const Rect a = caption.rect, b = badge.rect;
          if (overlap(a.x, a.width, b.x, b.width) && overlap(a.y, a.height, b.y, b.height))
            covered.push_back(caption.text);
        }
      }
    }
    return covered;
  }
};

TEST_F(RankingDialog, TheNextRefreshIsAWholeNumberOfIntervalsBeforeTheNextGameDay) {
  const DateTime opened(2024, 5, 10, 10, 17);
  const DateTime dayStart = DateTimeExtends::GetStartOfNextDay(opened);
  const DateTime next = RankingNextRefreshTime(opened, 600);
  EXPECT_GE(next, opened);
  EXPECT_LT(next, opened.AddSeconds(600));
  EXPECT_EQ(static_cast<int64_t>((dayStart - next).TotalSeconds()) % 600, 0);
  EXPECT_EQ(RankingNextRefreshTime(opened, 0), dayStart) << "no interval: the day's refresh";
}

// The next refresh is reckoned on the server's day, then told in the device's zone; the Japanese edition keeps server
// time.
TEST_F(RankingDialog, AbroadTheRefreshTimesAreToldInTheDevicesZone) {
  Device::Traits().timeZone = "Etc/GMT-1";  // an hour ahead of UTC, eight behind the server
  RecordsHooks().serverNow = [] { return DateTime(2024, 5, 10, 10, 17); };
  OverrideConstants({{"GPRankingIsEnableRedisCache", "1"}, {"BattleRankingCacheChangeTermSeconds", "600"}});

  // Server 10:20 is 01:20 UTC; the next day begins at server 04:00 on the 11th, 19:00 UTC on the 10th.
  RankingDialogFactory::Create(Request(0)).Subscribe();
  Advance(0.5);
  // The times stand alone, with no zone beside them.
  EXPECT_EQ(TextOf("cautionText"), Text("[GP_RANKING_REALTIME_CAUTIONS]", "2:20", "20:00"));
  UIManager::CloseDialog(true);
  Advance(0.5);

  Device::Traits().edition = AppEdition::Japanese;
  RankingDialogFactory::Create(Request(0)).Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("cautionText"), Text("[GP_RANKING_REALTIME_CAUTIONS]", "10:20", "4:00"));
}

TEST_F(RankingDialog, ProfilesAreAskedForOnceEach) {
  RankingDialogRequest request = Request(0);
  request.dailyTopHgpRanking = GPRankingInfo{.userId = 30, .shareUserId = 33};
  request.dailyTopBattleRanking = BattleRankingInfo{.userId = 0};
  EXPECT_THAT(RankingProfileIds(request), testing::ElementsAre(30, 21, kMe, 32, 31, 33));
}

TEST_F(RankingDialog, EachTabShowsItsRowsOwnRowAndButtons) {
  LocalPrefsUtil::Badge::ReceivableBattleCrumbRewardExists.Set(true);
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    RankingDialogFactory::Create(Request(0)).Subscribe();
    WaitFor("ranking_dialog/infiniteScroll");
    Advance(0.5);
    Shot(Format("ranking_dialog_gp_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    // The battles' tab has a third button in the same row.
    Tap("[RANKING_TAB_BATTLE]");
    Advance(0.5);
    Shot(Format("ranking_dialog_battle_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << "battles";
    EXPECT_TRUE(HasBadge("battleCrumbRewardButton"));
    EXPECT_THAT(CoveredCaptions(), testing::IsEmpty()) << "the full row's badges sit beside the captions";
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
  RankingDialogFactory::Create(Request(0)).Subscribe();
  Advance(0.5);
  EXPECT_EQ(TextOf("groupNo"), "7");
  // Ren and Yui are strangers; Mika shares a garden and the own row offers nothing.
  EXPECT_EQ(Look("offerButton").size(), 2u);
  EXPECT_TRUE(Sees("rewardButtonBase"));

  Tap("[RANKING_TAB_HGP]");
  Advance(0.5);
  Shot("ranking_dialog_hgp");
  EXPECT_EQ(TextOf("groupNo"), " - ") << "no couple ranking of one's own";
  EXPECT_FALSE(Sees("myScrollItem")) << "no couple garden";
  EXPECT_TRUE(Look("offerButton").empty());
  EXPECT_TRUE(Sees("=Ren & Sora"));

  Tap("[RANKING_TAB_BATTLE]");
  Advance(0.5);
  Shot("ranking_dialog_battle");
  EXPECT_FALSE(Sees("rewardButtonBase"));
  EXPECT_TRUE(Sees("battleCrumbRewardButton")) << "the content turns the fast-reach reward on";
  // The tab's extra button leaves the row, and the list below it, inside the frame.
  const Rect frame = Look("dialogFrame").at(0).rect;
  for (const char* inside : {"groupNo", "myScrollItem"}) {
    const Rect area = Look(inside).at(0).rect;
    EXPECT_LE(area.x + area.width, frame.x + frame.width) << inside;
  }
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
  EXPECT_TRUE(Sees("myScrollItem"));
  EXPECT_EQ(Look("offerButton").size(), 1u);
  Tap("ranking_dialog/closeButton");
  Advance(0.5);
  EXPECT_FALSE(Sees("ranking_dialog"));
}

// A ranked user whose profile did not come leaves the row empty: a reused cell keeps no name, face or offer of the
// user it showed before, so no offer goes to them under another's place.
TEST_F(RankingDialog, ARowWithoutItsProfileShowsNobody) {
  // The server has no profile of the user who left.
  ApiHooks().sendHttp = [](const HttpRequest&) {
    return Observable<HttpResponse>::Return(
        {HttpRequestState::Finished, 200, R"({"status":1,"result":{"userDataProfileList":[]}})"});
  };
  RankingDialogRequest request = Request(0);
  request.battleRankingList = {{.userId = 99, .battleStageId = 101, .rank = 1},
                               {.userId = kMe, .battleStageId = 101, .rank = 2}};
  RankingDialogFactory::Create(request).Subscribe();
  WaitFor("ranking_dialog/infiniteScroll");
  Advance(0.5);
  ASSERT_TRUE(Sees("=Ren"));
  Tap("[RANKING_TAB_BATTLE]");
  Advance(0.5);
  Shot("ranking_dialog_row_without_profile");
  EXPECT_FALSE(Sees("=Ren"));
  EXPECT_TRUE(Look("offerButton").empty());
  EXPECT_EQ(Look("myThumbnailIcon").size(), 2u) << "the own row's and the player's second place";
}

// From one's own garden the couples' tab and a couple's reward speak of the couple garden's pair, not of nobody.
TEST_F(RankingDialog, FromTheOwnGardenTheCouplesRowAndRewardAreTheCoupleGardens) {
  ApplicationContext::UserData().userGardenList.at(1).isCouple = true;
  RankingDialogRequest request = Request(1);
  request.hgpRanking = GPRankingInfo{.userId = kMe, .groupId = 3, .shareUserId = 21, .rank = 2, .gp = 1500};
  RankingDialogFactory::Create(request).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("ranking_dialog/myScrollItem"));
  EXPECT_TRUE(Sees("=Aki & Mika"));
  UIManager::CloseDialog(true);
  Advance(0.5);

  RankingReceiveRankingRewardDialogRequest receipt;
  receipt.rankingReceiveRewardType = RankingReceiveRewardType::Hgp;
  receipt.userItemList =
      ItemUtil::CreateUserItemInfo(std::vector<ItemMI>{{.itemType = ItemType::Currency, .itemId = 1, .num = 100}});
  RankingReceiveRankingRewardDialogFactory::Create(std::move(receipt)).Subscribe();
  Advance(0.5);
  Shot("ranking_receive_reward_hgp_own_garden");
  EXPECT_TRUE(Sees("=" + Text("[ME_AND_TARGET_USER_HGP_RANKING_REWARD]", "Mika")));
  EXPECT_TRUE(Sees("rightThumbnailIcon")) << "the partner's face";
}

// The couples' tab with no entry tells a pair that is no couple yet what the ranking waits for, rather than that
// nobody has entered it; a couple finds it empty as it is.
TEST_F(RankingDialog, AnEmptyCouplesTabSaysWhatItWaitsFor) {
  for (const bool isCouple : {false, true}) {
    ApplicationContext::UserData().userGardenList.at(1).isCouple = isCouple;
    RankingDialogRequest request = Request(1);
    request.hgpRankingList.clear();
    RankingDialogFactory::Create(request).Subscribe();
    Advance(0.5);
    if (!isCouple) Shot("ranking_dialog_couples_before_a_couple");
    EXPECT_EQ(Sees("ranking_dialog/[RANKING_HGP_FOR_COUPLES]"), !isCouple) << isCouple;
    EXPECT_EQ(Sees("ranking_dialog/[RANKING_EMPTY]"), isCouple) << isCouple;
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

TEST_F(RankingDialog, TheRankingRewardBadgeFollowsTheStoredPlaceAndThePeriodsReceipts) {
  struct Case {
    int storedRank;
    std::vector<int64_t> received;
    bool isShown;
  };
  // Bands of the gardens' ranking: 7 is first place, 8 the next ones.
  const Case cases[] = {{1, {}, true}, {0, {}, false}, {5, {7}, false}, {1, {4}, true}};
  for (const Case& test : cases) {
    LocalPrefsUtil::Badge::GPRankingRank.Set(test.storedRank);
    ApplicationContext::UserData().userDetail->receivedGPRankingRewardIdList = test.received;
    RankingDialogFactory::Create(Request(0)).Subscribe();
    Advance(0.5);
    EXPECT_EQ(HasBadge("rankingRewardButton"), test.isShown) << test.storedRank;
    EXPECT_EQ(Sees("rankingRewardButtonGrayOutPanel"), !test.isShown) << test.storedRank;
    UIManager::CloseDialog(true);
    Advance(0.5);
  }
}

}  // namespace
}  // namespace velmora
