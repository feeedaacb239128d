// The rush group's ranking, while points are gathered and once it is final.
#include "features/rush_event/rush_event_dialog.h"
#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "prefs/rush_event.h"
#include "prefs/stackable_dialog.h"
#include "services/core/other_users.h"
#include "tests/support/interface_test.h"
#include "tests/support/profiles.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

// Opens the rush event dialog while points are gathered and as a final result, and checks its
// rows, offers, texts and stored marks. The fixture signs in user 10, stores group 77 with event 1
// and caches the profiles that the ranking refers to. Request() builds a ranking of five places,
// which the tests hand to the factory before they advance time and read the screen. The queued
// result starts from the stored group id instead.
constexpr int64_t kMe = 10;
constexpr int64_t kGroup = 77;

class RushEventDialog : public InterfaceTest {
 protected:
  RushEventDialog() {
    UserDataInfo& me = ApplicationContext::UserData();
    // This assignment replaces the whole user data, so the currency has to be added after it.
    me = ProfileOf(kMe, "Aki");
    me.userCurrency.emplace();
    ApplicationContext::SetUserId(kMe);
    LocalPrefsUtil::RushEvent::LatestGroupId.Set(kGroup);
    LocalPrefsUtil::RushEvent::EventId(kGroup).Set(1);
    std::vector<UserDataInfo> profiles{ProfileOf(kMe, "Aki")};
    // These are the ids 30 + rank that Request() gives to the other players; 32 appears only when
    // the own user is not in the group.
    for (int64_t id = 31; id <= 35; ++id) profiles.push_back(ProfileOf(id, Format("Player {0}", id)));
    UserDataCacheManager::Set(profiles);
  }

  // The end is counted from now, so negative seconds make an event that is already over. Points
  // fall by ten a place, from 90 to 50. The own user holds place 2, or no place at all when
  // isMember is false.
  RushEventDialogRequest Request(RushEventDialogType type, double secondsLeft, bool isMember = true) const {
    RushEventDialogRequest request{.dialogType = type};
    request.rankingInfo.groupId = kGroup;
    request.rankingInfo.rushEventId = 1;
    request.rankingInfo.endDate = QenEnv::Now().AddSeconds(secondsLeft);
    for (int rank = 1; rank <= 5; ++rank) {
      const int64_t userId = rank == 2 && isMember ? kMe : 30 + rank;
      request.rankingInfo.rankingUserList.push_back({.userId = userId, .point = 100 - rank * 10, .rank = rank});
    }
    return request;
  }
};

TEST_F(RushEventDialog, RewardsShowForPlacesThatStartABandAndStrangersCanBeOffered) {
  const auto& bands = GetMasterOf<RushEventMB>().Require(1).groupRankingRewardItemListForEachRankList;
  std::vector<RushEventRankingRewardItemListForEachRankMI> starts{
      {.rankFrom = 1, .rewardItemList = bands[0].rewardItemList},
      {.rankFrom = 4, .rankTo = 10, .rewardItemList = bands[0].rewardItemList}};
  // Place 4 is the rankFrom of the second band and finds its reward; place 5 lies within 4 to 10
  // but starts no band, so it gets null.
  EXPECT_NE(RushEventRewardOfRank(starts, 4), nullptr);
  EXPECT_EQ(RushEventRewardOfRank(starts, 5), nullptr) << "the first place of a band only";

  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese, InAppLanguage::CanadianEnglish}) {
    LanguageUtil::SetTempInAppLanguage(language);
    RushEventDialogFactory::Create(Request(RushEventDialogType::PointSpawn, 3600)).Subscribe();
    Advance(0.5);
    Shot(Format("rush_event_dialog_{0}", language));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    UIManager::CloseDialog(true);
    Advance(0.4);
  }
  RushEventDialogFactory::Create(Request(RushEventDialogType::PointSpawn, 3600)).Subscribe();
  Advance(0.5);
  EXPECT_TRUE(Sees("pointSpawnPanel"));
  EXPECT_FALSE(Sees("resultPanel"));
  EXPECT_EQ(Look("offerButton").size(), 4u) << "all but one's own row";
  // The own row pinned below the list shows the reward of its place, as its row in the list does.
  const Rect own = Look("myScrollItem").at(0).rect;
  // Only an icon whose centre lies in the pinned row counts, so those in the list cannot satisfy
  // this. The own place is 2, so event 1 needs a band that starts there.
  EXPECT_TRUE(
      std::ranges::any_of(Look("rewardIcon"), [&](const Sighting& icon) { return own.Contains(icon.rect.Center()); }));
}

TEST_F(RushEventDialog, TheResultNamesTheFinalPlace) {
  RushEventDialogFactory::Create(Request(RushEventDialogType::Result, 3600)).Subscribe();
  Advance(0.2);
  EXPECT_FALSE(Sees("pointSpawnPanel"));
  EXPECT_EQ(TextOf("resultMessageText"), "Aki, you finished in place 2!");
  EXPECT_EQ(TextOf("remainingTimeText"), "1h0s left");
  UIManager::CloseDialog(true);
  Advance(0.4);

  // With the own user outside the group, the message falls back to place 0 and the own row to " -
  // ". The end is five seconds past, and the time left stops at zero instead of going negative.
  RushEventDialogFactory::Create(Request(RushEventDialogType::Result, -5, false)).Subscribe();
  Advance(0.3);
  EXPECT_EQ(TextOf("resultMessageText"), "Aki, you finished in place 0!");
  EXPECT_TRUE(Sees("= - ")) << "no own row in the group";
  EXPECT_EQ(TextOf("remainingTimeText"), "0s left");
}

TEST_F(RushEventDialog, AQueuedResultOfAnEndedEventClearsItsMarksWhenQueuedNotAtItsTurn) {
  LocalPrefsUtil::RushEvent::EventId(kGroup).Set(999);  // No longer in the event table.
  LocalPrefsUtil::RushEvent::IsEnabledBadge.Set(true);
  LocalPrefsUtil::StackableDialog::RushEventResult.Set(kGroup);
  // Nothing subscribes to the returned observable, so the marks checked below can only have been
  // cleared by the call itself, before the queue reaches this dialog.
  const Observable<Unit> queued = RushEventDialogFactory::PushResult(kGroup);
  EXPECT_FALSE(LocalPrefsUtil::RushEvent::IsEnabledBadge.Get());
  EXPECT_EQ(LocalPrefsUtil::StackableDialog::RushEventResult.Get(), 0);
}

}  // namespace
}  // namespace velmora
