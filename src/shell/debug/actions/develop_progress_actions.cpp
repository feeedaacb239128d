// The developer's shortcuts that move the test user's progress on through the server's developer calls.
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/tables/battle.h"
#include "master/tables/farm.h"
#include "master/tables/obje.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "prefs/animal.h"
#include "rules/item.h"
#include "scene/field/garden_mine_manager.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/develop.h"
#include "server/context/application_context.h"
#include "shell/debug/actions/develop_actions.h"
#include "shell/debug/actions/shared_flows.h"
#include "shell/start/local_state.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/toast/toast_manager.h"

namespace velmora::DevelopActions {
namespace {

using DebugActionFlows::InputError;
using DebugActionFlows::RequireInt;
using DebugActionFlows::RequireLong;

// Granted by the task skip when the typed task ID begins with 3.
constexpr int32_t kMoonForIslandSkip = 5000;
constexpr int64_t kMoonPropertyId = 49;
// Highest value accepted for the garden's points, itself included; it fits easily in the 32-bit
// field that is sent.
constexpr int32_t kMaxNatureValue = 10'000'000;

// Not a coroutine itself: it fills the request and hands back the dialog's own observable for the
// caller to await. The placeholder is a separate field from the input, so callers that offer a
// default put it in themselves when the answer is blank.
Observable<CommonInputDialogResponse> Ask(std::string title, std::string content, std::string placeholder = {}) {
  CommonInputDialogRequest request;
  request.title = std::move(title);
  request.content = std::move(content);
  request.placeholder = std::move(placeholder);
  return CommonInputDialogFactory::Create(std::move(request));
}

// Runs the flow; a failure is shown in "エラー" and, when asked, logged first.
Observable<Unit> ShowingFailure(Observable<Unit> flow, bool logs) {
  // The message is carried out of the handler in this variable because C++ does not allow co_await
  // inside a catch block, and the error dialog has to be awaited. Empty text stands for a flow
  // that went through.
  std::string failure;
  try {
    co_await flow;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (failure.empty()) co_return {};
  if (logs) Log(failure);
  co_await DebugActionFlows::ShowError(failure);
  co_return {};
}

// Takes 64 bits so that results of both RequireInt and RequireLong fit. Zero passes, since several
// prompts give it a meaning of its own; -1 throws and so ends the calling flow before its server
// call.
int64_t NonNegative(int64_t value) {
  if (value < 0) throw InputError("0以上の値を指定して下さい");
  return value;
}

// The menu stays open on its list: the skip's dialogs stack above it, and the garden reloads beneath it.
Observable<Unit> SkipTasksOrFail() {
  const std::string typed =
      (co_await Ask("タスクスキップ", "指定したIDまでのタスクを全て完了します\nタスクIDを入力してください")).input;
  const int64_t taskId = RequireLong(typed);
  // The ID is checked before the first server call, so an unknown task neither grants items nor
  // skips anything.
  if (!GetMasterOf<TaskMB>().Get(taskId)) throw InputError("存在するタスクIDを入力してください");
  // The test below looks at the first character, so leading blanks must go first: " 3012" becomes
  // "3012" and gets the grant, while "2301" does not. It is a test on the text, not on a range of
  // numbers.
  const std::string trimmed = Trim(typed);
  if (!trimmed.empty() && trimmed.front() == '3') {
    co_await APIConnection::DevelopIncreaseSetecledItemList(
        {{.itemType = ItemType::Property, .itemId = kMoonPropertyId, .num = kMoonForIslandSkip}});
  }
  // Sent after the grant, so if the grant throws, no task is skipped.
  co_await APIConnection::DevelopStageSkip(taskId);
  co_await CommonDialogFactory::CreateWithTitleAndContent("タスクスキップ完了", "庭をリロードします");
  // A tutorial that was playing may wait for a task that is done now, or point at one far ahead: it ends, and the
  // garden takes it up again as after a restart, from the tasks now done.
  const bool wasPlayingTutorial = TutorialManager::isPlayingTutorial();
  // The state was read into a local beforehand because it is needed again after the reload, when
  // the tutorial has already been stopped.
  if (wasPlayingTutorial) TutorialManager::Stop();
  co_await GardenManager::RefreshObservable(true);
  // What the tasks open shows at once, as after a task done by hand: the buttons, the footer and the matching sign.
  GardenManager::UpdateLockStateUIByTask();
  GardenManager::RefreshAfterTask();
  GardenManager::RefreshPairButton();
  // If no tutorial was interrupted, its saved state is left alone here.
  if (wasPlayingTutorial) {
    GardenLocalState::UpdateMyGardenTutorialPrefsByTrigger();
    GardenManager::SetIsNeedCheckTriggerTutorial(true);
  }
  co_return {};
}

// A blank answer leaves the ID at 0, which asks the server for the battle with the smallest ID, as
// the prompt says. A typed ID must not be negative and must be in the master table, and both are
// checked before the call.
Observable<Unit> ClearBattleOrFail() {
  const CommonInputDialogResponse answer = co_await Ask(
      "バトル強制クリア",
      "クリアするバトルのIDを指定してください。\n指定しない場合はIDの最も小さいバトルをクリアします。", "0");
  if (!answer.IsYes()) co_return {};
  int64_t stageId = 0;
  if (!IsBlank(answer.input)) {
    stageId = NonNegative(RequireLong(answer.input));
    if (!GetMasterOf<BattleStageMB>().Get(stageId)) throw InputError("存在するバトルIDを指定してください");
  }
  co_await APIConnection::DevelopBattleForceToComplete(stageId);
  ToastManager::Add("バトル強制クリアを実行しました");
  co_return {};
}

Observable<Unit> HarvestOrFail() {
  // An empty seed table gives null here; the default is then "0", which the lookup below refuses
  // with the usual message.
  const SeedMB* first = GetMasterOf<SeedMB>().GetAt(0);
  const std::string defaultSeed = first ? ToString(first->id) : "0";
  std::string typed =
      (co_await Ask("作物連続収穫", "指定したIDの作物を連続して植付・収穫します\n種ID(seedId)を入力してください",
                    defaultSeed))
          .input;
  // A blank answer takes the seed offered as the placeholder, so accepting the prompt untouched
  // harvests the first seed in the table.
  const int64_t seedId = RequireLong(IsBlank(typed) ? defaultSeed : typed);
  if (!GetMasterOf<SeedMB>().Get(seedId)) throw InputError("存在する種IDを入力してください");
  typed = (co_await Ask("作物収穫ダイアログ", "何回作物を収穫しますか?", "10")).input;
  // The same rule as for the seed: blank means the 10 shown in the prompt.
  const int32_t times = RequireInt(IsBlank(typed) ? "10" : typed);
  const auto answer = co_await APIConnection::DevelopGetRepeatFarmHarvest(seedId, times);
  CommonReceiveDialogRequest request;
  request.title = "報酬";
  request.content = "以下のアイテムをゲットしました！";
  request.userItemList = ItemUtil::CreateUserItemInfo(answer.rewardItemList);
  co_await CommonReceiveDialogFactory::Create(std::move(request));
  // The reload waits for the reward dialog's flow to end, so the garden does not change beneath
  // it.
  co_await GardenManager::RefreshObservable(true);
  co_return {};
}

Observable<Unit> RaiseGardenPointsOrFail() {
  const CommonInputDialogResponse answer =
      co_await Ask("知識力アップ", "知識力の値を指定してください\n0を指定するとGP関連ステータスを全て強化します", "0");
  if (!answer.IsYes()) co_return {};
  // Zero, typed or left blank, raises all the statuses and not just one; the report at the end
  // depends on this too.
  int32_t value = 0;
  if (!IsBlank(answer.input)) {
    // The cast back to 32 bits loses nothing, since the number came from RequireInt and
    // NonNegative returns it unchanged. Then 10,000,000 is accepted and 10,000,001 refused.
    value = static_cast<int32_t>(NonNegative(RequireInt(answer.input)));
    if (value > kMaxNatureValue) throw InputError("10,000,000以下の値を指定して下さい");
  }
  const std::optional<UserGardenInfo> garden = DebugActionFlows::CurrentGarden();
  if (!garden) throw InputError("現在の庭が見つかりません");
  bool isHgp = false;
  // The choice between HGP and GP is offered only when the garden has a share user. "No" there
  // does not cancel: it means GP, and the call is still made.
  if (garden->shareUserId >= 1) {
    isHgp =
        (co_await CommonDialogFactory::CreateConfirm("はいを押すとHGPが上昇します。\nいいえを押すとGPが上昇します。"))
            .IsYes();
  }
  const auto raised = co_await APIConnection::DevelopPretendGardenPoint({.taste = value}, isHgp);
  const NatureSetMI& set = raised.natureSet;
  // The figures come from the server's answer, not from what was typed. A typed value reports the
  // first status alone; zero reports all five.
  std::string content = Format("知識力が{0}になりました", set.taste);
  if (value == 0) {
    content += Format("\n大きさ力が{0}になりました", set.big) + Format("\n鮮度力が{0}になりました", set.fresh) +
               Format("\n収穫力が{0}になりました", set.harvest) + Format("\nラックが{0}になりました", set.luck);
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent("ステータス書き換え完了", std::move(content));
  co_return {};
}

Observable<Unit> ChangeVipLevelOrFail() {
  const CommonInputDialogResponse answer = co_await Ask("VIP変更", "VIPの値を指定してください", "0");
  if (!answer.IsYes()) co_return {};
  // The limit is found by scanning the whole table, so row order does not matter: levels 3, 7 and
  // 5 give 7, and 8 is refused. An empty table leaves 0 as the only level accepted.
  int32_t highest = 0;
  for (const VipBonusMB& row : GetMasterOf<VipBonusMB>()) highest = std::max(highest, row.level);
  int32_t level = 0;
  if (!IsBlank(answer.input)) {
    level = static_cast<int32_t>(NonNegative(RequireInt(answer.input)));
    if (level > highest) throw InputError(Format("{0}以下の値を指定して下さい", highest));
  }
  const auto changed = co_await APIConnection::DevelopPretendVipLevel(level);
  // The level in the returned user data is preferred; the answer's own field is used when the user
  // data or its detail is absent.
  const int32_t shown =
      changed.userData && changed.userData->userDetail ? changed.userData->userDetail->vipLevel : changed.vipLevel;
  ToastManager::Add(Format("VIP{0}になりました", shown));
  co_return {};
}

Observable<Unit> RaiseOneObjeOrFail() {
  const std::string typed =
      (co_await Ask("オブジェ最大強化(個別)",
                    "オブジェIDを指定してください\n0を指定するとカスタムオブジェをランダムに選択します", "0"))
          .input;
  int64_t objeId = 0;
  if (!IsBlank(typed)) {
    objeId = NonNegative(RequireLong(typed));
    // Zero skips the lookup because it stands for a random custom object and not for a row. A
    // blank answer takes the same path.
    if (objeId != 0 && !GetMasterOf<ObjeMB>().Get(objeId)) throw InputError("存在するオブジェIDを指定してください");
  }
  // False limits the raise to the given object; RaiseEveryObje passes true with ID 0 instead.
  co_await APIConnection::DevelopObjeForceToUp(false, objeId);
  co_return {};
}

}  // namespace

// The OrFail coroutine may throw at any step to stop; the wrapper turns that into one error
// dialog, so the steps need no error handling of their own.
Observable<Unit> SkipTasks() { return ShowingFailure(SkipTasksOrFail(), true); }

// Zero asks for the oldest quest. There is no wrapper here, so a failure goes on to whoever runs
// the flow.
Observable<Unit> CompleteOldestQuest() {
  co_await APIConnection::DevelopQuestForceToComplete(0);
  co_return {};
}

Observable<Unit> CompleteQuestById() {
  const CommonInputDialogResponse answer =
      co_await Ask("クエスト強制クリア(ID指定)",
                   "クリアするクエストのIDを指定してください。\n指定しない場合は最も古いクエストを解決します。", "0");
  if (!answer.IsYes()) co_return {};
  // Text that is not a number counts as 0, just as a blank does: "abc" completes the oldest quest.
  co_await APIConnection::DevelopQuestForceToComplete(ParseLong(answer.input).value_or(0));
  co_return {};
}

Observable<Unit> ClearBattle() { return ShowingFailure(ClearBattleOrFail(), true); }

// Passes false, so failures of this flow are shown but not logged.
Observable<Unit> HarvestRepeatedly() { return ShowingFailure(HarvestOrFail(), false); }

Observable<Unit> AppearMaterials() {
  if (!(co_await CommonDialogFactory::CreateConfirm("OKを押すと素材が強制出現します")).IsYes()) co_return {};
  const auto answer = co_await APIConnection::DevelopAppearMaterialsFromAllMine();
  // Only the mines are brought up to date, without a garden reload, and only if the answer carries
  // user data.
  if (answer.userData) co_await GardenMineManager::SyncMineObservable(answer.userData->userMineList);
  co_return {};
}

Observable<Unit> AppearAnimal() {
  if (!(co_await CommonDialogFactory::CreateConfirm("OKを押すと動物が強制出現します")).IsYes()) co_return {};
  const auto answer = co_await APIConnection::DevelopAnimalForceToAppear();
  const bool appeared = !answer.addedAnimalAppearanceHistoryList.empty();
  // Set only when an animal came, for the current garden, and ahead of the reload below so that
  // the flag is already in place by then. When none came, an earlier true is kept.
  if (appeared) LocalPrefsUtil::Animal::ReceivablePresentExists(ApplicationContext::currentUserGardenId()).Set(true);
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "動物強制出現テスト", Format("{0}\n経過時間: {1}分", appeared ? "動物が出現しました" : "動物が出現しませんでした",
                                   answer.elapsedMinutes));
  co_await GardenManager::RefreshObservable(true);
  co_return {};
}

Observable<Unit> RaiseGardenPoints() { return ShowingFailure(RaiseGardenPointsOrFail(), true); }

Observable<Unit> ChangeVipLevel() { return ShowingFailure(ChangeVipLevelOrFail(), true); }

Observable<Unit> RaiseOneObje() { return ShowingFailure(RaiseOneObjeOrFail(), true); }

Observable<Unit> RaiseEveryObje() {
  if (!(co_await CommonDialogFactory::CreateConfirm("OKを押すと全てのオブジェを強化します。")).IsYes()) co_return {};
  co_await APIConnection::DevelopObjeForceToUp(true, 0);
  co_return {};
}

Observable<Unit> RunDayChange() {
  GardenManager::SetReadyToShowStackDialog(false);
  // The object needs its name: it then lives in the coroutine's frame across the await below, and
  // its callback turns the flag on again. An unnamed temporary would be gone at the end of this
  // line, before the refresh began.
  const Hold ready([] { GardenManager::SetReadyToShowStackDialog(true); });
  co_await GardenManager::RefreshDateObservable();
  co_return {};
}

}  // namespace velmora::DevelopActions
