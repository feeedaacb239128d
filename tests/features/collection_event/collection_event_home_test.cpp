// The collection event's home: its ranking with the own row, the two tracks of milestones and the bonus tab.
#include "base/format.h"
#include "features/collection_event/collection_event_home_dialog.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "server/api/hooks.h"
#include "services/core/core_hooks.h"
#include "services/core/other_users.h"
#include "services/util/collection_event_prefs.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "tests/support/scoped_value.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using Milestone = CollectionEventMilestoneRewardItemListForEachPointMI;
constexpr int64_t kMe = 10;

class CollectionEventHome : public InterfaceTest {
 protected:
  CollectionEventHome() {
    UserDataInfo& me = ApplicationContext::UserData();
    me = ProfileOf(kMe, "Aki");
    me.userCurrency.emplace();
    me.userGardenList = std::vector<UserGardenInfo>{{.id = 500, .userId = kMe, .groupId = 1}};
    ApplicationContext::SetUserId(kMe);
    ApplicationContext::SetUserGardenId(500);
    ApplicationContext::SetCurrentUserGardenId(500);
    // Ranking rows hold ids and no names, so the names come from these cached profiles. User 32
    // bears the name that marks a deleted user, which lets the ranking test see that such a row is
    // not shown.
    UserDataCacheManager::Set(std::vector{ProfileOf(kMe, "Aki"), ProfileOf(30, "Ren"), ProfileOf(31, "Sora"),
                                          ProfileOf(32, "削除済みユーザー")});
  }

  // Builds a new request on each call, so a test's changes stay its own. The rows cover the cases
  // that matter: a leader, the deleted user 32, the own row with 600 points and user 31 with 0.
  static CollectionEventHomeDialogRequest Request() {
    CollectionEventHomeDialogRequest request{
        .collectionEventId = 1, .isAssignedEvent = true, .initRankingReflashRemainingSecond = 600};
    request.topRankingList = {{.groupId = 4, .rank = 1, .userId = 30, .point = 900},
                              {.groupId = 4, .rank = 2, .userId = 32, .point = 800},
                              {.groupId = 4, .rank = 3, .userId = kMe, .point = 600},
                              {.groupId = 4, .rank = 4, .userId = 31, .point = 0}};
    request.thresholdRankingList = {{.rank = 1, .point = 900}, {.rank = 10, .point = 700}};
    request.selfRanking = request.topRankingList[2];
    request.receivableMilestoneRewardList = {{.point = 500}};
    request.receivableRoyalMilestoneRewardList = {{.point = 100}, {.point = 500}};
    return request;
  }
};

TEST_F(CollectionEventHome, AMilestonesStateComesFromItsTrack) {
  const MilestoneRewardList receivable{{.point = 500}};
  const std::vector<int64_t> received{100};
  // No point total is passed in, so the state rests on membership alone: 500 is in the receivable
  // list, 100 in the received one, and 2000 in neither.
  EXPECT_EQ(GetMilestoneRewardState({.point = 500}, receivable, received), MilestoneRewardState::CanReceive);
  EXPECT_EQ(GetMilestoneRewardState({.point = 100}, receivable, received), MilestoneRewardState::Received);
  EXPECT_EQ(GetMilestoneRewardState({.point = 2000}, receivable, received), MilestoneRewardState::NotReceived);

  // Of the four rows only user 31 falls away here. The deleted user 32 is still among the three,
  // so this function is not the step that drops them.
  const auto rows = PrepareCollectionEventRanking(Request().topRankingList, CollectionEventSubType::Single);
  EXPECT_EQ(rows.size(), 3u) << "no row of 0 points";
  EXPECT_TRUE(PrepareCollectionEventRanking(rows, CollectionEventSubType::Pair).empty()) << "pairs need a partner";
}

TEST_F(CollectionEventHome, AStandInIsKeptForAPartnerWhileTheyLast) {
  std::vector<int64_t> free{1000, 1001};
  const std::vector<int64_t> all{1000, 1001};
  const int64_t first = GetCollectionEventDummyUserId(21, free, all);
  // The second call for partner 21 must find the kept id and take nothing more from `free`, which
  // is why one id is left after it.
  EXPECT_EQ(GetCollectionEventDummyUserId(21, free, all), first) << "the same on every opening";
  EXPECT_EQ(free.size(), 1u);
  const int64_t second = GetCollectionEventDummyUserId(22, free, all);
  EXPECT_NE(second, first);
  const int64_t surplus = GetCollectionEventDummyUserId(23, free, all);
  EXPECT_TRUE(surplus == 1000 || surplus == 1001);
  EXPECT_EQ(LocalPrefsUtil::CollectionEvent::DummyUserId(23).Get(), 0) << "a surplus stand-in is not kept";
}

TEST_F(CollectionEventHome, WithoutARowFromTheServerTheOwnRowStandsAtZeroAndThatIsKept) {
  // A leftover value unlike any in the request: if closing did not write the points, 450 would
  // still be there at the end.
  LocalPrefsUtil::CollectionEvent::EventPoint().Set(450);
  CollectionEventHomeDialogRequest request = Request();
  // Both traces of the own user have to go, the entry in the list and the copy in selfRanking, for
  // the server to have sent no own row.
  std::erase_if(request.topRankingList, [](const auto& row) { return row.userId == kMe; });
  request.selfRanking.reset();
  CollectionEventHomeDialogFactory::Create(request).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("=0 (700 to #10)")) << "the own row at 0 points";
  Tap("collection_event_home_dialog/closeButton");
  Advance(0.5);
  EXPECT_EQ(LocalPrefsUtil::CollectionEvent::EventPoint().Get(), 0) << "an older stored point does not stay";
}

// In an event for pairs each row names a pair and holds its fashion check where a reward would stand; the own row is
// the pair of the garden being shown, and the bonus tab shows what the partner adds.
TEST_F(CollectionEventHome, PairRowsHoldTheirFashionCheckAndTheBonusTabThePartnersShare) {
  // The record is copied, changed and put back as the whole table, so the dialog finds an event
  // for pairs under the same id 1 that Request names.
  CollectionEventMB pairs = GetMasterOf<CollectionEventMB>().Require(1);
  pairs.subType = CollectionEventSubType::Pair;
  MasterRecord::SetMasterOf<CollectionEventMB>({pairs});
  // Garden 501 is shared with user 21 and becomes the current one below, since the own pair is
  // taken from the garden being shown. Mika's profile must be cached as well, or the row would
  // have no name for the partner.
  ApplicationContext::UserData().userGardenList.push_back(
      {.id = 501, .userId = kMe, .groupId = 1, .shareUserId = 21, .isParent = true});
  ApplicationContext::SetCurrentUserGardenId(501);
  UserDataCacheManager::Set(ProfileOf(21, "Mika"));
  CollectionEventHomeDialogRequest request = Request();
  request.topRankingList = {{.groupId = 4, .rank = 1, .userId = 30, .shareUserId = 31, .point = 900},
                            {.groupId = 4, .rank = 2, .userId = kMe, .shareUserId = 21, .point = 600}};
  // Request copied the own row before the list was replaced, so the copy has to be renewed or it
  // would lack the partner.
  request.selfRanking = request.topRankingList[1];
  // The numbers are percentages and are shown with one decimal: the main share of 8 as 8.0% in the
  // first text, the sub share of 5 as 5.0% in the second.
  request.shareMainEffectAvatarEquipmentCoefficient = 8;
  request.shareSubEffectAvatarEquipmentCoefficient = 5;
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    CollectionEventHomeDialogFactory::Create(request).Subscribe();
    Advance(0.5);
    Shot(Format("collection_event_home_pairs_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("[COLLECTION_EVENT_TAB_BONUS]");
    Advance(0.5);
    Shot(Format("collection_event_home_pairs_bonus_{0}", language));
    EXPECT_TRUE(Sees("shareUserPointBonusPanel"));
    EXPECT_EQ(TextOf("firstShareText"), "8.0%");
    EXPECT_EQ(TextOf("secondShareText"), "5.0%");
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
  CollectionEventHomeDialogFactory::Create(request).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("=Aki & Mika")) << "the own row is the pair's";
  EXPECT_TRUE(Sees("=600 (100 to #10)"));
  const Rect name = Look("=Ren & Sora").at(0).rect;
  const auto buttons = Look("button");
  // A part named "button" need not belong to this row, so the check is found by its place: it
  // starts to the right of the name's end, and its centre is less than 80 above or below the
  // name's.
  const bool hasCheck = std::ranges::any_of(buttons, [&](const Sighting& button) {
    return button.rect.x > name.x + name.width && std::abs(button.rect.Center().y - name.Center().y) < 80;
  });
  EXPECT_TRUE(hasCheck) << "the pair's fashion check at the end of its row";
  EXPECT_TRUE(Look("offerButton").empty()) << "pairs are offered nothing";
}

TEST_F(CollectionEventHome, ShowsTheRankingTracksAndBonusAndStoresWhatIsLeftOnClosing) {
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    CollectionEventHomeDialogFactory::Create(Request()).Subscribe();
    Advance(0.5);
    Shot(Format("collection_event_home_ranking_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("[COLLECTION_EVENT_TAB_MILESTONE]");
    Advance(0.5);
    Shot(Format("collection_event_home_milestone_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("[COLLECTION_EVENT_TAB_BONUS]");
    Advance(0.5);
    Shot(Format("collection_event_home_bonus_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
  const auto answers = Record(CollectionEventHomeDialogFactory::Create(Request()));
  Advance(0.5);
  EXPECT_TRUE(Sees("=Ren"));
  EXPECT_FALSE(Sees("=削除済みユーザー")) << "a deleted user is dropped";
  // The thresholds are 900 points for rank 1 and 700 for rank 10. The nearest one above 600 is
  // 700, so 100 points are missing.
  EXPECT_TRUE(Sees("=600 (100 to #10)")) << "the own row and the nearest threshold above it";
  Tap("[COLLECTION_EVENT_TAB_MILESTONE]");
  Advance(0.3);
  // The count adds both tracks: one receivable milestone on the normal track and two on the royal
  // one.
  EXPECT_EQ(TextOf("receivableMilestoneRewardCountText"), "3");
  Tap("receiveAllButton");
  Advance(0.3);
  ASSERT_EQ(answers->size(), 1u);
  EXPECT_EQ(answers->front().result, CollectionEventHomeDialogResultType::ReceiveMilestoneReward);
  // Receiving all names no single milestone, so the point in the answer is 0.
  EXPECT_EQ(answers->front().receivedMilestoneRewardPoint, 0);
  // Stands for the server's reply: both receivable lists come back empty, and 100 and 500 are
  // received on either track. The open dialog has to redraw its count and button from this.
  answers->front().refreshReceivableMilestoneRewardListAction({}, {}, {100, 500}, {100, 500});
  Advance(0.3);
  EXPECT_EQ(TextOf("receivableMilestoneRewardCountText"), "0");
  EXPECT_TRUE(Sees("receiveAllButtonGrayOutPanel"));

  Tap("collection_event_home_dialog/closeButton");
  Advance(0.5);
  // The answer to the earlier tap is still at the front, so the closing one is read from the back.
  EXPECT_EQ(answers->back().result, CollectionEventHomeDialogResultType::Close);
  // The reply above left nothing to receive, so false is stored; the 600 points are those of the
  // own row.
  EXPECT_FALSE(LocalPrefsUtil::CollectionEvent::IsReceivableMilestoneReward().Get());
  EXPECT_EQ(LocalPrefsUtil::CollectionEvent::EventPoint().Get(), 600);
}

// The timed refresh ends with the home: a ranking that comes after the home has closed asks for nobody's profile, which
// would put the loading view up over the garden.
TEST_F(CollectionEventHome, ARefreshStillOnItsWayEndsWithTheHome) {
  std::vector<std::string> asked;
  // Holds the ranking's answer back until the test completes it, which makes it possible to close
  // the dialog while the request is still open.
  const Completer<HttpResponse> ranking;
  ApiHooks().sendHttp = [&asked, ranking](const HttpRequest& request) {
    asked.push_back(request.url);
    if (request.url.find("collectionEvent/getRanking") != std::string::npos) return ranking.AsObservable();
    // Other requests are answered at once with an empty profile list. They are recorded in `asked`
    // first, so an unwanted one shows up in the count.
    return Observable<HttpResponse>::Return(
        {HttpRequestState::Finished, 200, R"({"status":1,"result":{"userDataProfileList":[]}})"});
  };
  CollectionEventHomeDialogRequest request = Request();
  // With no seconds left the refresh falls due at once, so its request is out within the 1.5
  // seconds that follow.
  request.initRankingReflashRemainingSecond = 0;
  CollectionEventHomeDialogFactory::Create(request).Subscribe();
  Advance(1.5);
  ASSERT_EQ(asked.size(), 1u) << "the refresh is on its way";
  Tap("collection_event_home_dialog/closeButton");
  Advance(0.5);
  ASSERT_FALSE(Sees("collection_event_home_dialog"));
  // User 77 has no cached profile, so a home that still listened would have to ask for it and the
  // count would rise to 2. A cached user such as 30 would prove nothing here.
  ranking.Complete({HttpRequestState::Finished, 200,
                    R"({"status":1,"result":{"topRankingList":[{"groupId":4,"rank":1,"userId":77,"point":900}]}})"});
  Advance(0.5);
  EXPECT_EQ(asked.size(), 1u) << "a profile asked for after the home closed: " << asked.back();
}

// A tab that is tapped clicks once: the one it turns off is silent.
TEST_F(CollectionEventHome, ATabClicksOnce) {
  int clicks = 0;
  // `clicks` is declared before `heard` and so destroyed after it; the counter the lambda refers
  // to exists for as long as `heard` does.
  const ScopedValue heard(CoreHooks().playClickSound, [&] { ++clicks; });
  CollectionEventHomeDialogFactory::Create(Request()).Subscribe();
  Advance(0.5);
  EXPECT_EQ(clicks, 1) << "the tab that is on, as the tabs are bound";
  // The ranking tab comes last because it is the one that is on at the start: in this order each
  // tap moves to another tab.
  for (const char* tab :
       {"[COLLECTION_EVENT_TAB_MILESTONE]", "[COLLECTION_EVENT_TAB_BONUS]", "[COLLECTION_EVENT_TAB_RANKING]"}) {
    // Set back before each tap, so that a click too many from one tab cannot be hidden in a sum.
    clicks = 0;
    Tap(tab);
    Advance(0.3);
    EXPECT_EQ(clicks, 1) << tab;
  }
  EXPECT_TRUE(Sees("=Ren")) << "back on the ranking";
}

// A vote ticket has no record to hold it, yet a milestone may reward one: it shows on either track, and in the royal
// place of a milestone that has no royal reward.
TEST_F(CollectionEventHome, AMilestoneThatRewardsAVoteTicketShowsTheTicket) {
  const ItemMI ticket{.itemType = ItemType::VoteTicket, .itemId = 1, .num = 3};
  CollectionEventMB event = GetMasterOf<CollectionEventMB>().Require(1);
  // Index 0 of the normal track is its milestone of 100 points and index 1 of the royal track the
  // one of 500. at() throws if the record has fewer milestones, so a change of the test's master
  // data is noticed here.
  event.milestoneRewardItemListForEachPointList.at(0).rewardItemList = {ticket};
  event.royalMilestoneRewardItemListForEachPointList.at(1).rewardItemList = {ticket};
  // This milestone is added to the normal track and not to the royal one, which gives the row
  // whose royal place has no reward.
  event.milestoneRewardItemListForEachPointList.push_back({.point = 9000, .rewardItemList = {ticket}});
  MasterRecord::SetMasterOf<CollectionEventMB>({event});

  CollectionEventHomeDialogFactory::Create(Request()).Subscribe();
  Advance(0.5);
  Tap("[COLLECTION_EVENT_TAB_MILESTONE]");
  Advance(0.5);
  Shot("collection_event_home_vote_ticket");
  EXPECT_GE(Look("&Icon/ticket").size(), 2u) << "the normal reward of 100 points and the royal one of 500";
  EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
