// The developer's own shortcuts: the entry list, and the flows that switch accounts and make pairs.
#include "shell/debug/actions/develop_actions.h"

#include "base/format.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "features/couple/buddy_notification_dialog.h"
#include "master/master_update.h"
#include "master/tables/matching.h"
#include "master/tables/system.h"
#include "platform/device/device_info.h"
#include "platform/device/settings_store.h"
#include "prefs/system.h"
#include "prefs/user.h"
#include "records/qen_env.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/account.h"
#include "server/api/endpoints/develop.h"
#include "server/api/endpoints/tutorial.h"
#include "server/api/login.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/settings.h"
#include "services/core/analytics/milestones.h"
#include "services/core/downloads/download_broker.h"
#include "services/core/scenes/scene_loader.h"
#include "services/core/session.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/actions/shared_flows.h"
#include "shell/debug/tools/debug_increase_select_item_dialog.h"
#include "shell/debug/tools/debug_simple_hack_account_dialog.h"
#include "shell/debug/tools/hack_account_option.h"
#include "shell/debug/tools/ui_animation_test_dialog.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace DevelopActions {
namespace {

using DebugActionFlows::InputError;

Observable<Unit> RestartAfterNotice() {
  co_await CommonDialogFactory::CreateWithTitleAndContent("お知らせ", "アプリを再起動します。");
  SceneLoader::ChangeScene(SceneType::Title);
  co_return {};
}

// The switch itself; every failure reaches the caller as an exception or ends the flow.
Observable<Unit> SwitchAccount() {
  const int64_t storedId = LocalPrefsUtil::User::UserId.Get();
  CommonInputDialogRequest request;
  request.title = "人生をやり直す";
  request.content = "新しいユーザーIDを入力します。\nあるいは【0】を入力すると生まれ変わります。";
  request.input = ToString(storedId);
  const std::string typed = (co_await CommonInputDialogFactory::Create(std::move(request))).input;
  const int64_t target = DebugActionFlows::RequireLong(typed);
  if (target >= 1 && target == storedId) throw InputError("新しいユーザーIDを入力して下さい。");
  const std::string uuid = Device::UniqueIdentifier();
  std::vector<uint8_t> clientKey;
  int64_t userId = 0;
  if (target <= 0) {
    if (!(co_await CommonDialogFactory::CreateConfirm("ユーザーを新規作成します。")).IsYes()) co_return {};
    // The key is stored only once an account answers to it, so that a failure keeps the old account.
    clientKey = ApplicationContext::CreateClientKey();
    userId = (co_await APIConnection::RequestUserCreation(clientKey, uuid)).userId;
  } else {
    const Settings::DebugTools& tools = AppSettings().debugTools;
    const std::string mail = HackAccount::TakeOverMail(target, QenEnv::Now(), tools.takeOverMailDomain);
    clientKey = LocalPrefsUtil::System::ClientKey.Get();
    if (!(co_await CommonDialogFactory::CreateConfirm(Format("ユーザーID【{0}】を使用します。", target))).IsYes()) {
      co_return {};
    }
    co_await APIConnection::DevelopAccountHackMailAndPassword(target, mail, tools.takeOverPassword);
    co_await APIConnection::AccountCheck(mail, tools.takeOverPassword);
    userId = (co_await APIConnection::AccountMigrate(mail, tools.takeOverPassword, clientKey, uuid)).userId;
  }
  const int32_t tutorialPlayType = co_await HackAccount::SignIn(userId, clientKey);
  const TutorialGetApiResponse tutorial = co_await APIConnection::TutorialGet();
  HackAccount::StoreTutorialProgress(HackAccount::TakenOverTutorialProgress(tutorial.tutorialInfo, tutorialPlayType));
  co_await RestartAfterNotice();
  co_return {};
}

Observable<Unit> AfterPairing(DevelopPairOfferAndAcceptApiResponse answer) {
  if (!answer.userData || answer.userData->userGardenList.empty()) co_return {};
  const int64_t gardenId = answer.userData->userGardenList.front().id;
  ApplicationContext::SetAndSaveCurrentUserGardenId(gardenId);
  co_await HackAccount::ShowNewPairGarden(true);
  int64_t partner = 0;
  for (const UserGardenInfo& garden : answer.userData->userGardenList) {
    if (garden.id == ApplicationContext::currentUserGardenId()) partner = garden.shareUserId;
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent("デバッグ", Format("新規カップル[{0}]を作成", partner));
  co_return {};
}

// The current garden, or the notice that a pair's garden is needed.
Observable<std::optional<UserGardenInfo>> RequirePairGarden() {
  const std::optional<UserGardenInfo> garden = DebugActionFlows::CurrentGarden();
  if (garden && garden->shareUserId > 0) co_return garden;
  co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Information,
                                        .title = "お知らせ",
                                        .content = "ペアを生成してヴェルモラに移動してください"});
  co_return std::nullopt;
}

Observable<Unit> ResetAndRestart(std::string confirmation, bool isLogin) {
  if (!(co_await CommonDialogFactory::CreateConfirm(std::move(confirmation))).IsYes()) co_return {};
  if (isLogin) {
    co_await APIConnection::DevelopResetLogin();
  } else {
    co_await APIConnection::DevelopResetMatching();
  }
  co_await RestartAfterNotice();
  co_return {};
}

}  // namespace

Observable<Unit> SwitchOrCreateAccount() {
  std::string failure;
  try {
    co_await SwitchAccount();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) co_await DebugActionFlows::ShowError(failure);
  co_return {};
}

Observable<Unit> ReloadGarden() {
  co_await WaitUntil([] { return GardenManager::CanReload(); });
  co_await APIConnection::UserFetch();
  co_await GardenManager::RefreshBackgroundObservable();
  co_return {};
}

Observable<Unit> PairAutomatically() {
  std::vector<int64_t> partners;
  for (const UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    partners.push_back(garden.shareUserId);
  }
  const ConditionMatchMB* condition =
      GetMasterOf<ConditionMatchMB>().Find(&ConditionMatchMB::type, ConditionMatchType::HasBlankGarden);
  const auto found = co_await APIConnection::DevelopPairFind(10, 0, false, condition ? condition->id : 0);
  int64_t candidate = 0;
  for (const UserDataInfo& profile : found.userDataProfileList) {
    if (!profile.user) continue;
    const int64_t id = profile.user->id;
    if (id != ApplicationContext::userId() && std::ranges::find(partners, id) == partners.end()) {
      candidate = id;
      break;
    }
  }
  if (candidate == 0) {
    co_await CommonDialogFactory::CreateWithTitleAndContent("お知らせ", "マッチングできる相手がいませんでした");
    co_return {};
  }
  co_await AfterPairing(co_await APIConnection::DevelopPairOfferAndAccept(candidate));
  co_return {};
}

Observable<Unit> PairWithTypedId() {
  CommonInputDialogRequest request;
  request.title = "強制マッチング";
  request.content = "マッチング相手のユーザーIDを入力してください";
  const std::optional<int64_t> id = ParseLong((co_await CommonInputDialogFactory::Create(std::move(request))).input);
  if (!id) co_return {};
  co_await AfterPairing(co_await APIConnection::DevelopPairOfferAndAccept(*id));
  co_return {};
}

Observable<Unit> CoupleCurrentPair() {
  const std::optional<UserGardenInfo> garden = co_await RequirePairGarden();
  if (!garden) co_return {};
  if (garden->isCouple) {
    co_await CommonDialogFactory::Create(
        {.type = CommonDialogInfo::DialogType::Information, .title = "お知らせ", .content = "既にカップルです"});
    co_return {};
  }
  co_await APIConnection::DevelopCoupleOfferAndAccept(garden->id);
  co_await UIManager::CloseDialogObservable();
  HackAccount::MarkNewCouple(garden->shareUserId, true);
  co_await HackAccount::PresentNewCouple(*garden);
  co_return {};
}

Observable<Unit> BuddyCurrentPair() {
  const std::optional<UserGardenInfo> garden = co_await RequirePairGarden();
  if (!garden) co_return {};
  if (garden->buddyExpirationTime > QenEnv::Now()) {
    co_await CommonDialogFactory::Create(
        {.type = CommonDialogInfo::DialogType::Information, .title = "お知らせ", .content = "既にバディです"});
    co_return {};
  }
  co_await APIConnection::DevelopBuddyOfferAndAccept(garden->id);
  co_await UIManager::CloseDialogObservable();
  co_await BuddyNotificationDialogFactory::Create(
      {.shareUserId = garden->shareUserId, .buddyNotificationType = BuddyNotificationType::BuddyAccept});
  co_return {};
}

Observable<Unit> ResetLogin() { return ResetAndRestart("OKを押すと当日のログイン履歴をリセットします", true); }

Observable<Unit> ResetMatching() { return ResetAndRestart("OKを押すと過去のマッチング履歴をリセットします", false); }

void DeleteEveryLocalSetting() { Device::Settings().DeleteAll(); }

void ForgetTermsOfUse() {
  LocalPrefsUtil::System::TermsOfUseAgreement.Set(0);
  SceneLoader::ChangeScene(SceneType::Title);
}

Observable<Unit> OpenTestAccountTool() {
  if (GetMasterOf<ConstMB>().Count() == 0) {
    co_await MasterRecord::PrepareAndUpdateLocalAssets(DownloadBroker::ServerMasterHost());
  }
  co_await DebugSimpleHackAccountDialogFactory::Create({});
  co_return {};
}

}  // namespace DevelopActions

namespace DebugActionSets {
namespace {

// The order, categories and sort orders of the menu's list; the flows are in DevelopActions.
EntryList Entries() {
  using enum DebugCategory;
  using namespace DevelopActions;
  const auto flow = [](DebugCategory category, std::string label, Observable<Unit> (*run)(), int32_t sortOrder = 0) {
    return MakeEntry(category, std::move(label), [run] { run().Subscribe(); }, sortOrder);
  };
  return {
      flow(Debug, "開発用アカウントハック", &SwitchOrCreateAccount, 99),
      flow(Debug, "リロード", &ReloadGarden),
      MakeEntry(Debug, "タイトルに戻る", [] { SceneLoader::ChangeScene(SceneType::Title); }),
      MakeEntry(Debug, "ロック機能全開放", &UnlockEveryPart, 13),
      flow(Debug, "自動 マッチング", &PairAutomatically),
      flow(Debug, "userId指定強制マッチング", &PairWithTypedId),
      flow(Debug, "自動カップリング", &CoupleCurrentPair, 9),
      flow(Debug, "自動バディ成立", &BuddyCurrentPair, 8),
      flow(Debug, "ログインリセット", &ResetLogin, 6),
      flow(Debug, "マッチングリセット", &ResetMatching, 7),
      flow(Debug, "タスクスキップ", &SkipTasks, 12),
      flow(Debug, "クエスト強制クリア", &CompleteOldestQuest, 11),
      flow(Debug, "クエスト強制クリア\n(ID指定)", &CompleteQuestById, 10),
      flow(Battle, "バトル\n強制クリア", &ClearBattle),
      flow(Debug, "作物連続収穫", &HarvestRepeatedly),
      flow(Debug, "素材一斉出現テスト", &AppearMaterials),
      MakeEntry(Develop, "LocalPrefs全削除", &DeleteEveryLocalSetting),
      flow(Develop, "動物強制出現テスト", &AppearAnimal),
      MakeEntry(Develop, "リソース開放", &FreeAssets),
      MakeEntry(Develop, "GC", &CollectMemory),
      flow(AgeVerification, "年齢認証 切り替え", &FlipAgeVerified),
      MakeEntry(Develop, "利用規約情報クリア", &ForgetTermsOfUse),
      MakeEntry(Develop, "UIアニメーション調整", [] { UIAnimationTestDialogFactory::Create({}).Subscribe(); }),
      flow(Develop, "isFurufuru 切り替え", &FlipShakeFlag),
      MakeEntry(Develop, "スキップ アニメーション 切り替え", &StepSkipAnimation),
      flow(Develop, "スキップアニメーション誘導ダイアログ切り替え", &FlipSkipGuidanceShown),
      flow(Debug, "知識力アップ", &RaiseGardenPoints, 5),
      flow(Debug, "VIP変更", &ChangeVipLevel, 4),
      flow(Debug, "オブジェ\n最大強化\n(個別)", &RaiseOneObje, 2),
      flow(Debug, "オブジェ\n最大強化", &RaiseEveryObje, 3),
      flow(Develop, "アプリ レビュー 判定", &ShowReviewMode),
      flow(Debug, "日付切り替え処理を実行", &RunDayChange, 1),
      flow(Debug, "海外時刻への変換テスト", &ShowRegisterTime),
      flow(Debug, "DebugConsoleの有効状態切替", &FlipDebugConsole),
      MakeEntry(
          Debug, "アイテムを選択して取得", [] { DebugIncreaseSelectItemDialogFactory::Create({}).Subscribe(); }, 14),
      MakeEntry(Develop, "AttributionのTestEvent", &Milestones::TestEvent),
      flow(Develop, "Analyticsの確認", &ShowAnalyticsApp),
      flow(Develop, "SocialSDKの確認", &ShowSocialNetworkState),
      flow(Debug, "アカウントハック2", &OpenTestAccountTool, 99),
      flow(Develop, "端末メモリ情報の確認", &ShowMemory),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Develop() { return Stateless<&Entries>(); }

}  // namespace DebugActionSets
}  // namespace velmora
