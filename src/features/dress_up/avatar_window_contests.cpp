/*
 * Runs the dressing window's footer: entry into the two contests, the option settings, the
 * screenshot and the way out. RefreshFooter looks up the current contests and keeps pointers to
 * them, which the badge functions and both entry flows read afterwards, so it has to run before
 * them. Entering with an unsaved outfit can go through the same save as the save button. The
 * screenshot and leaving both undo what they did to the scene: the first restores the tab's view,
 * the second puts back the saved outfit if changes are dropped.
 */
#include "features/dress_up/avatar_window_script.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "base/observable_ops.h"
#include "features/animal/scout_pet_dialog.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/oshamas/oshamas_flows.h"
#include "features/settings/avatar_option_settings_dialog.h"
#include "master/master_record.h"
#include "prefs/avatar.h"
#include "prefs/sort.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/settings.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/overlays.h"
#include "ui/screenshot/screen_shot_panels.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace Sort = LocalPrefsUtil::Sort;

}  // namespace

// Contests, settings and the screenshot.

void AvatarUIScript::RefreshFooter() {
  _nextFashionContest = FashionContestUtil::FindEntryContest();
  const bool isOshamasHome = param().isShowOshamasEntryButton;
  // The home entry counts a contest from settingDate to settingEndDate, the usual one only up to
  // startDate. Find gives null when no row is in session, and the button is then hidden.
  _nextOshamas = GetMasterOf<OshamasMB>().Find([isOshamasHome](const OshamasMB& oshamas) {
    return DateTimeUtil::IsInSession(oshamas.settingDate, isOshamasHome ? oshamas.settingEndDate : oshamas.startDate);
  });
  _fashionContestEntryButtonBase.SetActive(_nextFashionContest && !isOshamasHome);
  _oshamasEntryButtonBase.SetActive(_nextOshamas != nullptr);
  // The badge functions read the two pointers when they run, so the badges are refreshed only
  // after both have been assigned.
  _fashionContestEntryButton.ActivateBadge();
  _oshamasEntryButton.ActivateBadge();
  if (_nextOshamas) {
    _oshamasBonusAvatarEquipmentIdList.clear();
    for (const auto& effect : LocalPrefsUtil::Oshamas::EquippedEffectAvatarEquipmentCoefficientList().Get()) {
      _oshamasBonusAvatarEquipmentIdList.push_back(effect.avatarEquipmentId);
    }
  }
  GardenManager::ActivateAvatarTabBadge();
}

void AvatarUIScript::SubscribeShowFunc() {
  // The null test comes first because there may be no contest, and the calls after it need one.
  _fashionContestEntryButton.SubscribeShowFunc([this] {
    return _nextFashionContest && FashionContestUtil::CanEntry(_nextFashionContest) &&
           !FashionContestUtil::IsEntried(_nextFashionContest->id);
  });
  _oshamasEntryButton.SubscribeShowFunc([this] {
    return _nextOshamas && OshamasUtil::CanEntry(_nextOshamas) && !OshamasUtil::IsEntried(_nextOshamas->id);
  });
  // The rows are copied once and captured by value, while the user data is read anew on each call,
  // so one pet that can be scouted is enough to light the tab.
  std::vector<PetMB> pets;
  for (const PetMB& pet : GetMasterOf<PetMB>()) pets.push_back(pet);
  _petToggle.SubscribeShowFunc([pets] {
    return std::ranges::any_of(pets, [](const PetMB& pet) { return PetUtil::CanScoutPet(UserData(), pet); });
  });
}

void AvatarUIScript::ActivateBadge() {
  _fashionContestEntryButton.ActivateBadge();
  _oshamasEntryButton.ActivateBadge();
  _petToggle.ActivateBadge();
}

Observable<Unit> AvatarUIScript::OnClickFashionContestEntryObservable() {
  co_await FashionContestUtil::ConfirmToEntryFashionContestObservable(_nextFashionContest, _userAvatar,
                                                                      _initialUserAvatar, [this] { RefreshFooter(); });
  co_return {};
}

Observable<Unit> AvatarUIScript::OnClickOshamasEntryObservable() {
  if (const char* refusal = OshamasUtil::FindEntryObstacle(_nextOshamas)) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[ENTRY_FASHION_CONTEST_FAILED_TITLE]"),
                                                            Text(refusal));
    co_return {};
  }
  // An unsaved outfit matters here only if its deck is within the contest's slots. With
  // maxSlotNumber 3, deck 2 asks to save first, while deck 4 goes straight on to the entry and
  // stays unsaved.
  if (_isChange && _userAvatar.deckNo >= 0 && _userAvatar.deckNo <= _nextOshamas->maxSlotNumber) {
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[OSHAMAS_ENTRY_CONFIRM_TEXT]"))).IsYes()) co_return {};
    co_await OnClickChangeObservable(_userAvatar);
    // Cleared only once the save has run to its end; a save that stops early leaves the outfit
    // marked as changed.
    _isChange = false;
    _changeButtonGrayOutPanel.SetActive(true);
    LocalPrefsUtil::Avatar::LastChangedTime.Set(QenEnv::Now());
  }
  co_await OshamasUtil::ConfirmToEntryOshamasObservable(_nextOshamas, [this] { RefreshFooter(); });
  co_return {};
}

// The settings are sent as the dialog leaves them, changed or not.
Observable<Unit> AvatarUIScript::OnClickOptionSettingsObservable() {
  AvatarOptionSettingsDialogRequest request;
  // A user without stored settings gets the request's defaults.
  if (UserData().userOptionSettings) request.userOptionSettingsInfo = *UserData().userOptionSettings;
  const AvatarOptionSettingsDialogResponse answer =
      co_await AvatarOptionSettingsDialogFactory::Create(std::move(request));
  co_await APIConnection::OptionSettingsUpdate(answer.userOptionSettingsInfo);
  co_return {};
}

Observable<Unit> AvatarUIScript::OnClickScreenShotObservable() {
  GardenManager::ShowOffFooter();
  Hold blocker = UIManager::ShowTapBlocker();
  _player->ShowBackground(true, false, GardenPlayer::kAnimationTime);
  widget().SetActive(false);
  // The view is restored by a hold instead of by a last step, so it also comes back when the flow
  // fails or is dropped. It owns the window through self, which keeps the window alive until then.
  const auto shown = std::make_shared<Hold>(Hold([self = std::static_pointer_cast<AvatarUIScript>(shared_from_this())] {
    self->ChangeFocusPosition(self->_currentTabValue);
    self->SetAvatarBackground(self->_currentTabValue);
    GardenManager::ShowOnFooter();
    self->widget().SetActive(true);
  }));
  // Shared because the delayed step below captures it in a lambda. The blocker must go while the
  // panel is still open, as WhenAll ends only when all three parts have.
  auto released = std::make_shared<Hold>(std::move(blocker));
  co_await WhenAll(
      Delay(1).Do([released] { released->Release(); }),
      CameraController::PlayAnimationObservable(
          UIConfig::focusAnimationTime,
          _player->object().Position() + CameraController::avatarScreenShotFocusPosition(), false, Ease::OutCubic),
      ScreenShotPanelFactory::Create({.isAvatarScreenShot = true}).Select([] { return Unit{}; }));
  co_return {};
}

// Leaving.

Observable<Unit> AvatarUIScript::LeaveObservable(int value) {
  if (_isChange) {
    // Any answer but yes keeps the window open with the changes, and nothing below is stored.
    if (!(co_await CommonDialogFactory::CreateConfirm(Text("[NO_CHANGES_SAVED_CONFIRM]"))).IsYes()) co_return {};
    // Restored before the pet is set, since SetPetObservable places the pet by _userAvatar.
    _userAvatar = _initialUserAvatar;
    SetPetObservable(_userAvatar.petId).Subscribe();
    SetAvatarAnimation(_userAvatar, true);
  }
  Sort::AvatarOrderByType.Set(static_cast<int32_t>(_orderByType));
  Sort::AvatarIsAscendingOrder.Set(_isAscendingOrder);
  PutCardAway();
  AnswerAndStay({.selectedTabValue = value});
  co_return {};
}

// The card and the veil fade out, and the avatar and its pet go back among the garden's things.
void AvatarUIScript::PutCardAway() {
  // The exchange clears the flag as it reads it, so the second call, from Close after
  // LeaveObservable, does nothing.
  if (std::exchange(_isCardShown, false)) _player->ShowBackground(false, false, GardenPlayer::kAnimationTime);
}

}  // namespace velmora
