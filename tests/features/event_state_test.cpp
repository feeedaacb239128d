// When the timed events run, to the tick.

#include "base/format.h"
#include "features/collaboration/lusken_state.h"
#include "features/fashion_contest/contest_entry.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/matching/matching_availability.h"
#include "features/rush_event/rush_event_flows.h"
#include "master/constants/event.h"
#include "master/tables/event.h"
#include "master/tables/garden.h"
#include "master/tables/system.h"
#include "prefs/lusken.h"
#include "prefs/matching.h"
#include "prefs/rush_event.h"
#include "prefs/stackable_dialog.h"
#include "records/records_hooks.h"
#include "server/context/application_context.h"
#include "services/util/matching_state.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using MasterRecord::SetMasterOf;

// Every date is a midnight in January 2030, so a test names a moment by its day; the two helpers
// below step one tick off it to show which side of a boundary a period includes.
DateTime Day(int day) { return {2030, 1, day}; }
DateTime JustBefore(int day) { return Day(day).AddTicks(-1); }
DateTime JustAfter(int day) { return Day(day).AddTicks(1); }

class EventState : public InterfaceTest {
 protected:
  static constexpr int64_t kOwnGarden = 1;
  static constexpr int64_t kSharedGarden = 2;

  // Each test starts at Day(1) as user 7, in the player's own garden and with the contest's
  // opening task done. The tests then change one thing at a time from here.
  EventState() {
    SetNow(Day(1));
    SetConstant("OshamasIsEnabled", "1");
    ApplicationContext::SetUserGardenId(kOwnGarden);
    UserDataInfo data;
    data.user = {.id = 7};
    data.userDetail = {.gender = GenderType::Female, .birthday = {2000, 5, 5}};
    data.userGardenList = {{.id = kOwnGarden, .gardenId = 1}};
    data.userTaskList = {{.id = 1, .taskId = ConstFashionContest::OpenTaskId(), .completeTime = Day(1)}};
    ApplicationContext::SetUserData(data);
  }

  static void SetNow(DateTime now) {
    RecordsHooks().serverNow = [now] { return now; };
  }

  // The table is set to this single row. The cache is cleared as well, because a constant read
  // earlier could otherwise still answer with its old value.
  static void SetConstant(std::string name, std::string value) {
    SetMasterOf<ConstMB>({{.id = 1, .name = std::move(name), .value = std::move(value)}});
    ConstManager::ClearCache();
  }
};

TEST_F(EventState, AVoteEventPassesThroughItsPeriods) {
  // The spans overlap: settings run from day 2 to 6, the event from 4 to 8. On day 5 both hold,
  // which is AvatarChangeWithPointSpawn; from day 6 only PointSpawn is left.
  SetMasterOf<OshamasMB>({{.id = 1,
                           .settingDate = Day(2),
                           .settingEndDate = Day(6),
                           .startDate = Day(4),
                           .endDate = Day(8),
                           .aggregateDate = Day(10),
                           .expireDate = Day(12)}});
  using enum CurrentPeriodType;
  // Each row holds a day, the period one tick before it and the period from its midnight on. A
  // period includes its start and excludes its end, so Day(4) is no longer Entry.
  const std::tuple<int, CurrentPeriodType, CurrentPeriodType> boundaries[] = {
      {2, None, Entry},
      {4, Entry, AvatarChangeWithPointSpawn},
      {6, AvatarChangeWithPointSpawn, PointSpawn},
      {8, PointSpawn, Aggregation},
      {10, Aggregation, Result},
      {12, Result, None},
  };
  for (const auto& [day, before, from] : boundaries) {
    for (const auto& [now, period] : {std::pair(JustBefore(day), before), std::pair(Day(day), from)}) {
      SCOPED_TRACE(now.ToString());
      SetNow(now);
      EXPECT_EQ(OshamasUtil::GetCurrentPeriodType(GetMasterOf<OshamasMB>().Get(1)), period);
      EXPECT_EQ(OshamasUtil::GetIsOpenedOshamas(), period != None);
      EXPECT_EQ(OshamasUtil::GetIsOpenedOshamas(Entry), period == Entry);
    }
  }

  // Day 5 lies inside the event, so the id of 0 comes from the switch and not from the dates.
  SetNow(Day(5));
  SetConstant("OshamasIsEnabled", "0");
  EXPECT_EQ(OshamasUtil::GetCurrentEventId(), 0);
}

TEST_F(EventState, EntryConditionsAreNamedInOrder) {
  using enum FashionContestType;
  // The number tells which condition failed first, so the steps below, each changing one trait of
  // the player, also pin the order of the checks.
  const auto expectObstacle = [](FashionContestType entrants, int number) {
    EXPECT_EQ(ContestEntry::FindObstacle(entrants), Format("[FASHION_CONTEST_ENTRY_CONDITION_TEXT_{0}]", number));
  };
  EXPECT_STREQ(ContestEntry::FindObstacle(std::nullopt), "[FASHION_CONTEST_NOT_FOUND]");
  EXPECT_FALSE(ContestEntry::FindObstacle(Single));
  expectObstacle(Pair, 5);
  UserData().userGardenList.push_back({.id = kSharedGarden, .shareUserId = 8});
  // Holding the shared garden is not enough for a pair: it must also be the current one, which the
  // next step brings about.
  expectObstacle(Pair, 2);
  ApplicationContext::SetCurrentUserGardenId(kSharedGarden);
  EXPECT_FALSE(ContestEntry::FindObstacle(Pair));
  EXPECT_EQ(ContestEntry::TargetUserGardenId(Single), kOwnGarden);
  expectObstacle(Couple, 3);
  UserData().userTaskList.clear();
  expectObstacle(Single, 4);
  // The task is still missing here, yet condition 1 is named and not 4, so the gender is looked at
  // before the task.
  UserData().userDetail->gender = {};
  expectObstacle(Single, 1);
}

TEST_F(EventState, TheLatestCollaborationThatAdmitsThePlayerRuns) {
  namespace Stored = LocalPrefsUtil::Lusken;
  SetMasterOf<LockableFieldObjectMB>(
      {{.id = 1, .targetName = "GardenLuskenCollaborationProperty", .startDate = Day(1), .endDate = Day(20)}});
  SetMasterOf<LuskenCollaborationQuestMB>({{.id = 1, .numToClear = 1}, {.id = 2, .numToClear = 2}});
  constexpr int64_t kNeverMet = 987'654'321;
  SetMasterOf<LuskenCollaborationMB>({
      {.id = 1, .startDate = Day(2), .endDate = Day(10), .initialLuskenCollaborationQuestIdList = {1, 2}},
      {.id = 2, .startDate = Day(4), .endDate = Day(9), .conditionId = kNeverMet, .eventDays = 3},
      {.id = 3, .startDate = Day(15), .endDate = Day(25)},
  });
  const auto runningAt = [](DateTime now) {
    SetNow(now);
    const LuskenCollaborationMB* running = LuskenCollaborationUtil::GetOpenedLuskenCollaboration();
    return running ? running->id : 0;
  };
  EXPECT_EQ(runningAt(Day(5)), 1);

  // A stored registration admits the player to number 2 in spite of its unmet condition, up to and
  // including the stored expiry: at Day(7) it still runs, and one tick later number 1 is back.
  Stored::LatestRegisteredLuskenCollaborationId.Set(2);
  Stored::ExpireDateTime.Set(Day(7));
  // An end date itself is already outside, so number 1 is gone at Day(10). Number 3 has dates up
  // to Day(25) but stops at Day(20), when the field object ends.
  const std::pair<DateTime, int64_t> cases[] = {
      {JustBefore(2), 0}, {Day(2), 1},         {JustBefore(4), 1}, {Day(4), 2},         {Day(7), 2},
      {JustAfter(7), 1},  {JustBefore(10), 1}, {Day(10), 0},       {JustBefore(20), 3}, {Day(20), 0},
  };
  for (const auto& [now, id] : cases) EXPECT_EQ(runningAt(now), id) << now.ToString();

  Stored::ReceivedCollaborationQuestIdList.Set({1});
  EXPECT_EQ(runningAt(Day(2)), 1);
  // Quest 2 has the larger numToClear, and once it is received the collaboration no longer runs,
  // though its dates still hold. Quest 1 alone did not end it.
  Stored::ReceivedCollaborationQuestIdList.Set({2});
  EXPECT_EQ(runningAt(Day(2)), 0);
}

TEST_F(EventState, AStoredRegistrationReplacesTheReceivedQuestsOnlyWithQuestsReceived) {
  namespace Stored = LocalPrefsUtil::Lusken;
  const auto quest = [](int64_t id, DateTime receiveTime) {
    return UserLuskenCollaborationQuestInfo{.luskenCollaborationQuestId = id, .receiveTime = receiveTime};
  };
  const UserLuskenCollaborationInfo registration{.luskenCollaborationId = 4, .luskenUserId = 90, .expireDate = Day(9)};
  // An unset receive time and the epoch both mean not received. Of quests 5, 6 and 7 only 5 and 7
  // are stored; where none was received, the stored list keeps {1, 2}.
  const std::pair<std::vector<UserLuskenCollaborationQuestInfo>, std::vector<int64_t>> cases[] = {
      {{quest(5, Day(3)), quest(6, {}), quest(7, Day(4))}, {5, 7}},
      {{quest(5, {}), quest(6, QenEnv::Epoch())}, {1, 2}},
      {{}, {1, 2}},
  };
  for (const auto& [quests, received] : cases) {
    Stored::ReceivedCollaborationQuestIdList.Set({1, 2});
    LuskenCollaborationUtil::SetLatestRegisteredLuskenCollaborationPrefs({registration, quests});
    EXPECT_EQ(Stored::ReceivedCollaborationQuestIdList.Get(), received) << quests.size();
    EXPECT_EQ(Stored::LatestRegisteredLuskenUserId.Get(), 90);
    EXPECT_EQ(Stored::LatestRegisteredLuskenCollaborationId.Get(), 4);
    EXPECT_EQ(Stored::ExpireDateTime.Get(), Day(9));
  }

  // An empty registration resets the user's id to -1 and leaves the rest: the collaboration's id
  // stays 4, and the quest list stays as the last case left it.
  LuskenCollaborationUtil::SetLatestRegisteredLuskenCollaborationPrefs({});
  EXPECT_EQ(Stored::LatestRegisteredLuskenUserId.Get(), -1);
  EXPECT_EQ(Stored::LatestRegisteredLuskenCollaborationId.Get(), 4);
  EXPECT_EQ(Stored::ReceivedCollaborationQuestIdList.Get(), (std::vector<int64_t>{1, 2}));
}

TEST_F(EventState, ARushGroupIsOpenThroughItsEndAndThenOwesAResult) {
  SetMasterOf<RushEventMB>({{.id = 1, .groupRankingEndSeconds = 24 * 60 * 60}});
  EXPECT_EQ(RushEventUtil::GetNeedStackResultDialogGroupId(), 0);
  // Only the second result names the group, yet the points of both reach its score: 3 + 4 = 7.
  EXPECT_TRUE(RushEventUtil::ApplyQuestRushEventResult(
      {{.point = 3}, {.rushEventId = 1, .isJoined = true, .groupId = 40, .point = 4}}));
  EXPECT_EQ(LocalPrefsUtil::RushEvent::Score(40).Get(), 7);
  EXPECT_EQ(LocalPrefsUtil::StackableDialog::RushEventEntry.Get(), 40);

  // The result was applied at Day(1) and the group runs 24 hours, so it ends at Day(2). That very
  // tick is still open; the result dialog is owed from the next one.
  for (const auto& [now, isOpen] : {std::pair(Day(2), true), std::pair(JustAfter(2), false)}) {
    SetNow(now);
    EXPECT_EQ(RushEventUtil::GetIsUserOpened(), isOpen);
    EXPECT_EQ(RushEventUtil::GetNeedStackResultDialogGroupId(), isOpen ? 0 : 40);
  }

  // Ids are compared whole: user 7 is not admitted by 17 or 70, although both contain the digit.
  for (const auto& [trialUsers, isAdmitted] : {std::pair("17,70", false), std::pair("17,7", true)}) {
    SetConstant("RushEventLimitedOpenUserIds", trialUsers);
    EXPECT_EQ(RushEventUtil::ApplyQuestRushEventResult({{.rushEventId = 1, .isJoined = true, .groupId = 41}}),
              isAdmitted);
  }
}

TEST_F(EventState, TheEmblemIsPromotedAfterAWeekOfMatchingAndAPause) {
  namespace Stored = LocalPrefsUtil::Matching;
  MatchingUtil::UpdateMatchableReferenceDate();
  // Each row holds the last showing, the current time and the outcome. A full week since the
  // reference date is enough, Day(1) to Day(8), but the pause must be longer than five days:
  // Day(5) to Day(10) is not, one tick more is.
  const std::tuple<DateTime, DateTime, bool> cases[] = {
      {Day(1), JustBefore(8), false},
      {Day(1), Day(8), true},
      {Day(5), Day(10), false},
      {Day(5), JustAfter(10), true},
  };
  for (const auto& [lastShown, now, isShown] : cases) {
    SetNow(now);
    Stored::EmblemPromotionDialogLastDisplayTime.Set(lastShown);
    // The date first set at Day(1) must survive this call. Were it moved to the current time, the
    // week would start anew and no case would show the promotion.
    MatchingUtil::UpdateMatchableReferenceDate();
    EXPECT_EQ(MatchingUtil::ShouldShowEmblemPromotion(), isShown) << now.ToString();
  }

  UserData().userGardenList.push_back({.id = kSharedGarden, .shareUserId = 8, .isCouple = true});
  MatchingUtil::UpdateMatchableReferenceDate();
  EXPECT_EQ(Stored::MatchableReferenceDate.Get(), QenEnv::Epoch());
}

}  // namespace
}  // namespace velmora
