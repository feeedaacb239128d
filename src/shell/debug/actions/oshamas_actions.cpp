// The developer tools of the vote event: its dialogs, its gacha boxes, and the stored and computed state of the event
// and of the user.
#include <algorithm>

#include "base/enum.h"
#include "base/log.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/oshamas/oshamas_flows.h"
#include "master/tables/contest.h"
#include "scene/camera_controller.h"
#include "server/api/endpoints/gacha.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/avatar_contest_resource_check_dialog.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

namespace Stored = LocalPrefsUtil::Oshamas;

// Shared by RunningOr and OpenVote, so both refuse with the same words under their own titles.
constexpr auto kNoEvent = "開催中のイベントがありません";

const char* YesOrNo(bool value) { return value ? "はい" : "いいえ"; }

// Returns at once and ignores the answer, which lets plain void functions use it without becoming
// coroutines.
void Show(std::string title, std::string content) {
  CommonDialogFactory::CreateWithTitleAndContent(std::move(title), std::move(content)).Subscribe();
}

// Shows the no-event dialog under the title unless an event runs.
const OshamasMB* RunningOr(std::string_view noEventTitle) {
  const OshamasMB* event = OshamasUtil::GetOpenedOshamas();
  // The title belongs to this refusal alone, and callers choose their own for the real content. As
  // the message has already been shown, a caller that gets null just has to return.
  if (!event) Show(std::string(noEventTitle), kNoEvent);
  return event;
}

// Waits for the camera to reach the event's property before the dialog covers the view.
Observable<Unit> OpenHome() {
  co_await CameraController::FocusOnOshamasPropertyObservable();
  co_await OshamasUtil::OpenDialogObservable();
  co_return {};
}

// Works with the event's id instead of its record, so it makes its own check: any id below 1
// counts as no event.
void OpenVote() {
  const int64_t eventId = OshamasUtil::GetCurrentEventId();
  if (eventId < 1) {
    Show("エラー", kNoEvent);
    return;
  }
  OshamasUtil::OpenVoteDialogObservable(eventId).Subscribe();
}

// The callback given to the entry flow does no more than write a log line.
void OpenEntry() {
  if (const OshamasMB* event = RunningOr("エラー")) {
    OshamasUtil::ConfirmToEntryOshamasObservable(event, [] { Log("エントリー完了"); }).Subscribe();
  }
}

// The boxes open over the whole event, latest end first, at most twenty.
std::string EventGachaBoxes(std::vector<GachaBoxInfo> boxes, const OshamasMB& event) {
  // Both limits are inclusive and run from the event's setting date to its end date. For an event
  // from day 3 to day 10, a box open from day 1 to day 10 stays, while one that starts on day 4 is
  // dropped.
  std::erase_if(boxes, [&](const GachaBoxInfo& box) {
    return !(box.openingCondition.startDate <= event.settingDate && box.openingCondition.endDate >= event.endDate);
  });
  // Stable, so boxes that end at the same time keep the order in which the server listed them.
  std::ranges::stable_sort(boxes, std::ranges::greater{},
                           [](const GachaBoxInfo& box) { return box.openingCondition.endDate; });
  std::string lines;
  // The cap keeps the dialog readable. The line break goes before each line except the first, so
  // the text doesn't end with one.
  for (size_t index = 0; index < boxes.size() && index < 20; ++index) {
    if (index > 0) lines += "\n";
    lines += "ID:" + std::to_string(boxes[index].id) + " " + boxes[index].name;
  }
  return lines;
}

// Checks for an event before asking the server, so that without one no request is sent.
Observable<Unit> PickUpEventGachaBoxes() {
  const OshamasMB* running = RunningOr("エラー");
  if (!running) co_return {};
  // Copied because the request below suspends the flow, and the pointer into the event data need
  // not stay valid until the answer comes.
  const OshamasMB event = *running;
  const GachaGetGachaBoxListApiResponse answer = co_await APIConnection::GachaGetGachaBoxList(false);
  Show("イベント対応ガチャ一覧", EventGachaBoxes(answer.gachaBoxList, event));
  co_return {};
}

// Whatever is neither single nor pair is shown as couple, so a new type would need its own branch
// here.
std::string TypeText(OshamasType type) {
  return type == OshamasType::Single ? "シングル" : type == OshamasType::Pair ? "フレンド" : "カップル";
}

// Looks the English name up by the enum's number, so the array has to follow the order of the enum
// values. A number past the end is printed as it is: 7 gives "7" instead of reading outside the
// array.
std::string PeriodName(CurrentPeriodType period) {
  static constexpr std::array<const char*, 6> kNames{"None",       "Entry",       "AvatarChangeWithPointSpawn",
                                                     "PointSpawn", "Aggregation", "Result"};
  const auto index = static_cast<size_t>(period);
  return index < kNames.size() ? kNames[index] : std::to_string(index);
}

// The Japanese wording for the period dialog, while PeriodName serves the event overview. It goes
// by case and not by position, so reordering the enum doesn't affect it.
std::string PeriodText(CurrentPeriodType period) {
  switch (period) {
    case CurrentPeriodType::Entry: return "エントリー期間";
    case CurrentPeriodType::AvatarChangeWithPointSpawn: return "アバター変更＆ポイント獲得期間";
    case CurrentPeriodType::PointSpawn: return "ポイント獲得期間";
    case CurrentPeriodType::Aggregation: return "集計期間";
    case CurrentPeriodType::Result: return "結果期間";
    default: return "なし";
  }
}

// Prints the event's dates side by side to the minute, together with the period computed from
// them, so a wrong period can be traced to the date behind it.
void ShowEvent() {
  const OshamasMB* event = RunningOr("イベント情報");
  if (!event) return;
  const auto date = [](DateTime time) { return time.ToString("yyyy/MM/dd HH:mm"); };
  Show("現在のイベント情報",
       "ID: " + std::to_string(event->id) + "\n名前: " + event->name() + "\nタイプ: " + TypeText(event->type) + "\n" +
           "現在期間: " + PeriodName(OshamasUtil::GetCurrentPeriodType(event)) + "\n" +
           "設定開始: " + date(event->settingDate) + "\n" + "設定終了: " + date(event->settingEndDate) + "\n" +
           "投票開始: " + date(event->startDate) + "\n" + "投票終了: " + date(event->endDate) + "\n" +
           "集計終了: " + date(event->aggregateDate) + "\n" + "有効期限: " + date(event->expireDate));
}

// Reads the count stored on the device and asks no server. The vote and badge dialogs share this
// line and so can't disagree.
std::string RestVotes() { return "残り投票回数: " + std::to_string(Stored::VoteRestNum().Get()) + "回"; }

// The stored count is shown while an event runs; otherwise RunningOr has already put up its
// message.
void ShowVotes() {
  if (RunningOr("情報")) Show("投票回数情報", RestVotes());
}

// The garden shown is the one the event rules pick for this event, which need not be the garden on
// screen.
void ShowEntry() {
  const OshamasMB* event = RunningOr("情報");
  if (!event) return;
  Show("エントリー状態", "イベントID: " + std::to_string(event->id) + "\n" +
                             "ガーデンID: " + std::to_string(OshamasUtil::GetTargetUserGardenId(event)) + "\n" +
                             "エントリー済み: " + YesOrNo(OshamasUtil::IsEntried(event->id)));
}

void ShowBadge() {
  // The first literal is wrapped in std::string because YesOrNo returns a plain character pointer,
  // and two of those can't be joined with a plus.
  Show("バッジ状態情報", std::string("バッジ表示: ") + YesOrNo(OshamasUtil::GetIsShowBadge()) +
                             "\nミルストーン報酬受け取り可能: " + YesOrNo(Stored::IsReceivableMilestoneReward().Get()) +
                             "\n" + RestVotes());
}

// Shows the computed period by its Japanese name. The event overview prints the same value in
// English next to the dates.
void ShowPeriod() {
  if (const OshamasMB* event = RunningOr("情報")) {
    Show("期間情報", "イベント期間タイプ: " + PeriodText(OshamasUtil::GetCurrentPeriodType(event)));
  }
}

void ShowWearBonuses() {
  if (RunningOr("情報")) {
    // Shows how many bonuses are registered, not their coefficients. An empty list gives 0.
    Show("着用ボーナス情報", "登録済み着用ボーナス数: " +
                                 std::to_string(Stored::EquippedEffectAvatarEquipmentCoefficientList().Get().size()) +
                                 "個");
  }
}

// Writes 0 to the stored count, which the vote and badge dialogs then show. It needs no running
// event and sends nothing to the server.
void ResetVotes() {
  Stored::VoteRestNum().Set(0);
  Show("完了", "投票回数をリセットしました");
}

std::string CurrentEventIdText() { return "現在のイベントID: " + std::to_string(OshamasUtil::GetCurrentEventId()); }

// Doesn't go through RunningOr, because a closed event is a valid answer here and is reported as a
// no, together with the current id.
void ShowOpening() {
  Show("イベント開催状況",
       std::string("イベント開催中: ") + YesOrNo(OshamasUtil::GetIsOpenedOshamas()) + "\n" + CurrentEventIdText());
}

// The second number is the length of the list of received rewards, not a sum of points: three
// received milestones show as 3.
void ShowMilestones() {
  Show("ミルストーン報酬情報", std::string("報酬受け取り可能: ") +
                                   YesOrNo(Stored::IsReceivableMilestoneReward().Get()) + "\n受け取り済みポイント数: " +
                                   std::to_string(Stored::ReceivedMilestoneRewardPointList().Get().size()) + "個");
}

// Bound by reference, so nothing is copied just to be displayed. Without user detail the dialog
// says so and the function stops before reading it.
void ShowUser() {
  const std::optional<UserDetailInfo>& detail = ApplicationContext::UserData().userDetail;
  if (!detail) {
    Show("エラー", "ユーザー情報が取得できません");
    return;
  }
  Show("ユーザー情報", "ユーザーID: " + std::to_string(detail->id) + "\nユーザー名: " + detail->name +
                           "\n性別: " + EnumName(detail->gender));
}

// The current garden's id is printed as stored and not looked up in the list, so a mismatch
// between the two can be noticed.
void ShowGardens() {
  const auto& gardens = ApplicationContext::UserData().userGardenList;
  if (gardens.empty()) {
    Show("情報", "ガーデン情報がありません");
    return;
  }
  Show("ガーデン情報", "全ガーデン数: " + std::to_string(gardens.size()) + "個\n" +
                           "現在のガーデンID: " + std::to_string(ApplicationContext::currentUserGardenId()));
}

void ShowAvatars() {
  const auto& decks = ApplicationContext::UserData().userAvatarDeckList;
  if (decks.empty()) {
    Show("情報", "アバター情報がありません");
    return;
  }
  std::string numbers;
  // Lists the first three deck numbers at most, while the total counts them all. Five decks
  // numbered 1 to 5 show as a total of 5 with "1, 2, 3".
  for (size_t index = 0; index < decks.size() && index < 3; ++index) {
    numbers += (index > 0 ? ", " : "") + std::to_string(decks[index].deckNo);
  }
  Show("アバター情報", "所持アバター数: " + std::to_string(decks.size()) + "個\n" + "デッキ構成: " + numbers);
}

// The message waits for the fetch, so the dialogs opened after it show the refreshed state.
Observable<Unit> Refetch() {
  co_await OshamasUtil::CheckAndFetchObservable();
  Show("完了", "Oshamas情報を再取得・更新しました");
  co_return {};
}

EntryList Entries() {
  // Fixes the category for the whole list. Taking a std::function lets both plain functions and
  // lambdas be passed.
  const auto entry = [](std::string label, std::function<void()> action) {
    return MakeEntry(DebugCategory::Oshamas, std::move(label), std::move(action));
  };
  return {
      entry("ホームダイアログを開く", [] { OpenHome().Subscribe(); }),
      entry("投票ダイアログを開く", &OpenVote),
      entry("エントリーダイアログを開く", &OpenEntry),
      entry("現在開催中のイベント対応ガチャをピックアップ", [] { PickUpEventGachaBoxes().Subscribe(); }),
      entry("現在のイベント情報を表示", &ShowEvent),
      entry("投票回数と投票権情報を表示", &ShowVotes),
      entry("エントリー状態を表示", &ShowEntry),
      entry("バッジ表示状態を表示", &ShowBadge),
      entry("イベント期間タイプを表示", &ShowPeriod),
      entry("着用ボーナス情報を表示", &ShowWearBonuses),
      entry("投票回数をリセット", &ResetVotes),
      entry("イベント開催状況を確認", &ShowOpening),
      entry("ミルストーン報酬情報を表示", &ShowMilestones),
      entry("素材確認",
            [] {
              AvatarContestResourceCheckDialogFactory::Create(
                  {.dialogType = AvatarContestResourceCheckDialogType::Oshamas})
                  .Subscribe();
            }),
      entry("ユーザー基本情報を表示", &ShowUser),
      entry("ガーデン情報を表示", &ShowGardens),
      entry("アバター情報を表示", &ShowAvatars),
      entry("Oshamas情報を再取得・更新", [] { Refetch().Subscribe(); }),
      entry("現在のイベントIDを表示", [] { Show("イベント情報", CurrentEventIdText()); }),
      entry("シングルイベント判定を表示",
            [] {
              Show("イベント判定",
                   std::string("現在のイベントはシングル: ") + YesOrNo(OshamasUtil::IsCurrentSingleEvent()));
            }),
  };
}

}  // namespace

// Wraps the list without any state of its own, so what a press shows is read from the event, the
// preferences and the user data at that moment.
std::unique_ptr<ITestAction> Oshamas() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
