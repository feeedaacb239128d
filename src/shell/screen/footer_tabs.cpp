/*
 * Switches the garden screen between its footer tabs and runs the window behind the chosen one. A
 * tap goes straight to TurnOn, while code that wants a certain tab goes through Activate, which
 * can leave a target for the window. TurnOn closes what was open and either restores the home view
 * or starts Visit, which waits for the window and falls back to home if no other tab took over.
 * The shared state is the current tab, the pending target and a change counter by which a running
 * visit notices that it is out of date.
 */
#include "shell/screen/footer_tabs.h"

#include <memory>

#include "avatar/garden_player.h"
#include "base/lists.h"
#include "base/log.h"
#include "features/chat/timeline_window.h"
#include "features/dress_up/avatar_window.h"
#include "features/gacha/gacha_window.h"
#include "features/obje/obje_box_window.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/shop.h"
#include "rules/heartplot.h"
#include "scene/background_loader.h"
#include "scene/camera_controller.h"
#include "scene/field/garden_pet_property.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/coax.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "shell/screen/garden_change.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/framework/ui_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Tabs are compared by position: from 1 to 3 gives the left animation, from 3 to 1 the right one,
// and staying on a tab gives none.
WindowAnimationType Towards(int from, int to) {
  if (from == to) return WindowAnimationType::None;
  return to > from ? WindowAnimationType::FooterWindowLeft : WindowAnimationType::FooterWindowRight;
}

// A window names the tab by which it was left from 1.
void LeaveBy(int selectedTabValue) {
  // Shifts the window's count back to the enum: an answer of 1 becomes 0, the first tab.
  GardenManager::ActivateFooterTab(static_cast<FooterTabType>(selectedTabValue - 1));
}

void OnClickHomeTab(bool isTwice) {
  if (isTwice) CameraController::FocusOnAvatarObservable(*GardenManager::GetPlayer()).Subscribe();
  PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
  GardenManager::SetReadyToShowStackDialog(true);
  GardenManager::ShowOnPanels();
}

// `isOpen` is set as the tab's window opens, after the requests that it waits for.
Observable<Unit> OnClickObjeTab(WindowAnimationType animation, std::shared_ptr<bool> isOpen) {
  ObjeBoxUIRequest request;
  request.animationType = animation;
  request.userObjeList = Filter<UserObjeInfo>(UserData().userObjeList, [](const auto& obje) { return obje.level > 0; });
  const auto loader = GardenManager::GetBackgroundLoader();
  request.createPropertyFunc = [loader](UserObjeInfo obje) { return loader->CreateObjeObservable(std::move(obje)); };
  request.getPropertyListFunc = [loader] { return loader->gardenObjePropertyList(); };
  const auto answer = co_await APIConnection::GetUserAreaList(0);
  // Areas of gardens that aren't in the user data are dropped, so the window gets just those it
  // can match to a garden.
  for (const UserAreaInfo& area : answer.targetUserData.userAreaList) {
    if (GardenUtil::FindGarden(UserData(), area.userGardenId)) request.userAreaList.push_back(area);
  }
  *isOpen = true;
  LeaveBy((co_await ObjeBoxUIFactory::Create(std::move(request))).selectedTabValue);
  co_return {};
}

Observable<Unit> OnClickAvatarTab(WindowAnimationType animation, FooterTarget target) {
  const auto player = GardenManager::GetPlayer();
  player->StopMove([&avatar = *player] { avatar.FlipX(false); });
  AvatarUIRequest request;
  request.animationType = animation;
  request.player = player;
  request.initialAvatarEquipmentType = static_cast<AvatarEquipmentType>(target.tabValue);
  request.initialAvatarEquipmentId = target.initialValue;
  request.setThumbnailAction = GardenManager::SetMyThumbnail;
  request.isShowOshamasEntryButton = target.customActionType == FooterCustomActionType::AvatarShowOshamasEntry;
  LeaveBy((co_await AvatarUIFactory::Create(std::move(request))).selectedTabValue);

  // Runs after the window has answered: the camera goes back and the pet, if there is one, leaves
  // the thumbnail pose for its waiting animation.
  CameraController::MoveToInitialPosition(false);
  if (const auto pet = player->GetGardenPetProperty<GardenPetProperty>()) {
    pet->LeaveThumbnailPosition();
    pet->PlayWaitAnimation(true);
  }
  co_return {};
}

Observable<Unit> OnClickTimelineTab(WindowAnimationType animation) {
  const Hold notices = StackableDialogManager::HoldNotices();
  TimelineUIRequest request;
  request.animationType = animation;
  request.userAvatar = UserData().userAvatar.value();
  const TimelineUIResponse answer = co_await TimelineUIFactory::Create(std::move(request));
  GardenManager::ActivateFooterTab(FooterTabType::Home);
  co_await GardenChange::GoToGardenObservable(answer.userGardenId);
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  GardenManager::SetReadyToShowFashionContestBalloon(true);
  co_return {};
}

Observable<Unit> OnClickGachaTab(WindowAnimationType animation, FooterTarget target, std::shared_ptr<bool> isOpen) {
  GachaUIRequest request;
  request.animationType = animation;
  request.userCurrency = UserData().userCurrency.value();
  request.initialTabType = static_cast<GachaTabType>(target.tabValue);
  request.initialGachaBoxId = target.initialValue;
  const bool hasVipTab = ConditionUtil::ValidateUserCondition(ConstGacha::ActiveVipGachaTabConditionId());
  const auto boxes = co_await APIConnection::GachaGetGachaBoxList(hasVipTab);
  // The boxes are put in display order here, and the coax list is fetched too before the window
  // counts as open.
  request.gachaBoxList = OrderBy(boxes.gachaBoxList, &GachaBoxInfo::displayOrder);
  request.gachaBoxDetailList = boxes.gachaBoxDetailList;
  request.userGachaBoxDetailList = boxes.userGachaBoxDetailList;
  request.userCoaxList = (co_await APIConnection::CoaxGet(0)).userCoaxList;
  *isOpen = true;
  LeaveBy((co_await GachaUIFactory::Create(std::move(request))).selectedTabValue);
  co_return {};
}

// Avatar and timeline have no request to wait for, so they count as open at once; the other two
// set the flag themselves. Home doesn't come this way, as TurnOn deals with it first.
Observable<Unit> OpenWindow(FooterTabType type, WindowAnimationType animation, FooterTarget target,
                            std::shared_ptr<bool> isOpen) {
  switch (type) {
    case FooterTabType::ObjeBox: return OnClickObjeTab(animation, std::move(isOpen));
    case FooterTabType::Avatar: *isOpen = true; return OnClickAvatarTab(animation, target);
    case FooterTabType::TimeLine: *isOpen = true; return OnClickTimelineTab(animation);
    default: return OnClickGachaTab(animation, target, std::move(isOpen));
  }
}

}  // namespace

// The index is captured by copy, so a tab keeps its own number after the loop has moved on.
void FooterTabs::SetTabChangeAction() {
  for (int value = 0; value < std::ssize(_tabs); ++value)
    _tabs[value].OnClick().Subscribe([this, value] { TurnOn(value); }).AddTo(lifetime());
}

void FooterTabs::Activate(FooterTabType type, FooterTarget target) {
  _target = target;
  const int value = static_cast<int>(type);
  // The current tab is refused here and not in TurnOn, because a tap on the current tab must still
  // get through: it focuses the avatar on home and retries a window that failed to open.
  if (value < 0 || value >= std::ssize(_tabs) || value == _currentTabValue) return;
  TurnOn(value);
}

// Tab and counter change before anything is closed, so a visit that ends because of the closing
// already sees a newer count and leaves the new tab alone. The target is taken out as it is read
// and serves one change. The old window closes towards the new tab, and the new window gets the
// opposite direction.
void FooterTabs::TurnOn(int value) {
  const auto type = static_cast<FooterTabType>(value);
  const int previous = std::exchange(_currentTabValue, value);
  ++_changeCount;
  _tabs[value].SetOn(true);
  GardenManager::GetPlayer()->StopInertialMovementMode();
  SoundManager::Sfx().Play("Sound/SE/Common/ButtonClick");
  UIManager::CloseDialog();
  UIManager::CloseAllWindow(false, Towards(previous, value));
  const FooterTarget target = std::exchange(_target, {});
  if (type == FooterTabType::Home) return OnClickHomeTab(previous == value);

  Visit(type, Towards(value, previous), target).Subscribe().AddTo(lifetime());
}

// Lights the tab without making it current, so no window opens or closes. Values outside the range
// are ignored.
void FooterTabs::Light(FooterTabType type) {
  const int value = static_cast<int>(type);
  if (value >= 0 && value < std::ssize(_tabs)) _tabs[value].SetOn(true);
}

// A window whose requests fail or are given up does not open, and the panels stay away until the next tab change:
// the tab, tapped again, tries once more. A window that is closed by force, or goes without naming a tab, must not
// leave the garden bare.
Observable<Unit> FooterTabs::Visit(FooterTabType type, WindowAnimationType animation, FooterTarget target) {
  // Remembers which change this visit belongs to; TurnOn has already counted it.
  const int change = _changeCount;
  const Hold notices = StackableDialogManager::HoldNoticesUntilShown();
  GardenManager::ShowOffPanels(false);
  const auto isOpen = std::make_shared<bool>(false);
  try {
    co_await OpenWindow(type, animation, target, isOpen).Maybe();
  } catch (const std::exception& error) {
    // A failure ends here, and the check below decides what follows: before the window opened the
    // visit just stops, after that it goes back to home.
    LogError(error.what());
  }
  // A newer change means that another tab is already in charge, and going home would undo it. The
  // player can also be gone after the long wait, and the home view needs it.
  if (!*isOpen || change != _changeCount || !GardenManager::GetPlayer()) co_return {};
  // A window that answered stays until the footer closes it.
  const int home = static_cast<int>(FooterTabType::Home);
  // The exchange yields the tab being left for the animation and makes home current in one step,
  // so the next line lights home. The counter stays as it is, since no new visit starts.
  UIManager::CloseAllWindow(false, Towards(std::exchange(_currentTabValue, home), home));
  _tabs[_currentTabValue].SetOn(true);
  OnClickHomeTab(false);
  co_return {};
}

}  // namespace velmora
