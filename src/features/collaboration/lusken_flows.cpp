/*
 * Runs the exchanges with the server around a collaboration and keeps the stored prefs in step
 * with the answers. Server lists are reduced to the latest registration, the refresh writes that
 * to the prefs, and the registration and bulk receipt flows read the prefs to decide whether there
 * is anything to do. The two dialog openers map an answer to what follows it: receiving a quest,
 * leaving for the partner's app, or finishing. In the registration coroutines, the prefs of a new
 * registration are written after the request has been awaited.
 */
#include "features/collaboration/lusken_flows.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "features/collaboration/lusken_collaboration_optimized_dialog.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "platform/device/sharing.h"
#include "prefs/config.h"
#include "prefs/lusken.h"
#include "prefs/stackable_dialog.h"
#include "rules/game_calendar.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/lusken_collaboration.h"
#include "server/context/application_context.h"
#include "services/core/analytics/milestones.h"
#include "services/core/links/lusken_link.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::LuskenCollaborationUtil {

namespace Stored = LocalPrefsUtil::Lusken;
namespace Notices = LocalPrefsUtil::StackableDialog;
using Quest = UserLuskenCollaborationQuestInfo;
using Response = LuskenCollaborationOptimizedDialogResponse;

namespace {

constexpr auto kRegisteredLog = "クイルハーバー連携登録　完了";
constexpr auto kRefusedLog = "クイルハーバー連携登録　失敗";

// Generic, because the get and the fetch both answer with these two lists.
constexpr auto kLatestOf = [](const auto& response) {
  return FilterLatestLuskenCollaboration(response.userLuskenCollaborationList,
                                         response.userLuskenCollaborationQuestList);
};

// The wish is taken by value: the coroutine can outlive the caller's object, and quest refers into
// this copy.
Observable<Unit> ReceiveQuest(int64_t luskenUserId, Response wish) {
  const Quest& quest = wish.userLuskenCollaborationQuest;
  const auto received = co_await APIConnection::LuskenCollaborationQuestReceive({quest.id});
  // Not awaited, so the prefs and the rows are renewed while the reward dialog below may be open.
  // The subscription holds its own copy of the wish, as this coroutine can end first.
  RefreshLuskenCollaborationPrefsObservable().Subscribe([wish](const LuskenCollaborationDataSet& latest) {
    wish.refreshUserLuskenCollaborationQuestListAction(latest.userLuskenCollaborationQuestList);
  });
  Log(Format("luskenCollaborationQuestId:{0} luskenUserId:{1} ", quest.luskenCollaborationQuestId, luskenUserId));
  Milestones::LuskenCollaborationQuestReceive(quest.luskenCollaborationQuestId, luskenUserId);
  // With the setting on, the quest dialog plays its own reward animation instead.
  if (!LocalPrefsUtil::Config::SkipRewardDialogSetting.Get())
    co_await CommonReceiveDialogFactory::Create(received.rewardItemList);
  co_return {};
}

// Compares the type alone, so an invitation in the player's list counts whatever its progress.
// Quests without a master row are passed over.
bool HasRegistrationQuest() {
  return std::ranges::any_of(ApplicationContext::UserData().userQuestList, [](const UserQuestInfo& userQuest) {
    const QuestMB* quest = GetMasterOf<QuestMB>().Get(userQuest.questId);
    return quest && quest->questType == QuestType::LUSKEN_COLLABORATION_REGISTER;
  });
}

}  // namespace

Observable<LuskenCollaborationDataSet> GetLatestLuskenCollaborationObservable() {
  return APIConnection::LuskenCollaborationGet().Select(kLatestOf);
}

// Like the plain get, this leaves the prefs alone; storing is up to the caller.
Observable<LuskenCollaborationDataSet> FetchLatestLuskenCollaborationObservable(std::function<void()> onErrorAction) {
  return APIConnection::LuskenCollaborationFetch(std::move(onErrorAction)).Select(kLatestOf);
}

// Do stores the set as it passes through, so whoever awaits this reads prefs that are already up
// to date.
Observable<LuskenCollaborationDataSet> RefreshLuskenCollaborationPrefsObservable() {
  return GetLatestLuskenCollaborationObservable().Do(SetLatestRegisteredLuskenCollaborationPrefs);
}

Observable<Unit> InitLuskenCollaborationPrefsIfNeededObservable() {
  // A registered partner user id, or -1 once the server said there is none; anything else is asked for again.
  const int64_t luskenUserId = Stored::LatestRegisteredLuskenUserId.Get();
  if (luskenUserId < 1 && luskenUserId != -1) co_await RefreshLuskenCollaborationPrefsObservable();
  co_return {};
}

Observable<Unit> RegisterObservable() {
  // A waiting link takes precedence and ends the call even if it proves unusable; the carry-over
  // is then left to a later call.
  if (!Stored::ReceivedDeepLink.Get().empty()) co_return co_await RegisterByDeepLinkObservable();
  const LuskenCollaborationMB* running = GetOpenedLuskenCollaboration();
  // With 7 stored and 8 running, the known partner id is registered for 8. With 8 already stored,
  // nothing is sent.
  if (running && running->id != Stored::LatestRegisteredLuskenCollaborationId.Get()) {
    co_await RegisterObservable(Stored::LatestRegisteredLuskenUserId.Get(), running);
  }
  co_return {};
}

Observable<Unit> RegisterObservable(int64_t luskenUserId, const LuskenCollaborationMB* collaboration) {
  // An id below 1 sends no request, which covers the -1 stored for a player without a
  // registration.
  if (luskenUserId < 1 || !collaboration) co_return {};
  co_await APIConnection::LuskenCollaborationRegister(luskenUserId, collaboration->id, [] { Log(kRefusedLog); });
  // Noted before the refresh, so the carry-over does not repeat for this collaboration if the
  // refresh fails.
  Stored::LatestRegisteredLuskenCollaborationId.Set(collaboration->id);
  Log(kRegisteredLog);
  co_await RefreshLuskenCollaborationPrefsObservable();
  co_return {};
}

Observable<Unit> RegisterByDeepLinkObservable() {
  const std::string link = Stored::ReceivedDeepLink.Get();
  if (link.empty()) co_return {};
  std::optional<LuskenLinkInfo> info;
  // Created inside the try but awaited after it, so an error of the request itself is not handled
  // as a link that could not be read.
  std::optional<Observable<LuskenCollaborationRegisterApiResponse>> registration;
  try {
    info = GetLuskenInfoFromLink(link);
    if (info && IsValidLuskenInfo(*info)) {
      registration = APIConnection::LuskenCollaborationRegister(info->luskenUserId, info->luskenCollaborationId, [] {
        // A refused link is dropped, so that the next call does not send it again and can get to
        // the carry-over.
        Stored::ReceivedDeepLink.Set("");
        Log(kRefusedLog);
      });
    }
  } catch (const std::exception& error) {
    // The link stays for the next try.
    LogError(std::string(error.what()) + " link: " + link);
    co_return {};
  }
  // Reached when the link held no details or they were not valid. Dropping it keeps it from
  // blocking the carry-over.
  if (!registration) {
    Stored::ReceivedDeepLink.Set("");
    co_return {};
  }

  // A registration is created only once info is set, so info can be read below without a check.
  co_await *registration;
  Stored::ReceivedDeepLink.Set("");
  Stored::LatestRegisteredLuskenUserId.Set(info->luskenUserId);
  Stored::LatestRegisteredLuskenCollaborationId.Set(info->luskenCollaborationId);
  Log(kRegisteredLog);
  // The success notice and the milestone belong to this path; a carry-over raises neither.
  Notices::LuskenCollaborationSuccess.Set(true);
  Milestones::LuskenCollaborationRegister(info->luskenUserId);
  co_await RefreshLuskenCollaborationPrefsObservable();
  co_return {};
}

// Sends no receive request itself: it refreshes the prefs and then records the ids of the waiting
// quests in two lists.
Observable<Unit> AllQuestReceiveObservable() {
  const int64_t registeredId = Stored::LatestRegisteredLuskenCollaborationId.Get();
  if (registeredId < 1) co_return {};
  // Null does not depend on the dates alone: a player who is no longer admitted, or has received
  // the highest quest, gets past this check too.
  if (GetOpenedLuskenCollaboration()) {
    Log("クイルハーバー誘導コラボ 開催中のため一括受け取りしない");
    co_return {};
  }
  // Limits the work to once for a collaboration: with 7 in both prefs it stops here, and a later
  // registration for 8 lets it run again.
  if (registeredId == Stored::LatestEndAllReceivedCollaborationId.Get()) {
    Log(Format("クイルハーバー誘導コラボ 既に一括受け取り済み id:{0}  prefsId:{1}", registeredId, registeredId));
    co_return {};
  }

  const LuskenCollaborationDataSet latest = co_await RefreshLuskenCollaborationPrefsObservable();
  if (!latest.ExistsLuskenCollaboration()) co_return {};
  // Marked before the search for waiting quests, so a collaboration that has none is not refreshed
  // on each call.
  Stored::LatestEndAllReceivedCollaborationId.Set(latest.userLuskenCollaboration->luskenCollaborationId);
  const auto waiting = Filter(latest.userLuskenCollaborationQuestList, [](const Quest& quest) {
    return DateTimeUtil::IsSet(quest.completeTime) && !DateTimeUtil::IsSet(quest.receiveTime);
  });
  if (waiting.empty()) {
    Log("クイルハーバー誘導コラボ 受け取り可能なクエストが存在しない");
    co_return {};
  }
  // The lists hold different ids: the notice takes those of the user's quest records, the received
  // list those of the master quests, which IsCollaborationQuestAllReceived looks up.
  Notices::ClearedUserLuskenCollaborationQuestIdList.Append(Map(waiting, &Quest::id));
  Stored::ReceivedCollaborationQuestIdList.Append(Map(waiting, &Quest::luskenCollaborationQuestId));
  co_return {};
}

void AddEventQuest() {
  if (GetOpenedLuskenCollaboration() && Stored::LatestRegisteredLuskenUserId.Get() < 1 && !HasRegistrationQuest()) {
    // Nothing waits for the response or uses it.
    APIConnection::LuskenCollaborationAddEventQuest().Subscribe();
  }
}

void OnSpotShown() {
  if (IsStackLuskenCollaborationOpened()) {
    LocalPrefsUtil::StackableDialog::OpenedLuskenCollaborationId.Set(GetOpenedLuskenCollaboration()->id);
  }
  // Asked for whether or not a notice was due, since it has conditions of its own.
  AddEventQuest();
}

// Passes neither quests nor a registration, so the dialog shows placeholders and the panel for new
// players. The collaboration is kept by address after the return, so it must not be a temporary.
Observable<Unit> OpenLuskenCollaborationDialogObservable(const LuskenCollaborationMB& collaboration) {
  return LuskenCollaborationOptimizedDialogFactory::Create({.luskenCollaboration = &collaboration})
      .SelectMany([row = &collaboration](const Response& response) {
        const bool isLeaving = response.result == LuskenCollaborationDialogResultType::Collaboration;
        return isLeaving ? ExecuteCollaborationObservable(row) : Observable<Unit>::Return();
      });
}

Observable<Unit> OpenLuskenCollaborationQuestDialogObservable(const LuskenCollaborationMB& collaboration,
                                                              const UserLuskenCollaborationInfo& registration,
                                                              std::vector<Quest> questList) {
  // Copies the partner id out, because the registration is a reference that may be gone when the
  // dialog answers.
  const auto serve = [row = &collaboration, luskenUserId = registration.luskenUserId](const Response& response) {
    if (response.result == LuskenCollaborationDialogResultType::Receive) return ReceiveQuest(luskenUserId, response);
    if (response.result == LuskenCollaborationDialogResultType::Collaboration)
      return ExecuteCollaborationObservable(row);
    // What remains is No. If no collaboration is open any more, for instance because the last
    // reward was just received, the garden's lockable objects are reloaded to match.
    return GetOpenedLuskenCollaboration() ? Observable<Unit>::Return()
                                          : GardenManager::ReloadLockableFieldObjectObservable();
  };
  return LuskenCollaborationOptimizedDialogFactory::Create({.luskenCollaboration = &collaboration,
                                                            .userLuskenCollaborationQuestList = std::move(questList),
                                                            .userLuskenCollaboration = registration})
      .SelectMany(serve);
}

Observable<Unit> ExecuteCollaborationObservable(const LuskenCollaborationMB* collaboration) {
  // Checked again on leaving, as the period can end while the dialog is open; the player then gets
  // a notice and no link is opened.
  if (!GetOpenedLuskenCollaboration()) co_return co_await CommonDialogFactory::CreateConfirmOverPeriod().AsUnit();
  // Needs a loaded user whose playerId is numeric text, as std::stoll throws on anything it cannot
  // convert.
  const int64_t playerId = std::stoll(ApplicationContext::UserData().user->playerId);
  SystemLinks::OpenUrl(GetDeepLink(playerId, collaboration->id, collaboration->endDate));
  co_return {};
}

}  // namespace velmora::LuskenCollaborationUtil
