// The garden screen, as GardenManager and through it the rest of the app reach it.
#pragma once

#include <memory>
#include <string>

#include "base/describe.h"
#include "base/observable.h"
#include "platform/scene/scene_object.h"

namespace velmora {

// Names alone are enough here: a shared_ptr member and a parameter of a pure virtual method both
// accept an incomplete type. Code that looks inside these types or passes a UserGardenInfo must
// include their own headers.
class BackgroundLoader;
class GardenMQPublisher;
class GardenPlayer;
struct UserGardenInfo;

// The values are written out, so a new tab can be added without moving the numbers of the others.
VELMORA_ENUM(FooterTabType, int32_t, Home = 0, ObjeBox = 1, Avatar = 2, TimeLine = 3, Gacha = 4);
VELMORA_ENUM(FooterCustomActionType, int32_t, None = 0, AvatarShowOshamasEntry = 1);

// The badges and buttons that can be refreshed one by one.
enum class GardenBadge {
  HomeTab,
  ObjeBoxTab,
  AvatarTab,
  ChatTab,
  GachaTab,
  QuestButton,
  TaskButton,
  PicturebookButton,
  PresentBox,
  FashionContestButton,
  OshamasButton,
  RoyalTokenButton,
  NewsButton,
  BattleButton,
  CalendarEventButton,
  ShopButton,
  GardenPowerPanel,
  ReceivedPairOfferButton,
  RushEventButton,
  LockableFieldObject,
  AnimalButton,
};

// An abstract screen with some shared state: the methods are left to the implementing class, while
// the fields below are public and can be read or written by whoever holds the window, without a
// notification.
class GardenWindow {
 public:
  // Virtual, so that the implementing window is destroyed properly through a pointer to this
  // class.
  virtual ~GardenWindow() = default;

  virtual SceneObject windowObject() const = 0;

  virtual bool IsPairLoggedIn() const = 0;
  virtual void SetCanShowAvatar(bool canShow) = 0;
  virtual void AddPairPlayer(float x, float y, float z, bool isLoveArea) = 0;
  virtual void RemovePairPlayer() = 0;

  virtual void Sync() = 0;
  // The header has its own flag, so the panels can go while it stays.
  virtual void ShowPanels(bool isShow, bool isShowHeader) = 0;
  virtual void ShowFooter(bool isShow) = 0;
  virtual void ShowArrowButton(bool isShow) = 0;
  virtual void ExpandPairButton(bool expands, bool enableAnimation) = 0;
  virtual void PlayCurrentGardenPairButtonSelectedAnimation() = 0;
  virtual void SetMyThumbnailFrameImage(int64_t shareUserId) = 0;
  virtual void SetMyThumbnail() = 0;
  virtual void RefreshPairButton() = 0;
  // Over the button of the garden on display.
  virtual void CreateTimelineBalloon(const std::string& message) = 0;
  virtual void RefreshTopLeftButtonPosition() = 0;
  virtual void SetGardenPowerPanel(bool isShowHGP) = 0;
  virtual void SetGpPanelOperatingStatus(bool isOperating) = 0;
  virtual void ActivateFooterTab(FooterTabType type, int footerUITabValue, int64_t footerUIInitialValue,
                                 FooterCustomActionType footerCustomActionType) = 0;
  virtual void LightFooterTab(FooterTabType type) = 0;
  virtual void UpdateLockStateUIByTutorialId() = 0;
  virtual void UpdateLockStateUIByTask() = 0;
  // What a task done opens besides the locked parts: the matching countdown, the pair buttons and the received pair
  // offers' button.
  virtual void RefreshAfterTask() = 0;

  // The argument's type picks the overload. A GardenBadge is a scoped enum and never turns into a
  // bool, but a plain number would, and would land here.
  virtual void ActivateBadge(bool isActivatePicturebookBadge) = 0;
  virtual void ActivateBadge(GardenBadge badge) = 0;

  virtual Observable<Unit> PlayFadeInAnimationObservable(float focusTime) = 0;
  // Takes its own copy of the record, so the caller's may change or go while the garden is being
  // changed.
  virtual Observable<Unit> ChangeGardenObservable(UserGardenInfo userGarden) = 0;
  virtual Observable<Unit> RefreshObservable(bool isForce) = 0;
  virtual Observable<Unit> RefreshDateObservable() = 0;
  virtual Observable<bool> GreetPartnerObservable(int64_t shareUserId) = 0;

  // Shared ownership: a copy of one of these pointers keeps its object alive even after the window
  // has let go of it. Each is null until it is assigned, so test before use.
  std::shared_ptr<GardenPlayer> player;
  std::shared_ptr<GardenPlayer> pair;
  std::shared_ptr<GardenMQPublisher> publisher;
  std::shared_ptr<BackgroundLoader> bgLoader;

  // Assigning this directly runs none of the code behind SetCanShowAvatar.
  bool canShowAvatar = true;
  bool readyToShowStackDialog = false;
  bool isPlayingTaskCompleteAnimation = false;  // ShowPanels does nothing meanwhile.
  bool isNeedCheckTriggerTutorial = false;
  bool readyToShowFashionContestBalloon = false;
};

}  // namespace velmora
