// The developer tools of the rush event: its stored keys and constants, each of its endpoints by hand, its dialog on
// the live ranking and the refresh of a returning account.
#include "base/json_dump.h"
#include "features/rush_event/rush_event_dialog.h"
#include "features/rush_event/rush_event_flows.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "master/tables/system.h"
#include "prefs/rush_event.h"
#include "rules/game_calendar.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/rush_event.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/debug_util.h"
#include "shell/debug/tools/debug_list_dialog.h"
#include "shell/debug/tools/local_prefs_dialog.h"

namespace velmora::DebugActionSets {
namespace {

namespace Stored = LocalPrefsUtil::RushEvent;

constexpr auto kNoRushEvent = "現在、開催中のラッシュイベントはありません。";

// Takes the first row in table order that is in session, so with two events open at once the later
// row is not reached. The result is a copy, which the coroutines below can keep across their
// awaits; nullopt makes them show kNoRushEvent and stop.
std::optional<RushEventMB> GetOpenedRushEvent() {
  for (const RushEventMB& event : GetMasterOf<RushEventMB>()) {
    if (DateTimeUtil::IsInSession(event.startDate, event.endDate)) return event;
  }
  return std::nullopt;
}

void ShowConstants() {
  std::vector<DebugListDataSet> rows;
  for (const ConstMB& constant : GetMasterOf<ConstMB>()) {
    // The match is case-sensitive and may sit anywhere in the name: a constant spelled with
    // "rushEvent" is left out. Without a match the dialog still opens, with no rows.
    if (constant.name.find("RushEvent") == std::string::npos) continue;
    rows.push_back(
        {.title = constant.name + " (" + constant.description + ")", .description = constant.value, .id = constant.id});
  }
  DebugListDialogFactory::Create({.title = "RushEvent関連Const確認",
                                  .content = "rushEventに関連するConstを表示します。",
                                  .itemDataSetList = std::move(rows)})
      .Subscribe();
}

// Every member of the answer, those of every answer included, also where they hold nothing.
template <class Response>
Observable<Unit> Dump(std::string title, const Response& response) {
  // A plain function, not a coroutine: the answer is turned into text before the observable is
  // returned, so the reference is not needed once the dialog is waiting.
  return DebugUtil::CreateLongSentenceDialogObservable(std::move(title), ToJsonDump(response));
}

// Picks the request by the title of the chosen row, so these strings must equal the titles in
// OpenApiTestListDialog letter by letter. A title that matches no branch sends nothing and ends
// quietly. Both parameters are taken by value, because the coroutine still needs them after its
// first await.
Observable<Unit> ExecuteApiObservable(RushEventMB event, std::string selectedTitle) {
  const int64_t id = event.id;
  if (selectedTitle == "rushEvent/entry") {
    const RushEventEntryApiResponse answer = co_await APIConnection::RushEventEntry(id);
    // The clock is read once, after the entry has been answered, so that both stored dates share
    // one base. With 3600 end seconds and 600 expire seconds, the event ends one hour from now and
    // expires after one hour and ten minutes.
    const DateTime now = QenEnv::Now();
    const TimeSpan end = TimeSpan::FromSeconds(event.groupRankingEndSeconds);
    Stored::EventId().Set(id);
    Stored::EndDate().Set(now + end);
    Stored::ExpireDate().Set(now + end + TimeSpan::FromSeconds(event.groupRankingExpireSeconds));
    GardenManager::UpdateLockStateUIByTask();
    co_await Dump("RushEventEntry", answer);
  } else if (selectedTitle == "rushEvent/getStatus") {
    co_await Dump("RushEventGetStatus", co_await APIConnection::RushEventGetStatus(id));
  } else if (selectedTitle == "rushEvent/getRanking") {
    // The ranking is asked for by group, and the group id comes from the status answer, so the
    // status request has to finish first.
    const RushEventGetStatusApiResponse status = co_await APIConnection::RushEventGetStatus(id);
    const RushEventGetRankingApiResponse ranking = co_await APIConnection::RushEventGetRanking(id, status.groupId);
    Stored::EventId().Set(id);
    // Here the dates come from the server's answer instead of being computed as for the entry. An
    // answer without ranking info leaves the stored dates untouched.
    if (ranking.rankingInfo) {
      Stored::EndDate().Set(ranking.rankingInfo->endDate);
      Stored::ExpireDate().Set(ranking.rankingInfo->expireDate);
    }
    GardenManager::RefreshTopLeftButtonPosition();
    co_await Dump("RushEventGetRanking", ranking);
  } else if (selectedTitle == "rushEvent/getRankingHistory") {
    // This status answer is dropped, since the history request takes the event id alone.
    co_await APIConnection::RushEventGetStatus(id);
    co_await Dump("RushEventGetRankingHistory", co_await APIConnection::RushEventGetRankingHistory(id));
  } else if (selectedTitle == "rushEvent/receiveRankingReward") {
    // The reward is claimed for a group as well, hence the status request before it.
    const RushEventGetStatusApiResponse status = co_await APIConnection::RushEventGetStatus(id);
    co_await Dump("RushEventReceiveRankingReward",
                  co_await APIConnection::RushEventReceiveRankingReward(id, status.groupId));
  }
  co_return {};
}

Observable<Unit> OpenApiTestListDialog() {
  // The event is fixed before the list opens, so the request goes to the event shown in the
  // dialog's content even if its session ends while the list is open.
  const std::optional<RushEventMB> event = GetOpenedRushEvent();
  if (!event) {
    co_await DebugUtil::CreateLongSentenceDialogObservable("RushEvent API通信テスト", kNoRushEvent);
    co_return {};
  }
  const DebugListDialogResponse answer = co_await DebugListDialogFactory::Create({
      .title = "RushEvent API通信テスト",
      .content = "rushEventId : " + std::to_string(event->id),
      .itemDataSetList = {{"rushEvent/entry", "ラッシュイベントに参加する", 1},
                          {"rushEvent/getStatus", "参加状況を取得する", 2},
                          {"rushEvent/getRanking", "グループランキングを取得する", 3},
                          {"rushEvent/getRankingHistory", "グループランキング履歴を取得する", 4},
                          {"rushEvent/receiveRankingReward", "ランキング報酬を受け取る", 5}},
  });
  if (!answer.selectedDebugListDataSet) co_return {};
  // The title is the key that selects the request; the ids 1 to 5 play no part in it. A row
  // without a title becomes an empty string, which matches no request.
  co_await ExecuteApiObservable(*event, answer.selectedDebugListDataSet->title.value_or(""));
  co_return {};
}

Observable<Unit> OpenRushEventDialog() {
  const std::optional<RushEventMB> event = GetOpenedRushEvent();
  if (!event) {
    co_await DebugUtil::CreateLongSentenceDialogObservable("RushEventDialogを開く", kNoRushEvent);
    co_return {};
  }
  const RushEventGetStatusApiResponse status = co_await APIConnection::RushEventGetStatus(event->id);
  const RushEventGetRankingApiResponse ranking = co_await APIConnection::RushEventGetRanking(event->id, status.groupId);
  // An answer without ranking info opens the dialog on a default-constructed one. Unlike the
  // ranking request in the API list, this path writes nothing to the stored keys itself.
  co_await RushEventDialogFactory::Create({.rankingInfo = ranking.rankingInfo.value_or(RushEventRankingInfo{})});
  co_return {};
}

// The update of the stored values is awaited first, so the lock state and the badge are touched
// only after it has finished.
Observable<Unit> RefreshAsForAReturningAccount() {
  co_await RushEventUtil::UpdateRushEventPrefsObservable();
  GardenManager::UpdateLockStateUIByTask();
  GardenManager::ActivateRushEventButtonBadge();
  co_return {};
}

// Inside this function the bare name RushEvent is the category: the using enum hides the maker of
// the same name. The coroutine tools are wrapped in lambdas that subscribe to them and drop the
// result.
EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(RushEvent, "RushEvent関連LocalPrefs確認",
                [] { LocalPrefsDialogFactory::Create({.initialSearchKey = "rushEvent"}).Subscribe(); }),
      MakeEntry(RushEvent, "RushEvent関連Const確認", &ShowConstants),
      MakeEntry(RushEvent, "RushEvent API通信テスト", [] { OpenApiTestListDialog().Subscribe(); }),
      MakeEntry(RushEvent, "RushEventDialogを開く", [] { OpenRushEventDialog().Subscribe(); }),
      MakeEntry(RushEvent, "アカウント復帰時のデータ取得", [] { RefreshAsForAReturningAccount().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> RushEvent() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
