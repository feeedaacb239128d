// When the badges of the garden screen show, and how the registry keeps their results.
#include <gmock/gmock.h>

#include "base/process_state.h"
#include "master/constants/battle.h"
#include "master/constants/event.h"
#include "master/tables/bonus.h"
#include "master/tables/contest.h"
#include "master/tables/event.h"
#include "master/tables/garden.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "prefs/badge.h"
#include "prefs/battle.h"
#include "server/context/application_context.h"
#include "shell/screen/badge_manager.h"
#include "tests/support/shipped_master.h"
#include "tests/support/temporary_profile.h"

namespace velmora {
namespace {

using MasterRecord::SetMasterOf;
namespace Stored = LocalPrefsUtil::Badge;

constexpr int64_t kOwnGardenId = 11, kSharedGardenId = 12, kPartnerId = 102;
constexpr int64_t kCheapTaskId = 1, kDearTaskId = 2, kFreeIslandTaskId = 3;
constexpr int kClovers = 30;

class BadgeRules : public testing::Test {
 protected:
  // The profile member is built before this body runs, so the first Reset already works inside the
  // temporary profile.
  BadgeRules() { Reset(); }

  // A player of VIP level 1 with an own garden on show and a shared one, who holds nothing and has done nothing.
  static void Reset() {
    // The shipped tables go in first, as the calls below replace some of them with small ones
    // whose numbers the cases rely on.
    UseShippedMaster();
    SetMasterOf<AreaMB>({{.id = 1}, {.id = 2, .isIsland = true}});
    // The prices sit on the edge of what a case holds: with 30 clovers the task costing 30 can be
    // paid and the one costing 31 cannot.
    SetMasterOf<TaskMB>({{.id = kCheapTaskId, .numToClear = kClovers, .targetAreaId = 1},
                         {.id = kDearTaskId, .numToClear = kClovers + 1, .targetAreaId = 1},
                         {.id = kFreeIslandTaskId, .numToClear = 0, .targetAreaId = 2}});
    SetMasterOf<SpotBonusMB>({});
    // Level 1 is the only row, so a player set to level 4 has none.
    SetMasterOf<VipBonusMB>({{.level = 1, .battlePurchaseLimitNum = 3}});
    // The first two challenges cost nothing, so a stored count of 2 means that the free ones are
    // used up.
    SetMasterOf<RisingPurchaseTableMB>({{.groupId = RisingPurchaseTableGroupType::Battle, .price = 0, .count = 2}});
    // The period runs from yesterday to tomorrow and the ranks from 1 to 10, so a stored rank of 3
    // earns reward 5 now.
    SetMasterOf<GPRankingRewardMB>({{.id = 5,
                                     .rankingType = RankingType::GPWithIslandRanking,
                                     .startDate = QenEnv::Now().AddDays(-1),
                                     .endDate = QenEnv::Now().AddDays(1),
                                     .startRank = 1,
                                     .endRank = 10}});

    UserDataInfo& data = ApplicationContext::UserData();
    // Clears what an earlier case left. It also drops the user detail, which is why the next line
    // makes a new one before setting the level.
    data = {};
    data.userDetail.emplace().vipLevel = 1;
    data.userGardenList = {{.id = kOwnGardenId, .gardenId = 1},
                           {.id = kSharedGardenId, .gardenId = 2, .shareUserId = kPartnerId}};
    ApplicationContext::SetUserGardenId(kOwnGardenId);
    // The garden on show is set apart from the player's own garden, so a case can switch the view
    // and leave ownership alone.
    ApplicationContext::SetCurrentUserGardenId(kOwnGardenId);
    BadgeManager::SubScribeGardenUIBadgeFunc();
  }

  // Adds a row without looking for an existing one, so a case should call it once for each
  // property type.
  static void Hold(PropertyType type, int num) {
    UserPropertyInfo property;
    property.propertyId = type;
    property.num = num;
    ApplicationContext::UserData().userPropertyList.push_back(property);
  }

  static void Open(int64_t taskId, int64_t userGardenId = kOwnGardenId) {
    auto& tasks = ApplicationContext::UserData().userTaskList;
    // The id is the new length of the list: the first task gets 1, the second 2. That stays unique
    // as long as tasks are only added.
    tasks.push_back({.id = std::ssize(tasks) + 1, .userGardenId = userGardenId, .taskId = taskId});
  }

  // Relies on Open adding at the end, since the completion time is written to the last task. The
  // task belongs to the own garden.
  static void Complete(int64_t taskId) {
    Open(taskId);
    ApplicationContext::UserData().userTaskList.back().completeTime = QenEnv::Now();
  }

  // One contest, begun yesterday, in a player who may vote in it so many times more.
  static void OpenContest(DateTime endDate, int restVoteNum) {
    SetMasterOf<FashionContestMB>({{.id = 1, .startDate = QenEnv::Now().AddDays(-1), .endDate = endDate}});
    Complete(ConstFashionContest::OpenTaskId());
    ApplicationContext::UserData().userDetail->fashionContestRestVoteNum = restVoteNum;
  }

  TemporaryProfile profile;
};

// One row of the table below. The arrange function is stored and not run at once, because it has
// to act on the state that Reset has just prepared.
struct Case {
  const char* what;
  const char* key;
  std::function<void()> arrange;
  bool isShown;
};

TEST_F(BadgeRules, ShowWhatCallsForAttention) {
  // Read once and captured by value, so times set from it are exactly equal or exactly one second
  // apart, however long the earlier cases take.
  const DateTime now = QenEnv::Now();
  const Case cases[] = {
      {"no task open", "taskButtonFunc", [] {}, false},
      {"clovers enough for a task", "taskButtonFunc", [] { Open(kCheapTaskId), Hold(PropertyType::Clover, kClovers); },
       true},
      {"clovers short of the task", "taskButtonFunc", [] { Open(kDearTaskId), Hold(PropertyType::Clover, kClovers); },
       false},
      {"a task that costs nothing of a property never held", "taskButtonFunc", [] { Open(kFreeIslandTaskId); }, false},
      {"the partner's garden on show, its task payable in hearts", "taskButtonFunc",
       [] {
         // Task and hearts are the same as in the next case. Only this switch of the garden on
         // show turns the result from false to true.
         ApplicationContext::SetCurrentUserGardenId(kSharedGardenId);
         Open(kCheapTaskId, kSharedGardenId);
         Hold(PropertyType::Heart1, kClovers);
       },
       true},
      {"the shared garden's task while the own garden is on show", "taskButtonFunc",
       [] {
         Open(kCheapTaskId, kSharedGardenId);
         Hold(PropertyType::Heart1, kClovers);
       },
       false},

      {"news never stored", "newsButtonFunc", [] {}, false},
      {"news seen when it came", "newsButtonFunc",
       [now] { Stored::NewsLastUpdateTime.Set(now), Stored::NewsLastSeenTime.Set(now); }, false},
      {"news after the last look", "newsButtonFunc",
       [now] { Stored::NewsLastUpdateTime.Set(now), Stored::NewsLastSeenTime.Set(now.AddSeconds(-1)); }, true},
      {"pair offers seen when they came", "receivedPairOfferButtonFunc",
       [now] { Stored::ReceivedPairOfferLastUpdateTime.Set(now), Stored::ReceivedPairOfferLastSeenTime.Set(now); },
       false},
      {"a pair offer after the last look", "receivedPairOfferButtonFunc",
       [now] { Stored::ReceivedPairOfferLastUpdateTime.Set(now); }, true},

      {"royal tokens enough", "royalTokenButtonFunc", [] { Hold(PropertyType::RoyalToken2, 9999); }, true},
      {"royal tokens enough, the box opened once", "royalTokenButtonFunc",
       [] { Hold(PropertyType::RoyalToken2, 9999), Stored::IsRoyalTokenBoxDialogOpenedOnce.Set(true); }, false},

      {"battle not open", "battleButtonFunc", [] {}, false},
      {"a free challenge left", "battleButtonFunc", [] { Complete(ConstBattle::OpenTaskId()); }, true},
      {"the free challenges used", "battleButtonFunc",
       [] { Complete(ConstBattle::OpenTaskId()), LocalPrefsUtil::Battle::ChallengedNum.Set(2); }, false},
      {"no VIP row for the level", "battleButtonFunc",
       [] { Complete(ConstBattle::OpenTaskId()), ApplicationContext::UserData().userDetail->vipLevel = 4; }, false},

      {"ranked within a reward's range", "gpRankingButtonFunc",
       [] { Complete(ConstGPRanking::OpenTaskId()), Stored::GPRankingRank.Set(3); }, true},
      {"never ranked", "gpRankingButtonFunc", [] { Complete(ConstGPRanking::OpenTaskId()); }, false},
      {"ranked, the reward received", "gpRankingButtonFunc",
       [] {
         Complete(ConstGPRanking::OpenTaskId());
         Stored::GPRankingRank.Set(3);
         // The id is that of the single reward row set in Reset, so the rank alone no longer
         // lights the badge.
         ApplicationContext::UserData().userDetail->receivedGPRankingRewardIdList = {5};
       },
       false},

      {"a partner asked for an item", "chatTab", [] { Stored::CoaxReceiveButtonBadge(kPartnerId).Set(true); }, true},
      {"the solo garden's coax flag", "chatTab", [] { Stored::CoaxReceiveButtonBadge(0).Set(true); }, false},
      {"a partner's couple offer waits for an answer", "chatTab",
       [] { Stored::CoupleOfferWaitingUserIdList.Set({kPartnerId}); }, false},
      {"a contest open for votes", "fashionContestButtonFunc", [now] { OpenContest(now.AddDays(1), 3); }, true},
      {"a contest with no end date", "fashionContestButtonFunc", [] { OpenContest(QenEnv::Epoch(), 3); }, false},
      {"a contest ended", "fashionContestButtonFunc", [now] { OpenContest(now, 3); }, false},
      {"no vote left", "fashionContestButtonFunc", [now] { OpenContest(now.AddDays(1), 0); }, false},
      {"a quest to receive", "questButtonFunc",
       [now] { ApplicationContext::UserData().userQuestList.push_back({.id = 1, .completeTime = now}); }, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // A new profile for each case keeps stored flags and times, such as the last look at the news,
    // from reaching the next case.
    const TemporaryProfile caseProfile;
    // Must come before the arrangement, as it would wipe whatever the case had added.
    Reset();
    test.arrange();
    // The second argument asks for a fresh calculation; with false the call would give the stored
    // result.
    EXPECT_EQ(BadgeManager::IsShowBadge(test.key, true), test.isShown);
  }
}

TEST_F(BadgeRules, TheHomeTabReflectsTheButtonsAsLastCalculated) {
  EXPECT_FALSE(BadgeManager::IsShowHomeTabBadge()) << "nothing calculated yet";
  ApplicationContext::UserData().userQuestList.push_back({.id = 1, .completeTime = QenEnv::Now()});
  // The quest is there, but no button has been calculated since, so the tab still has nothing to
  // show. Asking for the quest button's badge is what stores the result the tab reads.
  EXPECT_FALSE(BadgeManager::IsShowHomeTabBadge());
  EXPECT_TRUE(BadgeManager::IsShowQuestButtonBadge());
  EXPECT_TRUE(BadgeManager::IsShowHomeTabBadge());

  // Emptying the list does not change the stored result, so the tab stays lit until the button is
  // asked again.
  ApplicationContext::UserData().userQuestList.clear();
  EXPECT_TRUE(BadgeManager::IsShowHomeTabBadge()) << "until the quest badge is calculated again";
  EXPECT_FALSE(BadgeManager::IsShowQuestButtonBadge());
  EXPECT_FALSE(BadgeManager::IsShowHomeTabBadge());
}

TEST_F(BadgeRules, KeepTheLastResultOfEachKeyAndId) {
  bool isShown = true;
  // Two rules share the key, one that takes an id and one that does not. The second does not
  // replace the first: both are asked below.
  BadgeManager::SubscribeShowBadgeFunc("sample", std::function<bool(int64_t)>([&](int64_t id) { return id == 7; }));
  BadgeManager::SubscribeShowBadgeFunc("sample", std::function<bool()>([&] { return isShown; }));
  EXPECT_FALSE(BadgeManager::IsShowBadge("sample", false, 7)) << "never calculated";
  EXPECT_TRUE(BadgeManager::IsShowBadge("sample", true, 7));
  EXPECT_FALSE(BadgeManager::IsShowBadge("sample", true, 8));
  // Calculating id 8 as false has not overwritten the true kept for id 7.
  EXPECT_TRUE(BadgeManager::IsShowBadge("sample", false, 7));
  // The id 0 has not been calculated at this point, so the answer is the default, false.
  EXPECT_FALSE(BadgeManager::IsShowBadge("sample", false, 0));

  EXPECT_TRUE(BadgeManager::IsShowBadge("sample", true));
  BadgeManager::SubscribeShowBadgeFunc("sample", std::function<bool()>([] { return false; }));
  EXPECT_TRUE(BadgeManager::IsShowBadge("sample", false)) << "a new rule leaves the last result";
  EXPECT_FALSE(BadgeManager::IsShowBadge("sample", true));

  // Calculating without a rule is an error, while reading a result that was never stored simply
  // gives false.
  EXPECT_THROW(BadgeManager::IsShowBadge("unknown", true), std::out_of_range);
  EXPECT_FALSE(BadgeManager::IsShowBadge("unknown", false));

  // The rule, which refers to this test's own variable, goes with the process state, as its results do.
  ProcessState::ForgetAll();
  EXPECT_THROW(BadgeManager::IsShowBadge("sample", true), std::out_of_range);
  EXPECT_THROW(BadgeManager::IsShowBadge("sample", true, 7), std::out_of_range);
  // The result for id 7 was true before, so false here shows that the results went along with the
  // rules.
  EXPECT_FALSE(BadgeManager::IsShowBadge("sample", false, 7));
}

}  // namespace
}  // namespace velmora
