/*
 * Builds the garden screen and is the one object through which the rest of the garden reaches its
 * panels, tabs, badges and partner avatar. Init wires the child parts together and registers the
 * screen with GardenManager; most overrides then just pass a call on to the part concerned. What
 * has to wait its turn is decided in Update: a new day first, then notices, then the contest
 * balloon, tutorials and the hint that shows the way. Flags and the garden last told about keep
 * these from repeating. Flows that touch members are tied to the screen's lifetime or check that
 * it still exists.
 */
#include "shell/screen/garden_ui.h"

#include "avatar/garden_player.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "features/tutorial/tutorial_manager.h"
#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "scene/background_loader.h"
#include "scene/garden_avatars.h"
#include "scene/garden_manager.h"
#include "scene/garden_mq_publisher.h"
#include "server/context/application_context.h"
#include "server/realtime/mq_connection_manager.h"
#include "services/core/other_users.h"
#include "shell/realtime/garden_mq_subscriber.h"
#include "shell/screen/badge_manager.h"
#include "shell/screen/footer_tabs.h"
#include "shell/screen/garden_buttons.h"
#include "shell/screen/garden_change.h"
#include "shell/screen/garden_power_panel.h"
#include "shell/screen/level_plate.h"
#include "shell/screen/pair_buttons.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Shared by the panels and the tutorial's tap blocker, so that both arrive together.
constexpr float kSlideTime = 0.2f;

// The home tab comes last, as it sums up the buttons.
constexpr GardenBadge kAllBadges[] = {GardenBadge::ObjeBoxTab,
                                      GardenBadge::AvatarTab,
                                      GardenBadge::ChatTab,
                                      GardenBadge::GachaTab,
                                      GardenBadge::QuestButton,
                                      GardenBadge::TaskButton,
                                      GardenBadge::PicturebookButton,
                                      GardenBadge::PresentBox,
                                      GardenBadge::FashionContestButton,
                                      GardenBadge::OshamasButton,
                                      GardenBadge::RoyalTokenButton,
                                      GardenBadge::NewsButton,
                                      GardenBadge::BattleButton,
                                      GardenBadge::CalendarEventButton,
                                      GardenBadge::ShopButton,
                                      GardenBadge::GardenPowerPanel,
                                      GardenBadge::ReceivedPairOfferButton,
                                      GardenBadge::RushEventButton,
                                      GardenBadge::HomeTab};

// True when the last access lies before the start of today: an access at 23:50 yesterday counts as
// another day at 00:10, though only twenty minutes have passed. Review mode never reports a new
// day.
bool HasDayChanged() {
  return !ApplicationContext::IsReviewMode() &&
         UserData().user.value().lastAccess < DateTimeExtends::GetStartOfDay(QenEnv::Now());
}

void PlayTriggeredTutorials() {
  // The caller has already cleared its flag, so skipping here uses up the check and does not
  // postpone it.
  if (UIManager::isSkipTutorial) return;
  TutorialManager::StartUpTriggered::PlayIfNeeded();
  TutorialManager::MatchingTriggered::PlayIfNeeded();
  TutorialManager::RestartTriggered::PlayIfNeeded();
}

}  // namespace

class GardenUIScript : public WindowWithLockedUIBase<GardenUIRequest, GardenUIResponse>, public GardenWindow {
 public:
  static constexpr auto kTemplate = "garden_ui";

  void Init() override {
    WithLockedUI::Init();
    // The player and the loader are set before GardenManager receives the screen, so it never
    // holds one without them.
    player = param().player;
    bgLoader = param().bgLoader;
    GardenManager::Init(std::static_pointer_cast<GardenUIScript>(shared_from_this()));

    // Until the entrance fades them in.
    for (const Widget& canvas : {_headerCanvas, _footer->widget()}) canvas.SetAlpha(param().isFadingIn ? 0 : 1);
    Sync();
    RefreshTopLeftButtonPosition();
    ActivateMQNotification();
    // The bindings have to exist before the next line: ActivateBadge walks the list they fill, and
    // with an empty list no bound badge would be refreshed.
    SubscribeShowBadgeFunc();
    ActivateBadge(true);
    // A task's flow outlives the screen when the scene changes during its presentation.
    _buttons->Init([screen = weak_from_this(), this](int64_t taskId) {
      if (screen.expired()) return;
      UpdateLockStateUIByTaskId(taskId);
      RefreshAfterTask();
    });
    _footer->SetTabChangeAction();
    _pairButtons->Init();
    OnUpdate([this] { Update(); });
    // Comes last, when the parts are synced and the taps and badges are bound.
    Answer();
  }

  SceneObject windowObject() const override { return widget(); }

  // `pair` alone tells whether the partner is here. It stays null while the avatar is still being
  // created.
  bool IsPairLoggedIn() const override { return pair != nullptr; }
  void SetCanShowAvatar(bool canShow) override { canShowAvatar = canShow; }

  void AddPairPlayer(float x, float y, float z, bool isLoveArea) override {
    // A call that comes while an avatar is being made is dropped, not queued; otherwise two flows
    // could each find `pair` empty and create a partner twice.
    if (!_creatingPairAvatar.IsHeld()) AddPairPlayerObservable({x, y, z}, isLoveArea).Subscribe().AddTo(lifetime());
  }

  void RemovePairPlayer() override {
    if (!pair) return;
    // The balloon and the pet are let go while the avatar still exists. The exchange then empties
    // `pair` before the object is destroyed, so nothing finds a partner that is half gone.
    pair->ReleaseBalloon();
    pair->ReleasePet();
    std::exchange(pair, nullptr)->object().Destroy();
  }

  void Sync() override {
    _levelPlate->Sync();
    // Ends any operating state, so the panel follows the camera again; the next line then chooses
    // the side by whether the garden on display is the player's own.
    _gardenPowerPanel->SetOperatingStatus(false);
    SetGardenPowerPanel(ApplicationContext::currentUserGardenId() != ApplicationContext::userGardenId());
  }

  void ShowPanels(bool isShow, bool isShowHeader) override {
    // During the task animation the whole call is ignored, the header's visibility included, and
    // it is not made up for later.
    if (isPlayingTaskCompleteAnimation) return;
    _headerPanel.SetActive(isShowHeader);
    if (!isShow) _pairButtons->DestroyTimelineBalloon();
    // Each panel moves by its own width towards its own edge: one 300 wide goes to -300 on the
    // left or 300 on the right, and back to 0 when shown.
    for (const Widget& panel : _leftPanels) Slide(panel, isShow ? 0 : -panel.Size().x);
    for (const Widget& panel : _rightPanels) Slide(panel, isShow ? 0 : panel.Size().x);
    if (TutorialManager::isPlayingTutorial()) {
      // The blocker is given the same offsets as the panels, the first right and left pair and
      // then the bottom pair, so that it keeps covering what it covered while they slide.
      TutorialManager::MoveTapBlocker(isShow ? 0 : _rightPanels[0].Size().x, isShow ? 0 : -_leftPanels[0].Size().x,
                                      isShow ? 0 : _rightPanels[1].Size().x, isShow ? 0 : -_leftPanels[1].Size().x,
                                      kSlideTime);
    }
  }

  void ShowFooter(bool isShow) override { _footer->widget().SetActive(isShow); }
  void ShowArrowButton(bool isShow) override { _pairButtons->ShowArrowButton(isShow); }
  void ExpandPairButton(bool expands, bool enableAnimation) override { _pairButtons->Expand(expands, enableAnimation); }
  void PlayCurrentGardenPairButtonSelectedAnimation() override { _pairButtons->MarkCurrentGarden(); }
  void SetMyThumbnailFrameImage(int64_t shareUserId) override { _pairButtons->SetMyThumbnailFrameImage(shareUserId); }
  void SetMyThumbnail() override { _pairButtons->SetMyThumbnail(); }
  void RefreshPairButton() override { _pairButtons->Refresh(); }
  void CreateTimelineBalloon(const std::string& message) override { _pairButtons->CreateTimelineBalloon(message); }
  void RefreshTopLeftButtonPosition() override { _buttons->RefreshReceivedPairOfferButton(); }
  void SetGpPanelOperatingStatus(bool isOperating) override { _gardenPowerPanel->SetOperatingStatus(isOperating); }

  void SetGardenPowerPanel(bool isShowHGP) override {
    // The side is set before the sync, because the flip draws whichever side is set when it
    // reaches its middle.
    _gardenPowerPanel->SetIsShowHGP(isShowHGP);
    _gardenPowerPanel->Sync();
  }

  void ActivateFooterTab(FooterTabType type, int tabValue, int64_t initialValue,
                         FooterCustomActionType action) override {
    _footer->Activate(type, {tabValue, initialValue, action});
  }
  void LightFooterTab(FooterTabType type) override { _footer->Light(type); }

  void UpdateLockStateUIByTutorialId() override { LockableParts::UpdateLockStateUIByTutorialId(); }
  void UpdateLockStateUIByTask() override { UpdateLockStateUIByTaskId(); }

  void ActivateBadge(bool isActivatePicturebookBadge) override {
    for (const GardenBadge badge : kAllBadges) {
      // With false, the picturebook badge is left as it stands; the others are still refreshed.
      if (isActivatePicturebookBadge || badge != GardenBadge::PicturebookButton) ActivateBadge(badge);
    }
  }

  void ActivateBadge(GardenBadge badge) override {
    // This badge and the next have no entry in the bound list: the loader and the button script
    // work them out themselves.
    if (badge == GardenBadge::LockableFieldObject) return bgLoader->ActivateLockableFieldObjectBadge();
    if (badge == GardenBadge::AnimalButton) return _buttons->ActivateAnimalButton();
    // A badge without a bound control falls through the loop, and nothing happens.
    for (const BadgedControl& control : _badgedControls) {
      if (control.badge == badge) control.holder.ActivateBadge();
    }
  }

  Observable<Unit> PlayFadeInAnimationObservable(float focusTime) override {
    const auto fadeIn = [&](const Widget& canvas) {
      return Tween::Fade(canvas, 1, focusTime).SetEase(Ease::InOutSine).Finished();
    };
    // Both fades run together, and the flow ends when the slower one has finished.
    co_await WhenAll(fadeIn(_headerCanvas), fadeIn(_footer->widget()));
    co_return {};
  }

  Observable<Unit> ChangeGardenObservable(UserGardenInfo userGarden) override {
    return GardenChange::ChangeGardenObservable(std::move(userGarden));
  }
  Observable<Unit> RefreshObservable(bool isForce) override {
    // Taken before the wait, since the scene may be left during the reload. The member below may
    // be touched only if the screen is still there.
    const auto screen = weak_from_this();
    co_await GardenChange::RefreshObservable(isForce);
    // The reload puts the player back at the start, off the shared lawn, so the way there is told again.
    if (!screen.expired()) _gardenToldTheWay = 0;
    co_return {};
  }
  Observable<Unit> RefreshDateObservable() override { return GardenChange::RefreshDateObservable(); }
  Observable<bool> GreetPartnerObservable(int64_t shareUserId) override {
    return GardenChange::GreetPartnerObservable(shareUserId);
  }

 private:
  // What a task may open besides the locked parts: matching's buttons and, with it, the way back to the offers.
  void RefreshAfterTask() override {
    _pairButtons->RefreshAfterTask();
    _buttons->RefreshReceivedPairOfferButton();
  }

  struct BadgedControl {
    GardenBadge badge;
    BadgeHolder holder;
  };

  static void Slide(const Widget& panel, float x) {
    // A slide still under way is stopped first; otherwise hiding and showing in quick succession
    // would leave two tweens pulling the panel in opposite directions.
    Tween::KillAll(panel);
    Tween::Shift(panel, {x, 0}, kSlideTime).SetEase(Ease::InOutCubic);
  }

  void OnDestroy() override {
    // The exchange clears the pointer as it hands the subscriber over, so it is removed once at
    // most, and not at all if none was ever added.
    if (_subscriber) MQResponseManager::RemoveSubscriber(*std::exchange(_subscriber, nullptr));
  }

  void ActivateMQNotification() {
    publisher = std::make_shared<GardenMQPublisher>();
    _subscriber = std::make_shared<GardenMQSubscriber>();
    // Subscribed before the connection is started, so that the first messages already find a
    // receiver.
    MQResponseManager::AddSubscriber(_subscriber);
    // Not tied to the screen's lifetime: ConnectMQ is static and uses no member, so it may finish
    // after the screen has gone.
    ConnectMQ().Subscribe();
  }

  static Observable<Unit> ConnectMQ() {
    try {
      co_await MQConnectionManager::Connect();
    } catch (const std::exception& error) {
      // A failed connection is only logged, and the screen carries on without it.
      Log(std::string("Failed to connect MQServer: ") + error.what());
    }
    co_return {};
  }

  void SubscribeShowBadgeFunc() {
    BadgeManager::SubScribeGardenUIBadgeFunc();
    const auto bind = [this](GardenBadge badge, std::string_view name, bool (*isShow)(), bool isHiddenByLock = false) {
      const Widget control = widget().Find(name);
      BadgeHolder holder(control);
      // The lambda keeps copies of what it needs and reads the lock at each call. A locked chat
      // tab therefore shows no badge even with news, and can show one at the first refresh after
      // it opens, without being bound again.
      holder.SubscribeShowFunc(std::function<bool()>(
          [=] { return isShow() && !(isHiddenByLock && control.Get<LockableUIByValue>()->IsLocked()); }));
      _badgedControls.push_back({badge, std::move(holder)});
    };
    using enum GardenBadge;
    using namespace BadgeManager;
    bind(HomeTab, "homeTab", IsShowHomeTabBadge);
    bind(ObjeBoxTab, "objeBoxTab", IsShowObjeBoxTabBadge, true);
    bind(AvatarTab, "avatarTab", IsShowAvatarTabBadge);
    bind(ChatTab, "chatTab", IsShowChatTabBadge, true);
    bind(GachaTab, "gachaTab", IsShowGachaTabBadge, true);
    bind(QuestButton, "questButton", IsShowQuestButtonBadge);
    bind(PicturebookButton, "pictureBookButton", IsShowPicturebookButtonBadge);
    bind(TaskButton, "taskButton", IsShowTaskButtonBadge);
    bind(PresentBox, "presentBoxButton", IsShowPresentButtonBadge);
    bind(FashionContestButton, "fashionContestButton", IsShowFashionContestButtonBadge);
    bind(OshamasButton, "oshamasButton", IsShowOshamasButtonBadge);
    bind(RoyalTokenButton, "royalTokenButton", IsShowRoyalTokenButtonBadge);
    bind(RushEventButton, "rushEventButton", IsShowRushEventButtonBadge);
    bind(NewsButton, "newsButton", IsShowNewsButtonBadge);
    bind(BattleButton, "battleButton", IsShowBattleButtonBadge);
    bind(CalendarEventButton, "calendarEventButton", IsShowCalendarEventButtonBadge);
    bind(ShopButton, "shopButton", IsShowShopButtonBadge);
    // The power panel's badge sits on its ranking button, and is hidden while that button is
    // locked.
    bind(GardenPowerPanel, "gpRankingButton", IsShowGPRankingButtonBadge, true);
    bind(ReceivedPairOfferButton, "receivedPairOfferButton", IsShowReceivedPairOfferButtonBadge);
  }

  // Idle means that this is the current window, no dialog lies on top and no tutorial is playing.
  // Whatever comes up by itself waits for all three.
  bool IsIdle() const {
    return UIManager::CurrentWindow().get() == this && !UIManager::IsDialogAtLast() &&
           !TutorialManager::isPlayingTutorial();
  }

  void Update() {
    // A flow that holds the notices must not see the user data and the garden replaced under it either.
    if (readyToShowStackDialog && !StackableDialogManager::IsHeld() && IsIdle()) ShowWhatHasWaited();
    if (isNeedCheckTriggerTutorial && IsIdle()) {
      // Cleared before playing, so that each request for a check is served once and later updates
      // do not start the tutorials again.
      isNeedCheckTriggerTutorial = false;
      PlayTriggeredTutorials();
    }
  }

  void ShowWhatHasWaited() {
    // A new day goes before all else, as the notices and the balloon would otherwise be shown from
    // yesterday's data. They get their turn in a later update, after the refresh.
    if (HasDayChanged()) {
      StartNewDay().Subscribe().AddTo(lifetime());
      return;
    }
    StackableDialogManager::Call();
    // If a notice has come up, the rest waits. The balloon's flag is still set at this point, so a
    // later update can show it.
    if (StackableDialogManager::IsCalling()) return;
    if (std::exchange(readyToShowFashionContestBalloon, false))
      _buttons->ShowFashionContestBalloon().Subscribe().AddTo(lifetime());
    // While a tutorial check is pending the hint waits, as Update runs that check right after
    // this.
    if (!isNeedCheckTriggerTutorial) TellTheWayOnArrival();
  }

  // Once for each arrival in a shared garden, when its notices and tutorials have had their turn.
  void TellTheWayOnArrival() {
    const int64_t shown = ApplicationContext::currentUserGardenId();
    // The garden is noted even if no hint follows. With 0 stored, arriving in garden 7 goes on,
    // and the next update finds 7 and stops. A visit to garden 9 stores 9, so a return to 7 counts
    // as a new arrival.
    if (std::exchange(_gardenToldTheWay, shown) == shown || !player) return;
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), shown);
    // An id below 1 means that the garden is shared with nobody, so there is no partner to lead
    // to.
    if (!garden || garden->shareUserId < 1) return;
    TellTheWay(garden->shareUserId).Subscribe().AddTo(lifetime());
  }

  Observable<Unit> TellTheWay(int64_t partnerId) {
    const auto partner =
        co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partnerId, false);
    // The player is checked again, because the fetch takes time and the avatar may have gone
    // meanwhile.
    if (!partner || !partner->userDetail || !player) co_return {};
    const std::string& name = partner->userDetail->name;
    // Asked after the fetch, so a partner who arrived while it ran is the one pointed to;
    // otherwise the hint leads to the lawn.
    if (pair) {
      GardenAvatars::ShowTheWayToThePartner(*player, *pair, name);
    } else {
      GardenAvatars::ShowTheWayToTheLawn(*player, name);
    }
    co_return {};
  }

  // A refresh that is abandoned leads out of the garden, so it must not open the gate for another.
  Observable<Unit> StartNewDay() {
    // Closed before the first wait: Update keeps running during the refresh, would still see the
    // old day and would start a second one.
    readyToShowStackDialog = false;
    // A refresh that fails only opens the gate again.
    try {
      co_await RefreshDateObservable();
    } catch (const std::exception&) {
    }
    readyToShowStackDialog = true;
    co_return {};
  }

  Observable<Unit> AddPairPlayerObservable(Vec3 position, bool isLoveArea) {
    // Held by the coroutine itself, so it is released however the flow ends: finished, returned
    // early, failed or abandoned with the screen.
    const Hold creating = _creatingPairAvatar.Acquire();
    const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
    if (!garden || garden->shareUserId < 1) co_return {};
    const auto partner =
        co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Profile, garden->shareUserId);
    const UserAvatarInfo userAvatar = partner.value().userAvatar.value();
    // Checked only after the fetch, since the partner may have been removed while it ran. An
    // avatar still here is moved and dressed again rather than created a second time.
    if (pair) {
      // A partner who comes again, as both arrive, is shown where they now stand by the same rule as at the start.
      pair->Warp(position);
      pair->UpdateIsInLoveArea();
      pair->SetAvatarAnimation(userAvatar, false, GardenAvatars::IsPartnerHidden(*pair));
    } else {
      pair = co_await GardenAvatars::CreateAvatarObservable(userAvatar, true, position, isLoveArea);
      if (player) GardenAvatars::ShowTheWayToThePartner(*player, *pair, partner->userDetail.value().name);
    }
    // The old pet goes in either case, as a returning partner may have brought another or none. A
    // petId of 0 leaves the partner without one.
    pair->ReleasePet();
    if (userAvatar.petId >= 1) co_await GardenAvatars::CreatePetObservable(userAvatar.petId, pair);
    co_return {};
  }

  Widget _headerCanvas{this, "headerCanvas"};
  Widget _headerPanel{this, "headerPanel"};
  Widget _leftPanels[2]{{this, "leftPanel"}, {this, "bottomLeftPanel"}};
  Widget _rightPanels[2]{{this, "rightPanel"}, {this, "bottomRightPanel"}};
  Child<LevelPlate> _levelPlate{this, "levelPlate"};
  Child<GardenPowerPanel> _gardenPowerPanel{this, "gardenPowerPanel"};
  Child<PairButtons> _pairButtons{this, "pairButtons"};
  // Sits on the same widget as `_headerCanvas`, so these buttons fade in together with the header.
  Child<GardenButtons> _buttons{this, "headerCanvas"};
  Child<FooterTabs> _footer{this, "footerCanvas"};
  std::vector<BadgedControl> _badgedControls;
  std::shared_ptr<GardenMQSubscriber> _subscriber;
  HoldCounter _creatingPairAvatar;
  // The garden whose hint has had its turn; 0 stands for none, and a reload sets it back to that.
  int64_t _gardenToldTheWay = 0;
};

Observable<GardenUIResponse> GardenUIFactory::Create(GardenUIRequest request) {
  return ShowWindow<GardenUIScript>(std::move(request));
}

}  // namespace velmora
