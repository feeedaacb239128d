/*
 * Runs the gacha window as a binder between three parts: the panel that shows boxes, the draw, and
 * the side buttons, all built on one GachaState. Init fills that state from the request, binds the
 * taps and shows the requested tab; from then on a change of tab leads to RefreshPanel, which
 * updates the panel first and then what depends on its tab. The parts reach back through hooks, so
 * a finished draw or a closed dialog can ask for the same refresh. Choosing a footer button
 * answers the caller with that button's value.
 */
#include "features/gacha/gacha_window.h"

#include "avatar/ui/avatar_parts_detail_dialog.h"
#include "base/lists.h"
#include "features/gacha/gacha_box_panel.h"
#include "features/gacha/gacha_draw.h"
#include "features/gacha/gacha_side_buttons.h"
#include "features/gacha/gacha_state.h"
#include "features/obje/obje_status_dialog.h"
#include "features/shop/open_shop.h"
#include "master/constants/chat.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "prefs/local_push_notification.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "services/util/notification_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using namespace GachaRules;

// Used both for the start in Init and for the stop in Close, so the two keep the same pace.
constexpr float SUB_BGM_FADE_TIME = 2.0f;
// A zero-based index into _tabList, so it means the fourth tab in the order the template gives
// them, not the value a tab carries.
constexpr int kRevivalTabPosition = 3;

}  // namespace

// Binds the gacha window together: its tabs and the buttons that leave it, the panel of boxes, the draw and the buttons
// beside the panel. What each of them does is in its own part.
class GachaUIScript : public WindowWithLockedUIBase<GachaUIRequest, GachaUIResponse> {
 public:
  static constexpr auto kTemplate = "gacha_window";

  // The order matters: the state is filled before a panel call reads it, badge functions are set
  // before the first refresh activates badges, and the tabs are subscribed only after the initial
  // tab has been turned on.
  void Init() override {
    WithLockedUI::Init();
    // Assigned into the existing member, because _panel, _draw and _side were already constructed
    // with it.
    _state = GachaState(param().gachaBoxList, param().gachaBoxDetailList, param().userGachaBoxDetailList);
    _draw.SetCoaxes(param().userCoaxList);
    const bool hasRevivalTab = ConditionUtil::ValidateUserCondition(ConstGacha::ActiveGachaRevivalTabConditionId());
    // With three tabs in the template 3 < 3 fails and nothing is touched; with four, index 3 is
    // valid. std::ssize keeps the comparison signed.
    if (kRevivalTabPosition < std::ssize(_tabList)) _tabList[kRevivalTabPosition].SetActive(hasRevivalTab);
    // Three tabs are each as wide as a third of what four tabs span together.
    _tabBarRT.Set("tabWidth", hasRevivalTab ? kFourTabsWidth : kThreeTabsWidth);
    SoundManager::SubBgm().Play("Sound/BGM/GachaBGM", 1.0f, SUB_BGM_FADE_TIME);
    widget().BringToFront();

    GardenManager::ShowOffPanels(false);
    _panel.ShowCurrency(param().userCurrency);
    _side.Init(widget());
    BindTaps();
    // Each tab asks with its own value, while the bonus button below asks with the tab the panel
    // shows at that moment, so one button serves more than one tab.
    for (ToggleWithValueAndBadge& tab : _tabList) {
      tab.SubscribeShowFunc(
          std::function<bool(int64_t)>([this](int64_t value) { return IsShowBadge(static_cast<int>(value)); }));
    }
    _side.loginBonusButton().SubscribeShowFunc(std::function<bool()>([this] { return IsShowBadge(_panel.tab()); }));

    RefreshPanel(_panel.tab());
    // An id of 0, the default of the request, means that no particular box was asked for, and the
    // panel keeps its own choice.
    if (param().initialGachaBoxId > 0) _panel.ChooseBox(param().initialTabType, param().initialGachaBoxId);
    for (const Toggle& tab : _tabList) {
      if (tab.Value() == static_cast<int>(param().initialTabType)) tab.SetOn(true);
    }
    // Only a tab that turns on clicks; the one it turns off is silent.
    for (const Toggle& tab : _tabList) {
      // The handle is captured by copy, since the loop's reference is gone by the time the tab
      // changes.
      ToggleExtension::OnValueChangedIntentAsObservable(tab, ToggleType::Multiple)
          .Subscribe([this, tab](bool) {
            // A tab that is already shown is not built a second time.
            if (tab.Value() != _panel.tab()) RefreshPanel(tab.Value());
          })
          .AddTo(bindings());
    }
    // An initial box of the first tab is shown by the first refresh; its points are written with it.
    RefreshPanel(_panel.tab());
    // SetProperty runs again for what this emits, so the currency bar returns to the group of the
    // tab on show.
    SpotPopupController::DisplaySpotPopupObservable("GachaUIScript")
        .Do([this] { SetProperty(); })
        .Subscribe()
        .AddTo(bindings());
  }

  // Does nothing while a side button holds _isSkipOpenMethod or when there are no boxes to show.
  // During a draw the cover over the draw-again button is brought up to date too.
  void Open() override {
    if (_isSkipOpenMethod || !_panel.HasBoxes()) return;
    _panel.ShowAgain();
    if (_draw.IsDrawing()) _draw.RefreshReExecuteGrayoutPanel();
  }

  // Ends what outlives a single tab: the music begun in Init and the effects the draw keeps.
  void Close() override {
    SoundManager::SubBgm().Stop(SUB_BGM_FADE_TIME);
    _draw.ReleaseEffects();
  }

 private:
  // The width of one tab.
  static constexpr float kFourTabsWidth = 245.5f, kThreeTabsWidth = 327.33334f;

  void BindTaps() {
    for (const Button& button : _footerDummyButtonList) {
      OnTap(button, [this, value = button.Value()] { Leave(value); });
    }
    // A tap beside the frame is a tap on the footer's first button, with its click and its pace.
    OnTap(_screenButton, [this] {
      // No leaving while a draw runs. The check for an empty list protects front().
      if (!_draw.IsDrawing() && !_footerDummyButtonList.empty()) _footerDummyButtonList.front().Click();
    });
    OnTap(_footerDummyButton, [this] { ShowFirstAvatarBox(); });
    _side.BindTaps([this](const Button& button, auto action) { OnTap(button, std::move(action)); });
    // The usual tap sound is turned off for this button alone.
    OnTap(_draw.resultScreenShotButton(), [this] { return _draw.TakeResultScreenShot(); }, {.isPlaySE = false});
  }

  void Leave(int value) { AnswerAndStay({.selectedTabValue = value}); }

  // ShowTab has to come first: SetProperty and the bonus badge read _panel.tab(), and the side
  // buttons need the box the panel now stands on. It is also called with the current tab, to
  // rebuild the window after a draw or a visit to the shop.
  void RefreshPanel(int tab) {
    _panel.ShowTab(tab);
    _side.ShowFor(tab, _panel.CurrentOrFirstBox());
    SetProperty();
    ActivateBadges();
    SaveReminders();
  }

  // The tab is turned on before the box is chosen, so that the first box is taken from the first
  // tab and not from the one being left.
  void ShowFirstAvatarBox() {
    if (!_tabList.empty()) _tabList.front().SetOn(true);
    _panel.ShowFirstBox();
  }

  void ActivateBadges() const {
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(tab.Value());
    _side.loginBonusButton().ActivateBadge();
  }

  // Called again after dialogs close, not just on a change of tab. A value outside the four tabs
  // leaves the bar as it is.
  void SetProperty() const {
    switch (static_cast<GachaTabType>(_panel.tab())) {
      case GachaTabType::Avatar:
        return PropertyManager::SetPropertyGroup(PropertyGroupType::GachaTicketGachaTicketPlusOrb, true);
      case GachaTabType::GachaRevivalAvatar:
        return PropertyManager::SetPropertyGroup(PropertyGroupType::GachaTicketOrbGachaRevival, true);
      case GachaTabType::Obje:
      case GachaTabType::Vip: return PropertyManager::SetPropertyGroup(PropertyGroupType::ScrollOrb, true);
    }
  }

  // True when at least one bonus row of the tab's type is not yet received. With rows 5 and 8 of
  // that type and {5} received, row 8 is found and the badge shows; with {5, 8} Find returns null
  // and it does not. The Vip and revival tabs have no bonus type and answer false at once.
  bool IsShowBadge(int tab) const {
    SpotBonusType type{};
    if (tab == static_cast<int>(GachaTabType::Avatar)) {
      type = SpotBonusType::AvatarGachaBonusButtonTapped;
    } else if (tab == static_cast<int>(GachaTabType::Obje)) {
      // A locked tab shows no badge, even if its bonus is still waiting.
      if (IsObjeTabLocked()) return false;
      type = SpotBonusType::ObjeGachaBonusButtonTapped;
    } else {
      return false;
    }
    // Without user details the list is empty, so each row counts as not received.
    const std::vector<int64_t> received =
        UserData().userDetail ? UserData().userDetail->receivedSpotBonusIdList : std::vector<int64_t>{};
    return GetMasterOf<SpotBonusMB>().Find(
               [&](const SpotBonusMB& row) { return row.type == type && !Contains(received, row.id); }) != nullptr;
  }

  bool IsObjeTabLocked() const {
    const auto lock = _objeTab.Get<LockableUIByValue>();
    // A tab that carries no lock component counts as open.
    return lock && lock->IsLocked();
  }

  // The local notifications of boxes that open to the player later, and of revived boxes about to end.
  void SaveReminders() const {
    std::vector<int64_t> conditionIds;
    for (const GachaBoxInfo& box : _state.boxes()) {
      // Boxes without a condition, and boxes with nothing left to draw, need no reminder.
      if (box.conditionId > 0 && _state.HasDrawableOption(box)) conditionIds.push_back(box.conditionId);
    }
    LocalPrefsUtil::LocalPushNotification::GachaNotificationDateList.Set(
        NotificationUtil::GetLocalPushNotificationDateTimeList(conditionIds, 0));
    // An interval below 1 turns these reminders off: the loop is skipped and the list stays empty.
    const int interval = ConstLocalPushNotification::IntervalHourGachaRevival();
    std::vector<DateTime> revivals;
    if (interval >= 1) {
      for (const GachaBoxInfo& box : _state.boxes()) {
        if (box.type == GachaBoxType::Avatar && box.isAppliedUserGachaRevival && _state.HasDrawableOption(box)) {
          // The reminder falls the interval before the end: with 24 hours, a box ending on the
          // 10th at 12:00 is announced on the 9th at 12:00.
          revivals.push_back(box.openingCondition.endDate.AddHours(-interval));
        }
      }
    }
    // Stored even when empty, so that reminders of an earlier refresh do not remain.
    LocalPrefsUtil::LocalPushNotification::GachaRevivalNotificationDateList.Set(revivals);
  }

  // The item is taken by value because the coroutine goes on after the tap that started it has
  // returned.
  Observable<Unit> OpenPickUpItem(ItemMI item) {
    if (IsObjeTab(_panel.tab())) {
      co_await ObjeStatusDialogFactory::Create({.objeId = item.itemId}).Maybe();
    } else {
      co_await AvatarPartsDetailDialogFactory::Create({.avatarEquipmentId = item.itemId}).Maybe();
    }
    SetProperty();
    co_return {};
  }

  // Shows the locked box behind the message first, then leads to the shop. The panel is rebuilt
  // afterwards, since a purchase there may change what the player can open.
  Observable<Unit> OpenVipLockedBanner(GachaBoxInfo box) {
    _panel.ShowBox(box);
    co_await CommonDialogFactory::CreateWithTitleAndContent(
        Text("[CONFIRM]"), Text("[OPEN_IN_VIP_LEVEL_CONTENT]", UpperVipRank(box.conditionId)));
    co_await ShopUtil::OpenOrbShopDialogObservable().Maybe();
    RefreshPanel(_panel.tab());
    SetProperty();
    co_return {};
  }

  // Keeps the order of the template, on which kRevivalTabPosition and the use of the first tab
  // rely.
  std::vector<ToggleWithValueAndBadge> TabsOf() const {
    std::vector<ToggleWithValueAndBadge> tabs;
    for (const Widget& tab : widget().FindAll("tab")) tabs.emplace_back(tab);
    return tabs;
  }

  std::vector<ToggleWithValueAndBadge> _tabList = TabsOf();
  Widget _tabBarRT{this, "tabBarRT"};
  Widget _objeTab{this, "objeTab"};
  Button _screenButton{this, "screenButton"};
  Button _footerDummyButton{this, "footerDummyButton"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyLeaveButton");

  // Must stay declared before _panel, _draw and _side: members are constructed in order of
  // declaration, and all three receive it.
  GachaState _state;
  // The draw hook names _draw, which is constructed later. That works because the hook reads it
  // when called, not when it is made.
  GachaBoxPanel _panel{
      this, _state,
      GachaBoxPanel::Hooks{
          .draw = [this](GachaBoxInfo box, GachaBoxDetailInfo detail) { return _draw.Draw(box, detail); },
          .openPickUpItem = [this](ItemMI item) { return OpenPickUpItem(item); },
          .openVipLockedBanner = [this](GachaBoxInfo box) { return OpenVipLockedBanner(box); },
          .bindings = [this]() -> Lifetime& { return bindings(); }}};
  GachaDraw _draw{this, _state, _panel, [this] { RefreshPanel(_panel.tab()); }};
  GachaSideButtons _side{this, _state, _panel,
                         GachaSideButtons::Hooks{.setProperty = [this] { SetProperty(); },
                                                 .refreshPanel = [this] { RefreshPanel(_panel.tab()); },
                                                 .activateBadges = [this] { ActivateBadges(); },
                                                 .hasBonus = [this] { return IsShowBadge(_panel.tab()); },
                                                 .holdShowing = [this](bool isHeld) { _isSkipOpenMethod = isHeld; }}};
  // Set by the side buttons through holdShowing; while true, Open returns early.
  bool _isSkipOpenMethod = false;
};

// The request is moved into the window, which reads its lists through param() in Init.
Observable<GachaUIResponse> GachaUIFactory::Create(GachaUIRequest request) {
  return ShowWindow<GachaUIScript>(std::move(request));
}

}  // namespace velmora
