// The developer tools of location and of shaking.
#include "features/matching/search/furufuru_challenge_dialog.h"
#include "server/api/endpoints/gps.h"
#include "server/context/application_context.h"
#include "services/core/location/gps_manager.h"
#include "services/core/other_users.h"
#include "shell/debug/actions/action_sets.h"
#include "shell/debug/tools/furufuru_dialog.h"
#include "shell/debug/tools/gps_dialog.h"
#include "shell/debug/tools/gps_library_dialog.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::DebugActionSets {
namespace {

// Opens the shake challenge for the partner of the garden the player is in, and offers the plain
// location and shake dialogs beside it. The flow needs a current garden with a partner, so it
// looks for that first and otherwise stops with a notice. It then fetches the partner's data and
// the challenge history one after the other, as the dialog's request is built from both.
Observable<Unit> OpenShakeChallenge() {
  std::optional<UserGardenInfo> garden;
  for (const UserGardenInfo& candidate : ApplicationContext::UserData().userGardenList) {
    // Both conditions must hold: a shared garden that is not the current one does not count, nor
    // does the current one without a partner.
    if (candidate.shareUserId > 0 && candidate.id == ApplicationContext::currentUserGardenId()) {
      garden = candidate;
      break;
    }
  }
  if (!garden) {
    co_await CommonDialogFactory::CreateConfirm("ヴェルモラにいる状態でしかテストできません");
    co_return {};
  }
  const std::optional<UserDataInfo> partner =
      co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, garden->shareUserId);
  const auto history = co_await APIConnection::GpsChallengeGetHistory();
  FurufuruChallengeDialogRequest request;
  // The partner's data may be missing as a whole or in part. The id then falls back to the one
  // stored in the garden, and the name to an empty string, so the dialog opens in either case.
  request.shareUserId = partner && partner->user ? partner->user->id : garden->shareUserId;
  request.shareUserName = partner && partner->userDetail ? partner->userDetail->name : std::string();
  request.lastCompleteTime = history.lastCompleteTime;
  request.rewardCount = history.rewardCount;
  co_await FurufuruChallengeDialogFactory::Create(std::move(request));
  co_return {};
}

Observable<Unit> OpenDeviceSettings() {
  // Awaited so that the notice is read and closed before the player is taken out to the device's
  // settings.
  co_await CommonDialogFactory::CreateWithTitleAndContent("確認", "端末側のアプリケーション設定画面へ移動します");
  VelmoraGpsManager::OpenDeviceSettings();
  co_return {};
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Gps, "GPS位置情報取得テスト", [] { GpsDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Gps, "GPS位置情報取得ライブラリのテスト", [] { GpsLibraryDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(FuruFuru, "ふるふる機能のテスト", [] { FurufuruDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(FuruFuru, "ふるふるチャレンジダイアログ", [] { OpenShakeChallenge().Subscribe(); }),
      MakeEntry(Develop, "位置情報設定画面への遷移テスト", [] { OpenDeviceSettings().Subscribe(); }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Gps() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
