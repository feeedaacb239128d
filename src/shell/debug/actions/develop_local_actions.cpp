// The developer's shortcuts that work on the device alone: unlocking, memory, local flags and diagnostic facts.
#include <malloc.h>

#include "base/format.h"
#include "features/task/task_animation.h"
#include "platform/device/device_info.h"
#include "platform/device/measurement.h"
#include "platform/graphics/pictures.h"
#include "prefs/config.h"
#include "prefs/develop.h"
#include "prefs/system.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/resource_manager.h"
#include "shell/debug/actions/develop_actions.h"
#include "shell/debug/actions/shared_flows.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DevelopActions {
namespace {

// 1024 times 1024, held in 64 bits so that byte counts are divided at full width.
constexpr int64_t kBytesPerMegabyte = 1'048'576;

std::string BoolText(bool value) { return value ? "True" : "False"; }

// The text is taken by value because this is a coroutine: the string then lives in its frame,
// where a reference to a caller's temporary could outlive it. The flow ends when the dialog's own
// flow does, so a caller that awaits it waits for the dialog too.
Observable<Unit> Inform(std::string content) {
  co_await CommonDialogFactory::CreateWithTitleAndContent("確認", std::move(content));
  co_return {};
}

}  // namespace

int64_t UsedMemoryMegabytes() {
  // Blocks too large for the allocator's pages are mapped on their own and counted apart from the rest.
  const struct mallinfo2 heap = mallinfo2();
  // The two counts do not overlap, so they are added before the division. The division drops the
  // remainder: 5,767,168 bytes, five and a half megabytes, come out as 5.
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

// The shared flag, the window now open and the currency bar's parts are unlocked in turn. Nothing
// here sets the flag back.
void UnlockEveryPart() {
  UIManager::isUnlockAllUI = true;
  // With no current window, or one whose type has no lockable parts, the cast gives null and this
  // step is passed over.
  if (auto* parts = dynamic_cast<LockableParts*>(UIManager::CurrentWindow().get())) parts->UnlockAllUI();
  PropertyManager::UnlockAllUI();
}

// What is on screen stays loaded; only what nothing shows any more is let go.
void FreeAssets() { Pictures::TrimUnused(); }

// Memory is freed as it is let go; what the allocator keeps back goes to the system.
void CollectMemory() { malloc_trim(0); }

// The new value is stored before the dialog opens, so it holds however the dialog is left, and the
// text names the value now in force. A second call restores the first state.
Observable<Unit> FlipAgeVerified() {
  const bool verified = !LocalPrefsUtil::Develop::AgeVerified.Get();
  LocalPrefsUtil::Develop::AgeVerified.Set(verified);
  co_await Inform(Format("年齢認証済みステータスを{0}に切り替えました", BoolText(verified)));
  co_return {};
}

// Works only while the garden on screen is not the user's own; otherwise a dialog asks the
// developer to move and nothing changes. The flag is flipped in the user data held in memory, with
// no server call here.
Observable<Unit> FlipShakeFlag() {
  if (ApplicationContext::userGardenId() == ApplicationContext::currentUserGardenId()) {
    co_await Inform("ヴェルモラに移動してください");
    co_return {};
  }
  // The element is bound by reference, so the flip reaches the list itself and not a copy.
  for (UserGardenInfo& garden : ApplicationContext::UserData().userGardenList) {
    if (garden.id != ApplicationContext::currentUserGardenId()) continue;
    garden.isFurufuru = !garden.isFurufuru;
    co_await Inform(Format("isFurufuru = {0} に変更しました", BoolText(garden.isFurufuru)));
    // Returning straight after the dialog also means the loop never goes on over a list that may
    // have changed while the dialog was open.
    co_return {};
  }
  // Reached when no garden in the list has the current ID: nothing is changed and no dialog
  // appears.
  co_return {};
}

// Moves one step round the ring of settings: from the last value, PlayFirstTimeOnly, back to
// PlayAlways, and otherwise to the next number. This relies on the enumerators being consecutive
// with PlayFirstTimeOnly at the end, so a value added after it needs a change here.
void StepSkipAnimation() {
  const int current = LocalPrefsUtil::Config::SkipAnimation.Get();
  const int last = static_cast<int>(SkipAnimationStatus::PlayFirstTimeOnly);
  LocalPrefsUtil::Config::SkipAnimation.Set(current == last ? static_cast<int>(SkipAnimationStatus::PlayAlways)
                                                            : current + 1);
}

Observable<Unit> FlipSkipGuidanceShown() {
  const bool shown = !LocalPrefsUtil::Config::ConfirmedSkipAnimation.Get();
  LocalPrefsUtil::Config::ConfirmedSkipAnimation.Set(shown);
  co_await Inform(Format("スキップ設定誘導ダイアログの表示履歴を{0}に変更しました", BoolText(shown)));
  co_return {};
}

// A confirm dialog is used just to show the state; its answer is ignored.
Observable<Unit> ShowReviewMode() {
  co_await CommonDialogFactory::CreateConfirm(std::string("レビュー中") +
                                              (ApplicationContext::IsReviewMode() ? "です" : "じゃないです"));
  co_return {};
}

// Without a user the default DateTime is shown instead of an error. The time is copied out first,
// so nothing refers to the user data once the dialog is open. The second line can equal the first
// when no conversion is needed.
Observable<Unit> ShowRegisterTime() {
  const std::optional<UserInfo>& user = ApplicationContext::UserData().user;
  const DateTime registered = user ? user->registerTime : DateTime{};
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      Text("[CONFIRM]"), Format("ResisterTime \n defaultDate: {0} \n localDate{1}", registered.ToString(),
                                ForeignVersionUtil::ConvertDateToLocalIfNeeded(registered).ToString()));
  co_return {};
}

Observable<Unit> FlipDebugConsole() {
  const bool active = LocalPrefsUtil::System::IsActiveDebugConsole.Get();
  const std::string question = std::string("DebugConsole") + (active ? "を無効にしますか？" : "を有効にしますか？");
  if (!(co_await CommonDialogFactory::CreateConfirm(question)).IsYes()) co_return {};
  // Writes the opposite of the value the question was worded from, so the result is what the
  // developer agreed to, even if the setting changed while the dialog was open.
  LocalPrefsUtil::System::IsActiveDebugConsole.Set(!active);
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                          "切り替えが完了しました。アプリを再起動してください。");
  co_return {};
}

// The third figure is derived, not measured: with a total of 4096 and 300 used it reads 3796,
// whatever other processes hold.
Observable<Unit> ShowMemory() {
  const int64_t total = Device::SystemMemoryMegabytes();
  const int64_t used = UsedMemoryMegabytes();
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "端末メモリ情報の確認",
      Format("Total Memory: {0} MB\nUsed Memory: {1} MB\nFree Memory: {2} MB\nIs Low Memory Device: {3}", total, used,
             total - used, BoolText(ResourceManager::IsLowMemoryDevice())));
  co_return {};
}

Observable<Unit> ShowAnalyticsApp() {
  const AnalyticsService::App app = AnalyticsService::DefaultApp();
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "Analyticsの確認", Format("DefaultApp: {0}\nAppId: {1}\nDatabaseUrl: {2}\nProjectId: {3}\n", app.name, app.appId,
                                app.databaseUrl, app.projectId));
  co_return {};
}

Observable<Unit> ShowSocialNetworkState() {
  co_await CommonDialogFactory::CreateWithTitleAndContent(
      "SocialSDKの確認", Format("appId:{0}\nisInitialized:{1}\nSDKVersion:{2}", SocialNetwork::kAppId,
                                BoolText(SocialNetwork::IsInitialized()), SocialNetwork::kVersion));
  co_return {};
}

}  // namespace velmora::DevelopActions
