/*
 * Keeps the stored record of rush-event groups in step with quest results and server answers, and
 * shows a group's ranking from it. ApplyQuestRushEventResult adds points and may switch to a new
 * group, while UpdateRushEventPrefsObservable restores the record from the server.
 * OpenDialogObservable reads the record to find the event, and the group's entries are deleted
 * once its reward is received or the group can no longer be shown. A queued result is a group id
 * in the notice prefs, where 0 stands for none.
 */
#include "features/rush_event/rush_event_flows.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/strings.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "prefs/rush_event.h"
#include "prefs/stackable_dialog.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/rush_event.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/toast/toast_manager.h"

namespace velmora::RushEventUtil {

namespace Stored = LocalPrefsUtil::RushEvent;
namespace Notices = LocalPrefsUtil::StackableDialog;

namespace {

bool IsTrial() { return !ConstRushEvent::LimitedOpenUserIds().empty(); }

// Ids are compared as text after splitting at commas and trimming, so "12, 34" admits user 34. An
// empty list means no trial, and then nobody is left out.
bool IsLeftOutOfTrial() {
  const std::string userId = std::to_string(ApplicationContext::userId());
  return IsTrial() && std::ranges::none_of(Split(ConstRushEvent::LimitedOpenUserIds(), ","),
                                           [&](const std::string& id) { return Trim(id) == userId; });
}

// Task id 0 means that no task has to be cleared first.
bool IsOpenTaskCompleted() {
  const int64_t taskId = ConstRushEvent::OpenTaskId();
  return taskId == 0 || TaskUtil::IsClearedTask(ApplicationContext::UserData(), taskId);
}

// The previous group's id and end date are read at the top because the writes further down replace
// both.
void JoinGroup(const QuestRushEventResultInfo& result) {
  const int64_t previous = Stored::LatestGroupId.Get();
  const DateTime previousEnd = Stored::EndDate().Get();
  // Queues the result of the group being left, provided that its end date was set and has passed.
  // A repeated join of the same group queues nothing.
  if (previous != result.groupId && DateTimeUtil::IsSet(previousEnd) && QenEnv::Now() > previousEnd) {
    Notices::RushEventResult.Set(previous);
  }
  Notices::RushEventEntry.Set(result.groupId);
  Stored::LatestGroupId.Set(result.groupId);
  Stored::EventId().Set(result.rushEventId);
  // The end is the present moment plus the event's length. If the master has no row for the event,
  // no end date is written here.
  if (const RushEventMB* event = GetMasterOf<RushEventMB>().Get(result.rushEventId)) {
    Stored::EndDate().Set(QenEnv::Now().AddSeconds(event->groupRankingEndSeconds));
  }
  GardenManager::UpdateLockStateUIByTask();
}

// Setting the queued result to 0 makes GetNeedStackResultDialogGroupId stop returning it at once.
// The garden is refreshed last, when the stored keys are already gone.
void ForgetGroup(int64_t groupId) {
  Notices::RushEventResult.Set(0);
  Stored::DeleteKey(groupId);
  GardenManager::UpdateLockStateUIByTask();
}

// Corrects the stored score on the way.
Observable<RushEventRankingInfo> FetchRanking(int64_t eventId, int64_t groupId) {
  const auto response = co_await APIConnection::RushEventGetRanking(eventId, groupId);
  // An answer without a ranking is treated as an empty one, in which the player is not found, so
  // the stored score stays as it was.
  const RushEventRankingInfo ranking = response.rankingInfo.value_or(RushEventRankingInfo{});
  if (const auto* own =
          FindBy(ranking.rankingUserList, &RushEventRankingUserInfo::userId, ApplicationContext::userId())) {
    Stored::Score(groupId).Set(own->point);
  }
  co_return ranking;
}

Observable<Unit> RestoreLatestGroup(int64_t eventId) {
  const auto status = co_await APIConnection::RushEventGetStatus(eventId);
  // A player who is in no group and has no reward waiting leaves the record untouched.
  if (!status.isJoining && status.receivableRankingRewardGroupIdList.empty()) co_return {};
  // A joined group comes before any reward that waits. Otherwise the highest group id is taken, so
  // {3, 7} gives 7; the check above ensures that the list is not empty here.
  const int64_t groupId =
      status.isJoining ? status.groupId : std::ranges::max(status.receivableRankingRewardGroupIdList);
  Stored::LatestGroupId.Set(groupId);

  const RushEventRankingInfo ranking = co_await FetchRanking(eventId, groupId);
  Stored::EventId(groupId).Set(eventId);
  Stored::EndDate(groupId).Set(ranking.endDate);
  Stored::ExpireDate(groupId).Set(ranking.expireDate);
  co_return {};
}

}  // namespace

// An empty list or a user outside the trial returns before anything is stored. Otherwise the
// points of all results are added to the stored score: 120 with results of 10 and 15 becomes 145.
// The toast showing that rise appears only when no result joined a group.
bool ApplyQuestRushEventResult(const std::vector<QuestRushEventResultInfo>& resultList) {
  if (resultList.empty() || IsLeftOutOfTrial()) return false;
  const int64_t oldScore = Stored::Score().Get();
  int64_t newScore = oldScore;
  for (const QuestRushEventResultInfo& result : resultList) newScore += result.point;

  const auto* joining = FindBy(resultList, &QuestRushEventResultInfo::isJoined, true);
  if (joining) {
    JoinGroup(*joining);
  } else {
    ToastManager::Add({.type = ToastType::RushEvent,
                       .fromValue = static_cast<int>(oldScore),
                       .toValue = static_cast<int>(newScore),
                       .userId = ApplicationContext::userId(),
                       .limitedDate = Stored::EndDate().Get()});
  }
  Stored::Score().Set(newScore);
  Stored::IsEnabledBadge.Set(true);
  GardenManager::ActivateRushEventButtonBadge();
  return joining != nullptr;
}

// The task, the calendar and the trial are checked in turn, and no request is sent unless all
// three let the player through.
Observable<Unit> UpdateRushEventPrefsObservable() {
  if (!IsOpenTaskCompleted()) co_return {};
  // The session runs to expireDate rather than endDate, so an event that has ended but not expired
  // is still restored, along with its waiting rewards.
  const auto events = GetMasterOf<RushEventMB>().FindAll(
      [](const RushEventMB& event) { return DateTimeUtil::IsInSession(event.startDate, event.expireDate); });
  if (events.empty()) {
    Log("現在有効なラッシュイベントはありません");
    co_return {};
  }
  if (IsLeftOutOfTrial()) co_return {};
  if (IsTrial()) Log("ラッシュイベントは試験開催該当User");
  // The events are awaited one after another, as each may write LatestGroupId; the last one that
  // has a group decides its value.
  for (const RushEventMB* event : events) co_await RestoreLatestGroup(event->id);
  co_return {};
}

namespace {

// The status is fetched first because it decides whether the dialog shows a final result or the
// running ranking. The reward is requested only after the dialog has answered, and the group is
// forgotten only after that request, so the record lasts until then.
Observable<RushEventDialogResponse> ShowGroupAndReceiveReward(int64_t eventId, int64_t groupId) {
  const auto status = co_await APIConnection::RushEventGetStatus(eventId);
  const bool isReceivable = Contains(status.receivableRankingRewardGroupIdList, groupId);
  const RushEventRankingInfo ranking = co_await FetchRanking(eventId, groupId);
  const RushEventDialogResponse response = co_await RushEventDialogFactory::Create(
      {.dialogType = isReceivable ? RushEventDialogType::Result : RushEventDialogType::PointSpawn,
       .rankingInfo = ranking});
  if (!isReceivable) co_return response;

  const auto received = co_await APIConnection::RushEventReceiveRankingReward(eventId, groupId);
  ForgetGroup(groupId);
  if (!received.rewardItemList.empty()) {
    co_await CommonReceiveDialogFactory::Create(received.rewardItemList, Text("[REWARD]"),
                                                Text("[REWARD_RECEIVED_CONTENT]"));
  }
  co_return response;
}

}  // namespace

// The badge and a group that has gone are dealt with at the call, so that a result queued for later does not keep
// them until its turn.
Observable<RushEventDialogResponse> OpenDialogObservable(int64_t groupId, bool isButtonClick) {
  Stored::IsEnabledBadge.Set(false);
  groupId = Stored::ResolveGroupId(groupId);
  const int64_t eventId = Stored::EventId().Get();
  if (groupId >= 1 && GetMasterOf<RushEventMB>().Get(eventId)) return ShowGroupAndReceiveReward(eventId, groupId);

  // Reached when the group id is below 1 or the master lacks the event. A tap on the button is
  // answered with the over-period dialog, whereas a queued call completes without showing
  // anything.
  ForgetGroup(groupId);
  if (!isButtonClick) return Observable<RushEventDialogResponse>::Return();
  return CommonDialogFactory::CreateConfirmOverPeriod().Select([] { return RushEventDialogResponse{}; });
}

// The end moment itself still counts as open.
bool GetIsUserOpened() { return Stored::EventId().Get() >= 1 && QenEnv::Now() <= Stored::EndDate().Get(); }

// More than a getter: once the latest group's time is over, it stores that group as the queued
// result, so the next call returns from the first line. It gives 0 while the group is running or
// when no event is stored.
int64_t GetNeedStackResultDialogGroupId() {
  if (const int64_t queued = Notices::RushEventResult.Get(); queued >= 1) return queued;
  if (Stored::EventId().Get() < 1 || GetIsUserOpened()) return 0;
  Notices::RushEventResult.Set(Stored::LatestGroupId.Get());
  return Stored::LatestGroupId.Get();
}

bool IsShowBadge() { return Stored::IsEnabledBadge.Get(); }

}  // namespace velmora::RushEventUtil
