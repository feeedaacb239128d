#include "features/gacha/gacha_window.h"

#include "avatar/ui/avatar_parts_detail_dialog.h"
#include "base/lists.h"
#include "base/observable_ops.h"
#include "features/coax/coax_present_achieve_dialog.h"
#include "features/gacha/gacha_banner_scroll_item.h"
#include "features/gacha/gacha_catalog_dialog.h"
#include "features/gacha/gacha_effects.h"
#include "features/gacha/gacha_execute_button.h"
#include "features/gacha/gacha_point_trade_dialog.h"
#include "features/gacha/gacha_revival_box_dialog.h"
#include "features/gacha/gacha_state.h"
#include "features/gacha/select_gacha_ticket_dialog.h"
#include "features/obje/obje_status_dialog.h"
#include "features/shop/bonus/vip_dialog.h"
#include "features/shop/open_shop.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/chat.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "master/tables/condition.h"
#include "prefs/config.h"
#include "prefs/local_push_notification.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/quest.h"
#include "server/api/endpoints/user.h"
#include "server/api/endpoints/web_browser.h"
#include "server/api/user_data.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "services/util/notification_util.h"
#include "services/util/text_util.h"
#include "services/util/web_util.h"
#include "ui/cells/icon_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/items/harvest_basket_item.h"
#include "ui/items/reward_fly_in.h"
#include "ui/lists/recycling_list.h"
#include "ui/screenshot/camera_roll.h"
#include "ui/screenshot/screen_shot_panels.h"
#include "ui/toast/toast_manager.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using namespace GachaRules;

constexpr float SUB_BGM_FADE_TIME = 2.0f;
constexpr float EFFECT_INTERVAL_TIME = 0.2f;
constexpr int kRevivalTabPosition = 3;

PropertyGroupType GroupOfBox(const GachaBoxInfo& box) {
  return box.type == GachaBoxType::Avatar ? PropertyGroupType::GachaTicketGachaTicketPlusOrb
                                          : PropertyGroupType::ScrollOrb;
}

// Which bar shows what a draw was paid with.
std::optional<PropertyGroupType> GroupOfCost(const ItemMI& cost) {
  switch (cost.itemType) {
    case ItemType::Currency: return cost.itemId == kPaidOrbs ? PropertyGroupType::PaidOrb : PropertyGroupType::Orb;
    case ItemType::GachaTicket: return PropertyGroupType::GachaTicket;
    case ItemType::Property:
      switch (static_cast<PropertyType>(cost.itemId)) {
        case PropertyType::GachaTicketPlus: return PropertyGroupType::GachaTicketPlus;
        case PropertyType::GoldScroll: return PropertyGroupType::GoldScroll;
        case PropertyType::ShilverScroll: return PropertyGroupType::SilverScroll;
        default: return std::nullopt;
      }
    case ItemType::Seed:
    case ItemType::Crop:
    case ItemType::Fertilizer:
    case ItemType::Obje:
    case ItemType::Material:
    case ItemType::AvatarEquipment:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  return std::nullopt;
}

}  // namespace

class GachaUIScript : public WindowWithLockedUIBase<GachaUIRequest, GachaUIResponse> {
 public:
  static constexpr auto kTemplate = "gacha_window";

  struct GachaDrawInfo {
    bool isOK = false;
    int64_t userGachaTicketId = 0;
  };

  void Init() override {
    WithLockedUI::Init();
    _state = GachaState(param().gachaBoxList, param().gachaBoxDetailList, param().userGachaBoxDetailList);
    _userCoaxList = param().userCoaxList;
    const bool hasRevivalTab = ConditionUtil::ValidateUserCondition(ConstGacha::ActiveGachaRevivalTabConditionId());
    if (kRevivalTabPosition < std::ssize(_tabList)) _tabList[kRevivalTabPosition].SetActive(hasRevivalTab);
    _tabBarRT.SetSize({hasRevivalTab ? 4 * kTabWidth : 3 * kTabWidth, kTabHeight});
    SoundManager::SubBgm().Play("Sound/BGM/GachaBGM", 1.0f, SUB_BGM_FADE_TIME);
    widget().BringToFront();

    GardenManager::ShowOffPanels(false);
    SetCurrencyText(param().userCurrency);
    _harvestBasket = UIManager::CreateContent<HarvestBasketItem>(widget());
    _isPlayingTutorial = TutorialManager::isPlayingTutorial();
    _isSkipRewardDialog = LocalPrefsUtil::Config::SkipRewardDialogSetting.Get();
    BindSideButtons();
    for (ToggleWithValueAndBadge& tab : _tabList) {
      tab.SubscribeShowFunc(
          std::function<bool(int64_t)>([this](int64_t value) { return IsShowBadge(static_cast<int>(value)); }));
    }
    _loginBonusButton.SubscribeShowFunc(std::function<bool()>([this] { return IsShowBadge(_currentToggleValue); }));

    RefreshPanel(_currentToggleValue);
    if (param().initialGachaBoxId > 0) {
      (param().initialTabType == GachaTabType::Avatar ? _currentAvatarGachaBoxId : _currentObjeGachaBoxId) =
          param().initialGachaBoxId;
    }
    for (const Toggle& tab : _tabList) {
      if (tab.Value() == static_cast<int>(param().initialTabType)) tab.SetOn(true);
    }
    for (const Toggle& tab : _tabList) {
      OnToggle(tab, [this, tab](bool isOn) {
        if (!isOn || tab.Value() == _currentToggleValue) return;
        _currentToggleValue = tab.Value();
        RefreshPanel(_currentToggleValue);
      });
    }
    // An initial box of the first tab is shown by the first refresh; its points are written with it.
    RefreshPanel(_currentToggleValue);
    SpotPopupController::DisplaySpotPopupObservable("GachaUIScript")
        .Do([this] { SetProperty(); })
        .Subscribe()
        .AddTo(bindings());
  }

  void Open() override {
    if (_isSkipOpenMethod || _targetGachaBoxList.empty()) return;
    SetGachaBox(CurrentOrFirstBox(), _currentToggleValue);
    SetPointText(CurrentOrFirstBox());
    if (UserData().userCurrency) SetCurrencyText(*UserData().userCurrency);
    SetScrollText();
    if (_isGachaExecuting) RefreshReExecuteGrayoutPanel();
  }

  void Close() override {
    SoundManager::SubBgm().Stop(SUB_BGM_FADE_TIME);
    _gachaAnimationFx.reset();
    _gachaRewardFx.reset();
  }

  int GetCurrentGachaTabType() const { return _currentToggleValue; }

 private:
  static constexpr float kTabWidth = 260, kTabHeight = 92;
  static constexpr std::string_view kEmptySprite = "Icon/gacha";

  // The panel.

  int64_t GetCurrentGachaBoxId(int tab) const {
    switch (static_cast<GachaTabType>(tab)) {
      case GachaTabType::Avatar:
      case GachaTabType::GachaRevivalAvatar: return _currentAvatarGachaBoxId;
      case GachaTabType::Obje: return _currentObjeGachaBoxId;
      case GachaTabType::Vip: return _currentVipGachaBoxId;
    }
    return 0;
  }

  GachaBoxInfo CurrentOrFirstBox() const {
    const GachaBoxInfo* box = FindBy(_targetGachaBoxList, &GachaBoxInfo::id, GetCurrentGachaBoxId(_currentToggleValue));
    if (box) return *box;
    if (!_targetGachaBoxList.empty()) return _targetGachaBoxList.front();
    return {.type = BoxTypeOfTab(_currentToggleValue)};
  }

  void CreateScrollBanner(int value) {
    const std::vector<GachaBoxInfo> previous = std::exchange(_targetGachaBoxList, {});
    const DateTime now = QenEnv::Now();
    _targetGachaBoxList = _state.BoxesOfTab(value, now);
    const bool isReset =
        value != _latestCreateScrollBannerGachaTabType || std::ranges::any_of(previous, [&](const GachaBoxInfo& box) {
          return HasEndedBy(box, now) || !_state.AllOptionsDrawable(box);
        });
    _latestCreateScrollBannerGachaTabType = value;
    _bannerInfiniteScroll.Show(_targetGachaBoxList, [this](GachaBannerScrollItem& cell, const GachaBoxInfo& box) {
      OnUpdateBannerItem(cell, box);
    });
    if (isReset && !_targetGachaBoxList.empty()) _bannerInfiniteScroll->ChangeScrollPositionEdge(true, false);
  }

  void OnUpdateBannerItem(GachaBannerScrollItem& cell, const GachaBoxInfo& box) {
    const bool isVipOk = ConditionUtil::ValidateUpperVipRankCondition(UserData(), box.conditionId);
    cell.SetImage(box.bannerId);
    cell.ShowGrayoutButton(!isVipOk, UpperVipRank(box.conditionId));
    cell.SetOnClickAction([this, box] { OnClickGachaBannerScrollItemAction(box); });
    if (!isVipOk) cell.SetOnClickGrayoutButtonAction([this, box] { return OnClickVipLockedBanner(box); });
  }

  void OnClickGachaBannerScrollItemAction(const GachaBoxInfo& box) {
    _previousPickUpPanelPosition = 0;
    SetGachaBox(box, _currentToggleValue);
    SetPointText(box);
  }

  void RefreshPanel(int value) {
    CreateScrollBanner(value);
    const GachaBoxInfo box = CurrentOrFirstBox();
    const bool isAvatarTab =
        value == static_cast<int>(GachaTabType::Avatar) || value == static_cast<int>(GachaTabType::GachaRevivalAvatar);
    _externalLinkButton.SetActive(!box.url.empty());
    _catalogButton.SetActive(isAvatarTab && box.id > 0);
    SetGachaBox(box, value);
    _tradeListPanel.SetActive(box.type == GachaBoxType::Avatar);
    _scrollListPanel.SetActive(box.type == GachaBoxType::Obje);
    SetPointText(box);
    SetScrollText();
    SetProperty();
    _loginBonusButtonGrayoutPanel.SetActive(!IsShowBadge(value));
    _loginBonusButtonPanel.SetActive(value == static_cast<int>(GachaTabType::Avatar) ||
                                     value == static_cast<int>(GachaTabType::Obje));
    _vipButtonPanel.SetActive(value == static_cast<int>(GachaTabType::Vip));
    _gachaRevivalButtonPanel.SetActive(value == static_cast<int>(GachaTabType::GachaRevivalAvatar));
    ActivateBadges();
    SaveReminders();
  }

  void ActivateBadges() const {
    for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(tab.Value());
    _loginBonusButton.ActivateBadge();
  }

  void SetGachaBox(GachaBoxInfo gachaBox, int tabType) {
    _buttonBase.DestroyChildren();
    _gachaExecuteButtonList.clear();
    std::ranges::sort(gachaBox.gachaBoxDetailIdList, [this](int64_t a, int64_t b) {
      const GachaBoxDetailInfo* first = _state.FindOption(a);
      const GachaBoxDetailInfo* second = _state.FindOption(b);
      const int orderA = first ? first->displayOrder : 0, orderB = second ? second->displayOrder : 0;
      return orderA != orderB ? orderA < orderB : a < b;
    });
    CreatePickUpItem(gachaBox);
    SetMainBanner(gachaBox.bannerId);
    const bool isVipOk = ConditionUtil::ValidateUpperVipRankCondition(UserData(), gachaBox.conditionId);
    for (const int64_t id : gachaBox.gachaBoxDetailIdList) {
      const GachaBoxDetailInfo* detail = _state.FindOption(id);
      if (detail && _state.IsShown(*detail)) CreateGachaButton(gachaBox, *detail, isVipOk);
    }
    DisposeTimer();
    SetPeriodText(gachaBox);
    _tradeButtonGrayoutPanel.SetActive(gachaBox.id < 1);
    _itemDetaiButtonGrayoutPanel.SetActive(gachaBox.id < 1);
    switch (static_cast<GachaTabType>(tabType)) {
      case GachaTabType::Obje: _currentObjeGachaBoxId = gachaBox.id; break;
      case GachaTabType::Vip: _currentVipGachaBoxId = gachaBox.id; break;
      case GachaTabType::Avatar:
      case GachaTabType::GachaRevivalAvatar: _currentAvatarGachaBoxId = gachaBox.id; break;
    }
  }

  void CreatePickUpItem(const GachaBoxInfo& box) {
    _pickupItemList = box.pickupItemList;
    _pickUpImage.SetActive(!_pickupItemList.empty());
    _pickUpItemInfiniteScroll.Show(_pickupItemList, [this](IconItem& cell, const ItemMI& item) {
      cell.SetItem(item);
      cell.SetNumText("");
      cell.SetOnClickAction([this, item] { return OnClickPickUpItem(item); });
    });
    if (_pickupItemList.empty()) return;
    _pickUpItemInfiniteScroll->ChangeScrollPositionEdge(false, false);
    _pickUpItemInfiniteScroll->FocusSpecifiedPosition(_previousPickUpPanelPosition);
  }

  void SetMainBanner(int64_t bannerId) {
    if (bannerId < 1) {
      _mainBannerImage.SetPicture(kEmptySprite);
      _gachaEmptyPanel.SetActive(true);
      _gachaEmptyText.SetText(Text("[GACHA_EMPTY_CONTENT_2]", ConstGacha::RevivalExpirationDays()));
      return;
    }
    _gachaEmptyPanel.SetActive(false);
    _currentMainBannerId = bannerId;
    if (const std::string address = GachaMainBannerAddress(bannerId); !address.empty()) {
      _mainBannerImage.SetPicture(address);
      SizeToPicture(_mainBannerImage, address);
    }
  }

  void CreateGachaButton(const GachaBoxInfo& box, const GachaBoxDetailInfo& detail, bool isVipOk) {
    const auto button = UIManager::CreateContent<GachaExecuteButton>(_buttonBase);
    _gachaExecuteButtonList.push_back(button);
    button->Init(detail);
    const bool isUsable =
        isVipOk && (detail.dailyLimitCount < 1 || _state.DrawnToday(detail.id) < detail.dailyLimitCount);
    button->SetGrayOutPanel(!isUsable);
    button->SetOnClickAction([this, box, detail] { return OnClickGachaExecute(box, detail); });
  }

  void SetPeriodText(const GachaBoxInfo& box) {
    const OpeningConditionInfo& opening = box.openingCondition;
    if (DateTimeUtil::IsSet(opening.startDate) && DateTimeUtil::IsSet(opening.endDate)) {
      _timeText.SetText(ForeignVersionUtil::GetTermTextWithEndTime(opening.startDate, opening.endDate));
      return;
    }
    const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(box.conditionId);
    if (condition && condition->lowerLimitHoursFromUserRegist > 0 && UserData().user) {
      const DateTime end = UserData().user->registerTime.AddHours(condition->lowerLimitHoursFromUserRegist);
      _timeText.SetText(TextUtil::GetRemindTimeText(end, true));
      if (end > QenEnv::Now()) {
        SetTimer(end);
      } else {
        GrayOutAllButtons();
      }
      return;
    }
    _timeText.SetText(box.id < 1 ? "-" : Text("[ALWAYS_HOLD]"));
  }

  void SetTimer(DateTime end) {
    if (end <= QenEnv::Now()) return;
    _timer = Interval(1)
                 .Subscribe([this, end] {
                   _timeText.SetText(TextUtil::GetRemindTimeText(end, true));
                   if (end - QenEnv::Now() > TimeSpan()) return;
                   GrayOutAllButtons();
                   DisposeTimer();
                 })
                 .AddTo(bindings());
  }
  void DisposeTimer() { std::exchange(_timer, {}).Dispose(); }
  void GrayOutAllButtons() const {
    for (const auto& button : _gachaExecuteButtonList) button->SetGrayOutPanel(true);
  }

  void SetPointText(const GachaBoxInfo& box) {
    const auto* point = FindBy(UserData().userGachaPointList, &UserGachaPointInfo::gachaBoxId, box.id);
    _pointText.SetText(box.type == GachaBoxType::Obje ? std::string("-") : Format("{0}", point ? point->num : 0));
  }
  void SetScrollText() const {
    _goldScrollText.SetText(Format("{0}", PropertyCount(UserData(), PropertyType::GoldScroll)));
    _silverScrollText.SetText(Format("{0}", PropertyCount(UserData(), PropertyType::ShilverScroll)));
  }
  void SetCurrencyText(const UserCurrencyInfo& currency) const {
    _paidCurrencyText.SetText(Format("{0}", currency.paid));
    _freeCurrencyText.SetText(Format("{0}", currency.free));
  }
  void RefreshCurrencies() {
    if (UserData().userCurrency) SetCurrencyText(*UserData().userCurrency);
    SetScrollText();
  }

  void SetProperty() const {
    switch (static_cast<GachaTabType>(_currentToggleValue)) {
      case GachaTabType::Avatar:
        return PropertyManager::SetPropertyGroup(PropertyGroupType::GachaTicketGachaTicketPlusOrb, true);
      case GachaTabType::GachaRevivalAvatar:
        return PropertyManager::SetPropertyGroup(PropertyGroupType::GachaTicketOrbGachaRevival, true);
      case GachaTabType::Obje:
      case GachaTabType::Vip: return PropertyManager::SetPropertyGroup(PropertyGroupType::ScrollOrb, true);
    }
  }

  bool IsShowBadge(int value) const {
    SpotBonusType type{};
    if (value == static_cast<int>(GachaTabType::Avatar)) {
      type = SpotBonusType::AvatarGachaBonusButtonTapped;
    } else if (value == static_cast<int>(GachaTabType::Obje)) {
      if (IsObjeTabLocked()) return false;
      type = SpotBonusType::ObjeGachaBonusButtonTapped;
    } else {
      return false;
    }
    const std::vector<int64_t> received =
        UserData().userDetail ? UserData().userDetail->receivedSpotBonusIdList : std::vector<int64_t>{};
    return GetMasterOf<SpotBonusMB>().Find(
               [&](const SpotBonusMB& row) { return row.type == type && !Contains(received, row.id); }) != nullptr;
  }
  bool IsObjeTabLocked() const {
    const auto lock = _objeTab.Get<LockableUIByValue>();
    return lock && lock->IsLocked();
  }

  void SaveReminders() const {
    std::vector<int64_t> conditionIds;
    for (const GachaBoxInfo& box : _state.boxes()) {
      if (box.conditionId > 0 && _state.HasDrawableOption(box)) conditionIds.push_back(box.conditionId);
    }
    LocalPrefsUtil::LocalPushNotification::GachaNotificationDateList.Set(
        NotificationUtil::GetLocalPushNotificationDateTimeList(conditionIds, 0));
    const int interval = ConstLocalPushNotification::IntervalHourGachaRevival();
    std::vector<DateTime> revivals;
    if (interval >= 1) {
      for (const GachaBoxInfo& box : _state.boxes()) {
        if (box.type == GachaBoxType::Avatar && box.isAppliedUserGachaRevival && _state.HasDrawableOption(box)) {
          revivals.push_back(box.openingCondition.endDate.AddHours(-interval));
        }
      }
    }
    LocalPrefsUtil::LocalPushNotification::GachaRevivalNotificationDateList.Set(revivals);
  }

  // The draw.

  Observable<Unit> OnClickGachaExecute(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail) {
    if (HasEndedBy(gachaBox, QenEnv::Now())) {
      co_await CommonDialogFactory::CreateConfirmOverPeriod();
      co_return {};
    }
    const GachaDrawInfo answer = co_await OpenShopDialogIfNeededObservable(gachaBox, gachaDetail);
    PropertyManager::SetPropertyGroup(GroupOfBox(gachaBox));
    if (!answer.isOK) co_return {};

    // However the draw ends, the window comes back.
    const Hold drawing = BeginDrawing(gachaBox, gachaDetail, answer.userGachaTicketId);
    const std::vector<UserItemPtr> rewards =
        co_await OnClickGachaExecuteObservable(gachaBox, gachaDetail, answer.userGachaTicketId);
    co_await OpenFulfilledCoaxes(rewards);
    co_return {};
  }

  Hold BeginDrawing(const GachaBoxInfo& box, const GachaBoxDetailInfo& detail, int64_t userGachaTicketId) {
    _isGachaExecuting = true;
    _currentGachaDetail = detail;
    _currentUserGachaTicketId = userGachaTicketId;
    for (const Widget* part : std::initializer_list<const Widget*>{&_framePanel, &_headerPanel, &_reExecuteButtonBase,
                                                                   &_gachaResultScreenShotButton}) {
      part->SetActive(false);
    }
    GardenManager::ShowOffFooter();
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    auto toasts = std::make_shared<Hold>(ToastManager::HoldToasts());
    return Hold([this, box, toasts] {
      EndDrawing(box);
      toasts->Release();
      APIConnection::UserFetch()
          .SelectMany([](const UserFetchApiResponse&) {
            return APIConnection::UserRecalculateStatus(ApplicationContext::currentUserGardenId());
          })
          .Subscribe()
          .AddTo(lifetime());
    });
  }

  void EndDrawing(const GachaBoxInfo& box) {
    _isGachaExecuting = false;
    _currentGachaDetail.reset();
    _currentUserGachaTicketId = 0;
    _framePanel.SetActive(true);
    _headerPanel.SetActive(true);
    ClearResultScreen();
    _rewardPanel.SetActive(false);
    RefreshPanel(_currentToggleValue);
    GardenManager::ShowOnFooter();
    RefreshCurrencies();
    SetPointText(box);
    PropertyManager::Sync(0);
    PropertyManager::SetPropertyGroup(GroupOfBox(box));
  }

  Observable<GachaDrawInfo> OpenShopDialogIfNeededObservable(GachaBoxInfo gachaBox, GachaBoxDetailInfo gachaDetail) {
    const bool isShopOpened = ShopUtil::IsOpened(UserData());
    const ItemMI& cost = gachaDetail.requiredItem;
    if (CanUseRequiredItem(UserData(), cost, QenEnv::Now()) && cost.itemType == ItemType::GachaTicket) {
      const auto chosen =
          co_await SelectGachaTicketDialogFactory::Create({.gachaBox = gachaBox,
                                                           .gachaBoxDetail = gachaDetail,
                                                           .userGachaTicketList = UserData().userGachaTicketList,
                                                           .isShopOpened = isShopOpened});
      co_return GachaDrawInfo{.isOK = chosen.userGachaTicketId > 0, .userGachaTicketId = chosen.userGachaTicketId};
    }
    if (CanUseRequiredItem(UserData(), cost, QenEnv::Now())) {
      const auto confirmed = co_await CommonDialogFactory::CreateConfirm(gachaDetail.display, gachaBox.name);
      co_return GachaDrawInfo{.isOK = confirmed.IsYes()};
    }
    if (isShopOpened &&
        !(cost.itemType == ItemType::Property && cost.itemId == static_cast<int64_t>(PropertyType::GachaTicketPlus))) {
      co_await OpenShopDialogObservable(cost);
      co_return GachaDrawInfo{};
    }
    co_await CommonDialogFactory::CreateInformation(Text("[MISSING]", TextUtil::GetItemName(cost)), Text("[CONFIRM]"));
    co_return GachaDrawInfo{};
  }

  static ShopTabType GetShopTabType(const ItemMI& item) {
    return item.itemType == ItemType::GachaTicket ? ShopTabType::Present : ShopTabType::Orb;
  }

  Observable<Unit> OpenShopDialogObservable(ItemMI item) {
    const auto asked =
        co_await CommonDialogFactory::CreateConfirm(Text("[GACHA_DRAW_FAILURE_REASON]", TextUtil::GetItemName(item)));
    if (!asked.IsYes()) co_return {};
    co_await ShopUtil::OpenShopDialogObservable(item.itemType, item.itemId, GetShopTabType(item));
    co_return {};
  }

  Observable<std::vector<UserItemPtr>> OnClickGachaExecuteObservable(GachaBoxInfo gachaBox,
                                                                     GachaBoxDetailInfo gachaDetail,
                                                                     int64_t userGachaTicketId) {
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
    const GachaDrawApiResponse drawn =
        co_await APIConnection::GachaDraw(gachaBox.id, gachaDetail.id, userGachaTicketId);
    _state.TakeDraw(gachaDetail.id, drawn.drawnCount);
    RefreshGachaExecuteButton(gachaDetail);
    co_return co_await PlayGachaAnimationObservable(drawn, gachaBox, gachaDetail, userGachaTicketId);
  }

  void RefreshGachaExecuteButton(const GachaBoxDetailInfo& detail) const {
    for (const auto& button : _gachaExecuteButtonList) {
      if (button->GetGachaDetailId() != detail.id) continue;
      button->widget().SetActive(_state.IsShown(detail));
      button->SetGrayOutPanel(_state.DrawnToday(detail.id), detail.dailyLimitCount);
    }
  }

  Observable<std::vector<UserItemPtr>> PlayGachaAnimationObservable(GachaDrawApiResponse response,
                                                                    GachaBoxInfo gachaBox,
                                                                    GachaBoxDetailInfo gachaDetail,
                                                                    int64_t userGachaTicketId) {
    std::vector<UserItemPtr> rewards =
        ItemUtil::CreateUserItemInfo(Map(response.gachaItemInfoList, &GachaItemInfo::item));
    std::ranges::reverse(rewards);
    const int grade = ItemUtil::GetGrade(rewards);

    _footerDummyButtonPanel.SetActive(false);
    SetRewardItemInfo(rewards);
    MakeDrawEffects();
    _gachaRewardFx->SetRewardItem(rewards);
    _gachaAnimationFx->widget().SetActive(true);
    co_await _gachaAnimationFx->PlayAnimationObservable(grade);
    _rewardPanel.SetActive(true);
    _gachaAnimationFx->SetCircleLight(grade);
    _gachaRewardFx->SetStarPanel(rewards);
    co_await _gachaRewardFx->ShowRewardItemObservable(rewards.size() == 1, EFFECT_INTERVAL_TIME);

    if (const auto group = GroupOfCost(gachaDetail.requiredItem)) {
      if (gachaDetail.requiredItem.itemType == ItemType::GachaTicket) PropertyManager::Sync(userGachaTicketId);
      PropertyManager::SetPropertyGroup(*group);
    }
    RefreshReExecuteGrayoutPanel();
    for (const Widget* part : std::initializer_list<const Widget*>{&_reExecuteButtonBase, &_reExecuteButton,
                                                                   &_cancelButton, &_gachaResultScreenShotButton}) {
      part->SetActive(true);
    }
    bool isAgain =
        co_await Merge(OnceTapped(_reExecuteButton).Select([] { return true; }), OnceTapped(_cancelButton).Select([] {
          return false;
        })).First();
    if (isAgain && HasEndedBy(gachaBox, QenEnv::Now())) {
      co_await CommonDialogFactory::CreateConfirmOverPeriod().Maybe();
      isAgain = false;
    }
    ClearResultScreen();
    if (!isAgain) co_return rewards;
    std::vector<UserItemPtr> next = co_await OnClickGachaExecuteObservable(gachaBox, gachaDetail, userGachaTicketId);
    rewards.insert(rewards.end(), next.begin(), next.end());
    co_return rewards;
  }

  // The effects of a draw hold two dozen item icons, so a window that is only looked at goes without them.
  void MakeDrawEffects() {
    if (_gachaAnimationFx) return;
    _gachaAnimationFx = UIManager::CreateContent<GachaAnimationFx>(_animationFxBase);
    _gachaAnimationFx->widget().SetActive(false);
    _gachaRewardFx = UIManager::CreateContent<GachaRewardFx>(_gachaResultScreenShotTargetBase);
    _gachaRewardFx->SetEmptySprite(std::string(kEmptySprite));
    _gachaRewardFx->ResetRewardItem();
  }

  Observable<Unit> OnceTapped(const Button& button) {
    return ButtonExtension::OnClickIntentAsObservable(button, ButtonClickIntent::OnlyOneTap).First();
  }

  void ClearResultScreen() const {
    _footerDummyButtonPanel.SetActive(true);
    for (const Widget* part :
         {&_rewardPanel, &_reExecuteButtonBase, &_reExecuteGrayoutPanel, static_cast<const Widget*>(&_cancelButton),
          static_cast<const Widget*>(&_gachaResultScreenShotButton)}) {
      part->SetActive(false);
    }
    if (_gachaAnimationFx) {
      _gachaAnimationFx->widget().SetActive(false);
      _gachaAnimationFx->HideEffect();
    }
    if (_gachaRewardFx) _gachaRewardFx->ResetRewardItem();
  }

  void SetRewardItemInfo(const std::vector<UserItemPtr>& rewards) const {
    _rewardItemInfoPanel.SetActive(rewards.size() == 1);
    if (rewards.size() != 1) return;
    const UserItemInfo& item = *rewards.front();
    const bool isNamedAlone = item.itemType() == ItemType::AvatarEquipment || item.itemType() == ItemType::Obje;
    _rewardItemInfoText.SetText(isNamedAlone ? TextUtil::GetItemName(item)
                                             : Text("[MULTIPLY_NUM_2]", TextUtil::GetItemName(item), item.num));
  }

  void RefreshReExecuteGrayoutPanel() const {
    if (!_currentGachaDetail) return;
    const GachaBoxDetailInfo& detail = *_currentGachaDetail;
    const ItemMI& cost = detail.requiredItem;
    int held = 0;
    if (_currentUserGachaTicketId > 0) {
      const UserGachaTicketInfo* ticket = UsableTicket(UserData(), _currentUserGachaTicketId, QenEnv::Now());
      held = ticket ? ticket->num : 0;
    } else if (cost.itemType == ItemType::Property) {
      held = PropertyCount(UserData(), static_cast<PropertyType>(cost.itemId));
    } else {
      held = Orbs(UserData(), cost.itemId == kPaidOrbs);
    }
    _reExecuteGrayoutPanel.SetActive(held < cost.num || !_state.CanDraw(detail));
  }

  Observable<Unit> OpenFulfilledCoaxes(std::vector<UserItemPtr> rewards) {
    std::vector<UserCoaxInfo> fulfilled;
    for (const UserCoaxInfo& coax : _userCoaxList) {
      const bool isDrawn = std::ranges::any_of(rewards, [&coax](const UserItemPtr& item) {
        return item->itemType() == coax.itemType && item->itemId() == coax.itemId;
      });
      if (coax.coaxType == CoaxType::Present && isDrawn) fulfilled.push_back(coax);
    }
    if (fulfilled.empty()) co_return {};
    co_await CoaxPresentAchieveDialogFactory::Create({.userCoaxList = fulfilled});
    co_return {};
  }

  // The side buttons.

  void BindSideButtons() {
    for (const Button& button : _footerDummyButtonList) {
      OnTap(button, [this, value = button.Value()] { Leave(value); });
    }
    OnTap(_screenButton, [this] {
      if (!_isGachaExecuting && !_footerDummyButtonList.empty()) Leave(_footerDummyButtonList.front().Value());
    });
    OnTap(_footerDummyButton, [this] { ShowFirstAvatarBox(); });
    OnTap(_loginBonusButton, [this] { return OnClickSpotBonus(); });
    OnTap(_catalogButton, [this] { return OnClickCatalog(); });
    OnTap(_itemDetailButton, [this] { return OnClickItemDetail(); });
    OnTap(_tradeButton, [this] { return OnClickTrade(); });
    OnTap(_externalLinkButton, [this] { WebUtil::OpenGachaBoxExternalLink(CurrentOrFirstBox()); });
    OnTap(_vipButton, [this] { return OnClickVip(); });
    OnTap(_gachaRevivalButton, [this] { return OnClickRevival(); });
    OnTap(_gachaResultScreenShotButton, [this] { return OnClickResultScreenShot(); }, {.isPlaySE = false});
  }

  Observable<Unit> OnClickResultScreenShot() {
    Bitmap shot = CameraRollUtil::TakeGachaResultScreenShot(_gachaResultScreenShotTargetBase);
    SoundManager::Sfx().ForcePlay("Sound/SE/Garden/TakeScreenShot", true);
    co_await ScreenShotWhiteoutEffectItem::PlayAnimationObservable();
    if (shot.empty()) {
      co_await ScreenShotCommonPanelFactory::Create(
          {.title = Text("[ERROR]"), .content = Text("[SCREENSHOT_ERROR_MESSAGE_1]")});
      co_return {};
    }
    co_await ScreenShotConfirmPanelFactory::Create({.texture = std::move(shot), .isAvatarScreenShot = false});
    co_return {};
  }

  void Leave(int value) { AnswerAndStay({.selectedTabValue = value}); }

  void ShowFirstAvatarBox() {
    if (!_tabList.empty()) _tabList.front().SetOn(true);
    if (_targetGachaBoxList.empty()) return;
    const GachaBoxInfo first = _targetGachaBoxList.front();
    if (_currentAvatarGachaBoxId != first.id) SetGachaBox(first, _currentToggleValue);
    if (!_pickupItemList.empty()) _pickUpItemInfiniteScroll->ChangeScrollPositionEdge(false, true);
    _bannerInfiniteScroll->ChangeScrollPositionEdge(true, true);
  }

  Observable<Unit> OnClickSpotBonus() {
    const bool isAvatarTab = _currentToggleValue == static_cast<int>(GachaTabType::Avatar);
    const SpotBonusType type =
        isAvatarTab ? SpotBonusType::AvatarGachaBonusButtonTapped : SpotBonusType::ObjeGachaBonusButtonTapped;
    const bool isSkipping = _isSkipRewardDialog && !_isPlayingTutorial;
    if (isSkipping) {
      std::vector<ItemMI> flying;
      const DateTime now = QenEnv::Now();
      for (const SpotBonusMB* row : GetMasterOf<SpotBonusMB>().FindAll(&SpotBonusMB::type, type)) {
        if (row->startDate < now && row->endDate >= now)
          flying.insert(flying.end(), row->rewardItemList.begin(), row->rewardItemList.end());
      }
      ItemUtil::PlayRewardReceiveAnimationFromButton(flying, _loginBonusButton, *_harvestBasket);
    }
    const auto received = co_await APIConnection::SpotBonusReceive(type);
    if (!isSkipping) {
      co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(received.rewardItemList));
    }
    _loginBonusButtonGrayoutPanel.SetActive(!IsShowBadge(_currentToggleValue));
    ActivateBadges();
    RefreshCurrencies();
    SetProperty();
    co_return {};
  }

  Observable<Unit> OnClickCatalog() {
    const int64_t boxId = GetCurrentGachaBoxId(_currentToggleValue);
    const auto information = co_await APIConnection::GachaGetGachaItemList(boxId);
    std::vector<ItemMI> items;
    for (const GachaRarityTableInfo& table : information.gachaRarityTableList) {
      for (const GachaAppearanceRateInfo& rate : table.gachaAppearanceRateList) {
        items.push_back({.itemType = rate.itemType, .itemId = rate.itemId});
      }
    }
    const GachaBoxInfo* box = FindBy(_targetGachaBoxList, &GachaBoxInfo::id, boxId);
    co_await GachaCatalogDialogFactory::Create(
        {.gachaBox = box ? *box : GachaBoxInfo{},
         .gachaItemList = items,
         .isShowCoaxButton = _currentToggleValue == static_cast<int>(GachaTabType::Avatar)})
        .Maybe();
    SetProperty();
    co_return {};
  }

  Observable<Unit> OnClickItemDetail() {
    const int64_t boxId = GetCurrentGachaBoxId(_currentToggleValue);
    co_await WebViewDialogFactory::CreatePage("[ITEM_DETAIL_DISPLAY]",
                                              ConfigData::Instance().velmoraGachaItemDetailURL + std::to_string(boxId))
        .Maybe();
    SetProperty();
    co_return {};
  }

  Observable<Unit> OnClickTrade() {
    const GachaBoxInfo* box = FindBy(_targetGachaBoxList, &GachaBoxInfo::id, GetCurrentGachaBoxId(_currentToggleValue));
    if (!box) co_return {};
    const GachaBoxInfo traded = *box;
    co_await GachaPointTradeDialogFactory::Create({.gachaBox = traded}).Maybe();
    SetPointText(traded);
    SetProperty();
    co_return {};
  }

  Observable<Unit> OnClickVip() {
    co_await VipDialogFactory::Create({}).Maybe();
    SetProperty();
    co_return {};
  }

  Observable<Unit> OnClickRevival() {
    _isSkipOpenMethod = true;
    const auto information = co_await APIConnection::GachaGetGachaRevivalInformation();
    GachaRevivalBoxDialogRequest request{.gachaBoxList = information.gachaBoxList};
    request.propertyGroupType = PropertyGroupType::GachaRevival;
    const auto answer = co_await GachaRevivalBoxDialogFactory::Create(std::move(request));
    if (answer.isExecutedRevival) {
      const auto boxes = co_await APIConnection::GachaGetGachaBoxList(false);
      _state.Reload(boxes.gachaBoxList, boxes.gachaBoxDetailList);
    }
    SetProperty();
    RefreshPanel(_currentToggleValue);
    _isSkipOpenMethod = false;
    co_return {};
  }

  Observable<Unit> OnClickPickUpItem(ItemMI item) {
    _previousPickUpPanelPosition = _pickUpItemInfiniteScroll->GetNormalizedPosition();
    if (IsObjeTab(_currentToggleValue)) {
      co_await ObjeStatusDialogFactory::Create({.objeId = item.itemId}).Maybe();
    } else {
      co_await AvatarPartsDetailDialogFactory::Create({.avatarEquipmentId = item.itemId}).Maybe();
    }
    SetProperty();
    co_return {};
  }

  Observable<Unit> OnClickVipLockedBanner(GachaBoxInfo box) {
    OnClickGachaBannerScrollItemAction(box);
    co_await CommonDialogFactory::CreateWithTitleAndContent(
        Text("[CONFIRM]"), Text("[OPEN_IN_VIP_LEVEL_CONTENT]", UpperVipRank(box.conditionId)));
    co_await ShopUtil::OpenOrbShopDialogObservable().Maybe();
    RefreshPanel(_currentToggleValue);
    SetProperty();
    co_return {};
  }

  // Parts of the template.
  Button _screenButton{this, "screenButton"};
  Widget _framePanel{this, "framePanel"};
  Widget _buttonBase{this, "buttonBase"};
  std::vector<ToggleWithValueAndBadge> _tabList = TabsOf();
  Widget _tabBarRT{this, "tabBarRT"};
  Widget _objeTab{this, "objeTab"};
  RecyclingList<IconItem> _pickUpItemInfiniteScroll{this, "pickUpItemInfiniteScroll"};
  RecyclingList<GachaBannerScrollItem> _bannerInfiniteScroll{this, "bannerInfiniteScroll"};
  Label _paidCurrencyText{this, "paidCurrencyText"};
  Label _freeCurrencyText{this, "freeCurrencyText"};
  Label _pointText{this, "pointText"};
  Image _mainBannerImage{this, "mainBannerImage"};
  Widget _rewardPanel{this, "rewardPanel"};
  Widget _rewardItemInfoPanel{this, "rewardItemInfoPanel"};
  Label _rewardItemInfoText{this, "rewardItemInfoText"};
  Button _reExecuteButton{this, "reExecuteButton"};
  Widget _reExecuteGrayoutPanel{this, "reExecuteGrayoutPanel"};
  Widget _reExecuteButtonBase{this, "reExecuteButtonBase"};
  Button _cancelButton{this, "cancelButton"};
  Button _itemDetailButton{this, "itemDetailButton"};
  Widget _itemDetaiButtonGrayoutPanel{this, "itemDetaiButtonGrayoutPanel"};
  Button _tradeButton{this, "tradeButton"};
  Widget _tradeButtonGrayoutPanel{this, "tradeButtonGrayoutPanel"};
  Widget _footerDummyButtonPanel{this, "footerDummyButtonPanel"};
  Button _footerDummyButton{this, "footerDummyButton"};
  std::vector<Button> _footerDummyButtonList = All<Button>(this, "footerDummyLeaveButton");
  Widget _headerPanel{this, "headerPanel"};
  Widget _pickUpImage{this, "pickUpImage"};
  Label _timeText{this, "timeText"};
  Button _externalLinkButton{this, "externalLinkButton"};
  Button _catalogButton{this, "catalogButton"};
  ButtonWithBadge _loginBonusButton{this, "loginBonusButton"};
  Button _vipButton{this, "vipButton"};
  Widget _loginBonusButtonPanel{this, "loginBonusButtonPanel"};
  Widget _vipButtonPanel{this, "vipButtonPanel"};
  Widget _loginBonusButtonGrayoutPanel{this, "loginBonusButtonGrayoutPanel"};
  Widget _scrollListPanel{this, "scrollListPanel"};
  Widget _tradeListPanel{this, "tradeListPanel"};
  Label _goldScrollText{this, "goldScrollText"};
  Label _silverScrollText{this, "silverScrollText"};
  Label _gachaEmptyText{this, "gachaEmptyText"};
  Widget _gachaEmptyPanel{this, "gachaEmptyPanel"};
  Button _gachaRevivalButton{this, "gachaRevivalButton"};
  Widget _gachaRevivalButtonPanel{this, "gachaRevivalButtonPanel"};
  Button _gachaResultScreenShotButton{this, "gachaResultScreenShotButton"};
  Widget _gachaResultScreenShotTargetBase{this, "gachaResultScreenShotTargetBase"};
  Widget _animationFxBase{this, "animationFxBase"};

  std::vector<ToggleWithValueAndBadge> TabsOf() const {
    std::vector<ToggleWithValueAndBadge> tabs;
    for (const Widget& tab : widget().FindAll("tab")) tabs.emplace_back(tab);
    return tabs;
  }

  // State.
  GachaState _state;
  std::vector<UserCoaxInfo> _userCoaxList;
  std::vector<GachaBoxInfo> _targetGachaBoxList;
  std::vector<ItemMI> _pickupItemList;
  int _currentToggleValue = 0;
  int64_t _currentAvatarGachaBoxId = 0, _currentObjeGachaBoxId = 0, _currentVipGachaBoxId = 0;
  std::shared_ptr<GachaAnimationFx> _gachaAnimationFx;
  std::shared_ptr<GachaRewardFx> _gachaRewardFx;
  std::vector<std::shared_ptr<GachaExecuteButton>> _gachaExecuteButtonList;
  bool _isGachaExecuting = false;
  std::optional<GachaBoxDetailInfo> _currentGachaDetail;
  int64_t _currentUserGachaTicketId = 0;
  int64_t _currentMainBannerId = 0;
  float _previousPickUpPanelPosition = 0;
  std::shared_ptr<HarvestBasketItem> _harvestBasket;
  bool _isSkipOpenMethod = false;
  bool _isPlayingTutorial = false;
  bool _isSkipRewardDialog = false;
  Subscription _timer;
  int _latestCreateScrollBannerGachaTabType = -1;
};

Observable<GachaUIResponse> GachaUIFactory::Create(GachaUIRequest request) {
  return ShowWindow<GachaUIScript>(std::move(request));
}

}  // namespace velmora
