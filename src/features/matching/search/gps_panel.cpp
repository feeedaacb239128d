/*
 * Finds a user nearby and forms a pair with them. A shake or the button leads to
 * ActivateGpsSearch, which starts Search: it registers the position, looks for one candidate, asks
 * the player, accepts, and waits for the pair to be established. OpenPairingDialogObservable then
 * presents the new pair and may ask the host to change gardens. Listening and searching exclude
 * each other, as StopFurufuru runs before each search and a failed one returns to
 * ActivateFurufuru. The flag set in OnPause can stop a search at two points before the accept.
 */
#include "features/matching/search/gps_panel.h"

#include "base/log.h"
#include "features/matching/search/gps_matching_confirm_dialog.h"
#include "features/matching/search/shake_listening.h"
#include "features/pair/pairing_dialog.h"
#include "master/constants/system.h"
#include "platform/app.h"
#include "prefs/system.h"
#include "prefs/tutorial.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/gps.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/analytics/milestones.h"
#include "services/core/config_data.h"
#include "services/core/location/gps_manager.h"
#include "services/core/other_users.h"
#include "services/util/matching_state.h"
#include "services/util/user_gardens.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/overlays.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

bool SharesAGarden() {
  return std::ranges::any_of(UserData().userGardenList,
                             [](const UserGardenInfo& garden) { return garden.shareUserId > 0; });
}

// Moves without asking if the tutorial value is 0 or the player is in the garden of
// userGardenId(). Otherwise the player decides, and an answer other than Yes means staying.
Observable<bool> ShouldMoveGarden(std::string targetUserName) {
  const auto played =
      LocalPrefsUtil::Tutorial::PlayedHeartplotTutorialId(ConstTutorial::initialHeartplotTutorialCategoryType());
  if (played.Get() == 0 || ApplicationContext::userGardenId() == ApplicationContext::currentUserGardenId()) {
    co_return true;
  }
  co_return (co_await CommonDialogFactory::CreateConfirm(Text("[MOVE_GARDEN_RIGHT_NOW]", targetUserName))).IsYes();
}

}  // namespace

GpsPanel::GpsPanel() {
  Platform::On(Platform::DeviceEvent::Pause).Subscribe([this] { OnPause(true); }).AddTo(bindings());
  Platform::On(Platform::DeviceEvent::Resume).Subscribe([this] { OnPause(false); }).AddTo(bindings());
}

void GpsPanel::Init(std::function<void(int64_t)> onChangeGardenAction) {
  _onChangeGardenAction = std::move(onChangeGardenAction);
  OnTap(_gpsMatchingButton, [this] { ActivateGpsSearch(); });
  OnTap(_exclusiveModeDetailButton, [] {
    return WebViewDialogFactory::CreatePage("[MATCHING_EXCLUSIVE_MODE]",
                                            ConfigData::Instance().velmoraMatchingExclusiveModeURL);
  });
  OnToggleChange(_exclusiveModeToggle, [this, isShared = SharesAGarden()](bool isOn) -> Observable<Unit> {
    // Only turning the toggle on while a garden is shared is refused. Should SetOn(false) below
    // call this handler again, it returns here, as isOn is then false.
    if (!isOn || !isShared) return Observable<Unit>::Return();
    _exclusiveModeToggle.SetOn(false);
    return CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                          Text("[MATCHING_EXCLUSIVE_MODE_USAGE_CONDITIONS]"))
        .AsUnit();
  });
  SetGpsPanel(false);
}

void GpsPanel::SetGpsPanel(bool isSearching) {
  _searchingImage.SetActive(isSearching);
  for (const Widget& idle : std::initializer_list<Widget>{_exclusiveModeToggle, _exclusiveModeDetailButton,
                                                          _exclusiveModeText, _furufuruImage, _gpsMatchingButton}) {
    idle.SetActive(!isSearching);
  }
  _matchingInformationText.SetText(Text(isSearching ? "[SEARCHING]" : "[MATCHING_INFORMATION_CONTENT]"));
}

void GpsPanel::ActivateFurufuru() {
  // With the flag set, the panel's look is left as it is and only the listening is renewed.
  if (!_isApplicationQuitInForeignVersion) SetGpsPanel(false);
  _tutorialEnd.Dispose();
  _tutorialEnd = ListenForShakesAfterTutorial(_furufuru, [this] { ActivateGpsSearch(); }).AddTo(bindings());
}

void GpsPanel::StopFurufuru() {
  // Drops a wait for the tutorial's end as well, which the challenge dialog's function of the same
  // name keeps.
  _tutorialEnd.Dispose();
  _furufuru.Stop();
  DisposeGpsSearch();
}

void GpsPanel::ResumeFurufuru() {
  // Disposes only the search, as ActivateFurufuru replaces the tutorial wait itself.
  DisposeGpsSearch();
  ActivateFurufuru();
}

void GpsPanel::ActivateGpsSearch() {
  StopFurufuru();
  SetGpsPanel(true);
  Log("検索開始");
  _gpsSearch = Search().Subscribe().AddTo(bindings());
}

// Ends the search with the message, and listens for the next shake.
Observable<Unit> GpsPanel::Fail(std::string message) {
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), std::move(message));
  ActivateFurufuru();
  co_return {};
}

Observable<Unit> GpsPanel::FailWithExclusiveModeOff(std::string message) {
  co_await VelmoraGpsManager::SetExclusiveModeObservable(false);
  co_return co_await Fail(std::move(message));
}

Observable<Unit> GpsPanel::Search() {
  UserGpsInfo fix;
  {
    // Lives only in this block, so the hold on the loading view ends before a failure message is
    // shown.
    const Hold loading = UIManager::ShowLoadingView();
    fix = co_await VelmoraGpsManager::GetGpsObservable();
  }
  if (fix.dateTime == QenEnv::Epoch()) co_return co_await Fail(Text("[GPS_REGISTRATION_FAILURE_REASON_1]"));
  if (fix.latitude == 0 && fix.longitude == 0) co_return co_await Fail(Text("[GPS_REGISTRATION_FAILURE_REASON_2]"));
  // No partner is chosen yet. The choice is sent later, through GpsAccept.
  fix.acceptedUserId = 0;
  co_await APIConnection::GpsRegister(fix, false);

  // Exclusive mode follows the toggle from here on. A failed search turns it off, and is told once the server has it
  // off; a search that the player ends, or that stops at a refused request, leaves it as the toggle shows it.
  const auto failOff = [this](std::string reason) { return FailWithExclusiveModeOff(std::move(reason)); };
  co_await VelmoraGpsManager::SetExclusiveModeObservable(_exclusiveModeToggle.IsOn());
  const std::vector<UserDataInfo> found = co_await VelmoraGpsManager::FindMatchingObservable();
  // Checked after the awaits, during which the app may have gone to the background and come back.
  // The two checks that follow leave exactly one user, which front() relies on.
  if (_isApplicationQuitInForeignVersion) co_return co_await failOff(Text("[GPS_MATCHING_CANNOT_BE_INTERRUPTED]"));
  if (found.size() > 1) co_return co_await failOff(Text("[ALREADY_MATCHING_MULTIPLE_USER_EXISTS]"));
  if (found.empty()) co_return co_await failOff(Text("[USER_NOT_FOUND_1]"));
  // A reference into found, which stays alive across the awaits below because it is a local of
  // this coroutine.
  const UserDataInfo& target = found.front();
  const int64_t targetUserId = target.user.value().id;
  if (UserGardens::SharedWith(targetUserId)) co_return co_await failOff(Text("[ALREADY_MATCHING_USER_EXISTS]"));

  UserDataCacheManager::Set(target);
  const std::string targetUserName = target.userDetail.value().name;
  const auto confirmed = co_await GpsMatchingConfirmDialogFactory::Create({.foundUserId = targetUserId});
  if (!confirmed.IsYes()) {
    ActivateFurufuru();
    co_return {};
  }
  // Checked again, because the app may have been away while the confirm dialog was open.
  if (_isApplicationQuitInForeignVersion) {
    // The search ended with the answer: the panel listens for a shake while the message is up.
    ActivateFurufuru();
    co_await CommonDialogFactory::CreateInformation(Text("[GPS_MATCHING_CANNOT_BE_INTERRUPTED]"));
    co_return {};
  }
  SetGpsPanel(false);

  co_await APIConnection::GpsAccept(targetUserId);
  const int64_t partnerId = co_await VelmoraGpsManager::FindAndEstablishObservable();
  // The result must name the user who was confirmed. If that was 42, a result of 0 means that
  // nobody was established in time, 57 that it was someone else, and only 42 goes on to the
  // pairing dialog.
  if (partnerId == 0) co_return co_await failOff(Text("[GPS_TIME_OUT]"));
  if (partnerId != targetUserId) co_return co_await failOff(Text("[MATCHING_FAILED_CONTENT]"));

  Milestones::EstablishMatching();
  co_await OpenPairingDialogObservable(targetUserId, targetUserName);
  GardenManager::RefreshPairButton();
  GardenManager::RefreshTopLeftButtonPosition();
  co_return {};
}

Observable<Unit> GpsPanel::OpenPairingDialogObservable(int64_t targetUserId, std::string targetUserName) {
  // Search made sure earlier that no garden was shared with this user, so one found now belongs to
  // the new pair. If there is none, nothing is shown and no move is offered.
  const std::optional<UserGardenInfo> garden = UserGardens::SharedWith(targetUserId);
  if (!garden) co_return {};
  PairingDialogRequest request{.leftUserId = targetUserId, .rightUserId = ApplicationContext::userId()};
  // The other user stands on the left unless isParent is set. With target 42 and own id 7 the
  // order is 42, 7, and with isParent it is 7, 42.
  if (garden->isParent) std::swap(request.leftUserId, request.rightUserId);
  GardenManager::RefreshPairButton();
  MatchingUtil::UpdateMatchableReferenceDate();
  if (UserData().userOptionSettings.value().enableExclusiveMode) {
    GardenManager::ShowOffArrowButton();
    GardenManager::ExpandPairButton(false);
  }
  co_await PairingDialogFactory::Create(request);
  // The question comes after the pairing dialog and is asked even if the host gave no callback. In
  // GpsMatchingDialogUIScript the callback closes the dialog and answers with this garden id.
  if (co_await ShouldMoveGarden(targetUserName) && _onChangeGardenAction) _onChangeGardenAction(garden->id);
  co_return {};
}

void GpsPanel::OnPause(bool isPaused) {
  // Written in each edition, true on leaving and false on return. What follows the next check runs
  // only on a return outside the Japanese version: location work stops, and the flag makes Search
  // give up at its next check.
  LocalPrefsUtil::System::ExclusiveModeOff.Set(isPaused);
  if (isPaused || AgeVerificationUtil::IsJapaneseVersion()) return;
  VelmoraGpsManager::Stop();
  SetIsApplicationQuitInForeignVersion(true);
}

}  // namespace velmora
