// The developer tools of the common dialogs, the order of chained flows and the shared list machinery.
#include "base/log.h"
#include "base/scheduler.h"
#include "features/fashion_contest/fashion_contest_award_dialog.h"
#include "features/notices/notice_queue.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "records/qen_env.h"
#include "server/api/login.h"
#include "server/api/user_data.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/resource_manager.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/async_test_dialog.h"
#include "shell/debug/tools/common_sprite_test_dialog.h"
#include "shell/debug/tools/infinite_scroll_test_dialog.h"
#include "shell/debug/tools/pooled_scroll_test_dialog.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/login_bonus_dialog.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

constexpr int kParallelRequests = 5;
constexpr double kNoticeDelaySeconds = 5;

Observable<Unit> Message(std::string content) {
  co_await CommonDialogFactory::CreateWithTitleAndContent("デバッグ", std::move(content));
  co_return {};
}

// The chained half waits for each step; the half started from its last answer waits for nothing.
Observable<Unit> ShowCallOrder() {
  co_await Message("メッセージ1");
  Log("Do1");
  co_await APIConnection::RequestServerStatus();
  Log("Done1");
  co_await Message("メッセージ2");
  Log("Do2");
  co_await APIConnection::RequestServerStatus();
  Log("Done2");
  co_await Message("メッセージ3");
  Log("Done3");
  Message("メッセージ1").Subscribe();
  Log("Do1");
  APIConnection::RequestServerStatus().Subscribe();
  Log("Done1");
  Message("メッセージ2").Subscribe();
  Log("Do2");
  APIConnection::RequestServerStatus().Subscribe();
  Log("Done2");
  Message("メッセージ3").Subscribe();
  Log("Done3");
  Log("DoOnCompleted");
  Log("DoOnCompleted");
  co_return {};
}

template <class Row>
int64_t FirstId() {
  const Row* row = GetMasterOf<Row>().GetAt(0);
  return row ? row->id : 0;
}

Observable<Unit> RunEveryCommonDialog() {
  if (!(co_await CommonDialogFactory::CreateConfirm("ダイアログ確認を行います。")).IsYes()) co_return {};
  co_await CommonDialogFactory::Create({.type = CommonDialogInfo::DialogType::Toast,
                                        .title = "トースト",
                                        .content = "ダイアログ外をタップすると閉じます。"});
  co_await CommonDialogFactory::CreateWithTitleAndContent("インフォメーション", "お知らせダイアログです。");
  const bool yes = (co_await CommonDialogFactory::CreateConfirm("確認ダイアログです。")).IsYes();
  co_await CommonDialogFactory::CreateWithTitleAndContent("結果", yes ? "Yesを押しました。" : "Noを押しました。");
  CommonReceiveDialogRequest receive;
  auto currency = std::make_shared<UserCurrencyInfo>();
  currency->num = 10;
  auto crop = std::make_shared<UserCropInfo>();
  crop->cropId = FirstId<CropMB>();
  crop->num = 1;
  auto seed = std::make_shared<UserSeedInfo>();
  seed->seedId = FirstId<SeedMB>();
  seed->num = 2;
  auto material = std::make_shared<UserMaterialInfo>();
  material->materialId = FirstId<MaterialMB>();
  material->num = 3;
  receive.userItemList = {currency, crop, seed, material};
  co_await CommonReceiveDialogFactory::Create(std::move(receive));
  CommonInputDialogRequest input;
  input.placeholder = "プレースホルダー";
  const CommonInputDialogResponse typed = co_await CommonInputDialogFactory::Create(std::move(input));
  co_await CommonDialogFactory::CreateWithTitleAndContent("入力結果", typed.input);
  Log("DoOnCompleted");
  co_return {};
}

void SendUserDataFiveTimes() {
  for (int i = 0; i < kParallelRequests; ++i) {
    APIConnection::GetUserInfo({.displayLoadingView = false, .isSkipLoginBonusStackableDialog = false}).Subscribe();
  }
}

Observable<Unit> QueueLoginBonusLater() {
  co_await UIManager::CloseDialogObservable();
  co_await Delay(kNoticeDelaySeconds);
  co_await LoginBonusDialogFactory::Push(
      {.dailyLoginBonus = DailyLoginBonusInfo{.dailyLoginBonusId = 1, .receivedDay = QenEnv::Epoch()}});
  co_return {};
}

// The award page of the first contest on the current server's web site, in the form the award notices use; the
// web view needs the whole address, not the site's page name alone.
std::string AwardTestPage() {
  return ResourceManager::GetWebViewUrl(ConfigData::Instance().velmoraFashionContestURL) + "?award=1";
}

Observable<Unit> OpenAwardPage() {
  CommonInputDialogRequest input;
  input.content = "WebViewに表示するURLを入力";
  input.input = AwardTestPage();
  const CommonInputDialogResponse typed = co_await CommonInputDialogFactory::Create(std::move(input));
  FashionContestAwardDialogRequest award;
  award.url = typed.input;
  award.title = Text("[FASHION_CONTEST_AWARD]");
  co_await FashionContestAwardDialogFactory::Create(std::move(award));
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "ダイアログ呼び出し順テスト", [] { ShowCallOrder().Subscribe(); }),
      MakeEntry(Develop, "共通ダイアログ 呼び出し テスト", [] { RunEveryCommonDialog().Subscribe(); }),
      MakeEntry(Develop, "InfiniteScrollTest", [] { InfiniteScrollTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "PooledScrollTest", [] { PooledScrollTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "非同期処理 負荷計測 テスト", [] { AsyncTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "CommonSpriteDialogテスト", [] { CommonSpriteTestDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Develop, "連続通信のテスト", &SendUserDataFiveTimes),
      MakeEntry(Dialog, "ダイアログテンプレート",
                [] { TemplateDialogFactory::Create().Subscribe([](Unit) { Log("Button pressed"); }); }),
      MakeEntry(Dialog, "スタックダイアログテスト", [] { QueueLoginBonusLater().Subscribe(); }),
      MakeEntry(Dialog, "StackableDLG.Restack", [] { VelmoraStackableDialogManager::Restack(); }),
      MakeEntry(Dialog, "FashionContestAward", [] { OpenAwardPage().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Common() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
