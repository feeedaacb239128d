#include "features/gacha/gacha_window.h"

#include "features/gacha/gacha_window_script.h"

#include "base/lists.h"
#include "base/observable_ops.h"
#include "features/tutorial/tutorial_manager.h"
#include "master/constants/chat.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "master/tables/condition.h"
#include "prefs/config.h"
#include "prefs/local_push_notification.h"
#include "rules/gacha_cost.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/links/web_util.h"
#include "services/core/sound/sound_manager.h"
#include "services/util/current_player.h"
#include "services/util/notification_util.h"
#include "services/util/text_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/items/reward_fly_in.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using namespace GachaRules;

constexpr float SUB_BGM_FADE_TIME = 2.0f;
constexpr int kRevivalTabPosition = 3;

}  // namespace

void GachaUIScript::Init() {
  WithLockedUI::Init();
  _state = GachaState(param().gachaBoxList, param().gachaBoxDetailList, param().userGachaBoxDetailList);
  _userCoaxList = param().userCoaxList;
  const bool hasRevivalTab = ConditionUtil::ValidateUserCondition(ConstGacha::ActiveGachaRevivalTabConditionId());
  if (kRevivalTabPosition < std::ssize(_tabList)) _tabList[kRevivalTabPosition].SetActive(hasRevivalTab);
  // The tabs share the bar's width: three are as wide together as four.
  _tabBarRT.SetSize({kTabBarWidth, kTabHeight});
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
  ShowDrawCutShortObservable().Subscribe().AddTo(bindings());
}

void GachaUIScript::Open() {
  if (_isSkipOpenMethod || _targetGachaBoxList.empty()) return;
  SetGachaBox(CurrentOrFirstBox(), _currentToggleValue);
  SetPointText(CurrentOrFirstBox());
  if (UserData().userCurrency) SetCurrencyText(*UserData().userCurrency);
  SetScrollText();
  if (_isGachaExecuting) RefreshReExecuteGrayoutPanel();
}

void GachaUIScript::Close() {
  SoundManager::SubBgm().Stop(SUB_BGM_FADE_TIME);
  _gachaAnimationFx.reset();
  _gachaRewardFx.reset();
}

// The panel.

int64_t GachaUIScript::GetCurrentGachaBoxId(int tab) const {
  switch (static_cast<GachaTabType>(tab)) {
    case GachaTabType::Avatar:
    case GachaTabType::GachaRevivalAvatar: return _currentAvatarGachaBoxId;
    case GachaTabType::Obje: return _currentObjeGachaBoxId;
    case GachaTabType::Vip: return _currentVipGachaBoxId;
  }
  return 0;
}

GachaBoxInfo GachaUIScript::CurrentOrFirstBox() const {
  const GachaBoxInfo* box = FindBy(_targetGachaBoxList, &GachaBoxInfo::id, GetCurrentGachaBoxId(_currentToggleValue));
  if (box) return *box;
  if (!_targetGachaBoxList.empty()) return _targetGachaBoxList.front();
  return {.type = BoxTypeOfTab(_currentToggleValue)};
}

void GachaUIScript::CreateScrollBanner(int value) {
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

void GachaUIScript::OnUpdateBannerItem(GachaBannerScrollItem& cell, const GachaBoxInfo& box) {
  const bool isVipOk = ConditionUtil::ValidateUpperVipRankCondition(UserData(), box.conditionId);
  cell.SetImage(box.bannerId);
  cell.ShowGrayoutButton(!isVipOk, UpperVipRank(box.conditionId));
  cell.SetOnClickAction([this, box] { OnClickGachaBannerScrollItemAction(box); });
  if (!isVipOk) cell.SetOnClickGrayoutButtonAction([this, box] { return OnClickVipLockedBanner(box); });
}

void GachaUIScript::OnClickGachaBannerScrollItemAction(const GachaBoxInfo& box) {
  _previousPickUpPanelPosition = 0;
  SetGachaBox(box, _currentToggleValue);
  SetPointText(box);
}

void GachaUIScript::RefreshPanel(int value) {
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

void GachaUIScript::ActivateBadges() const {
  for (const ToggleWithValueAndBadge& tab : _tabList) tab.ActivateBadge(tab.Value());
  _loginBonusButton.ActivateBadge();
}

void GachaUIScript::SetGachaBox(GachaBoxInfo gachaBox, int tabType) {
  std::ranges::sort(gachaBox.gachaBoxDetailIdList, [this](int64_t a, int64_t b) {
    const GachaBoxDetailInfo* first = _state.FindOption(a);
    const GachaBoxDetailInfo* second = _state.FindOption(b);
    const int orderA = first ? first->displayOrder : 0, orderB = second ? second->displayOrder : 0;
    return orderA != orderB ? orderA < orderB : a < b;
  });
  CreatePickUpItem(gachaBox);
  SetMainBanner(gachaBox.bannerId);
  ShowGachaButtons(gachaBox);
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

void GachaUIScript::CreatePickUpItem(const GachaBoxInfo& box) {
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

void GachaUIScript::SetMainBanner(int64_t bannerId) {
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

// The box is set again on every showing of the window, and a box whose options are the same keeps their buttons: only
// what they show and do is set anew.
void GachaUIScript::ShowGachaButtons(const GachaBoxInfo& box) {
  std::vector<const GachaBoxDetailInfo*> shown;
  for (const int64_t id : box.gachaBoxDetailIdList) {
    const GachaBoxDetailInfo* detail = _state.FindOption(id);
    if (detail && _state.IsShown(*detail)) shown.push_back(detail);
  }
  const bool isSameOptions =
      std::ranges::equal(shown, _gachaExecuteButtonList, {}, &GachaBoxDetailInfo::id,
                         [](const std::shared_ptr<GachaExecuteButton>& button) { return button->GetGachaDetailId(); });
  if (!isSameOptions) {
    _buttonBase.DestroyChildren();
    _gachaExecuteButtonList.clear();
    for (size_t index = 0; index < shown.size(); ++index)
      _gachaExecuteButtonList.push_back(UIManager::CreateContent<GachaExecuteButton>(_buttonBase));
  }
  const bool isVipOk = ConditionUtil::ValidateUpperVipRankCondition(UserData(), box.conditionId);
  for (size_t index = 0; index < shown.size(); ++index)
    FillGachaButton(*_gachaExecuteButtonList[index], box, *shown[index], isVipOk);
}

void GachaUIScript::FillGachaButton(GachaExecuteButton& button, const GachaBoxInfo& box,
                                    const GachaBoxDetailInfo& detail, bool isVipOk) {
  button.Init(detail);
  const bool isUsable =
      isVipOk && GachaCostUtil::IsBelowDrawLimit(_state.DrawnToday(detail.id), detail.dailyLimitCount);
  button.SetGrayOutPanel(!isUsable);
  button.SetOnClickAction([this, box, detail] { return OnClickGachaExecute(box, detail); });
}

void GachaUIScript::SetPeriodText(const GachaBoxInfo& box) {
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

void GachaUIScript::SetTimer(DateTime end) {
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

void GachaUIScript::GrayOutAllButtons() const {
  for (const auto& button : _gachaExecuteButtonList) button->SetGrayOutPanel(true);
}

void GachaUIScript::SetPointText(const GachaBoxInfo& box) {
  const auto* point = FindBy(UserData().userGachaPointList, &UserGachaPointInfo::gachaBoxId, box.id);
  _pointText.SetText(box.type == GachaBoxType::Obje ? std::string("-") : Format("{0}", point ? point->num : 0));
}

void GachaUIScript::SetScrollText() const {
  _goldScrollText.SetText(Format("{0}", PropertyCount(UserData(), PropertyType::GoldScroll)));
  _silverScrollText.SetText(Format("{0}", PropertyCount(UserData(), PropertyType::ShilverScroll)));
}

void GachaUIScript::SetCurrencyText(const UserCurrencyInfo& currency) const {
  _paidCurrencyText.SetText(Format("{0}", currency.paid));
  _freeCurrencyText.SetText(Format("{0}", currency.free));
}

void GachaUIScript::RefreshCurrencies() {
  if (UserData().userCurrency) SetCurrencyText(*UserData().userCurrency);
  SetScrollText();
}

void GachaUIScript::SetProperty() const {
  switch (static_cast<GachaTabType>(_currentToggleValue)) {
    case GachaTabType::Avatar:
      return PropertyManager::SetPropertyGroup(PropertyGroupType::GachaTicketGachaTicketPlusOrb, true);
    case GachaTabType::GachaRevivalAvatar:
      return PropertyManager::SetPropertyGroup(PropertyGroupType::GachaTicketOrbGachaRevival, true);
    case GachaTabType::Obje:
    case GachaTabType::Vip: return PropertyManager::SetPropertyGroup(PropertyGroupType::ScrollOrb, true);
  }
}

bool GachaUIScript::IsShowBadge(int value) const {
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

bool GachaUIScript::IsObjeTabLocked() const {
  const auto lock = _objeTab.Get<LockableUIByValue>();
  return lock && lock->IsLocked();
}

void GachaUIScript::SaveReminders() const {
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

Observable<GachaUIResponse> GachaUIFactory::Create(GachaUIRequest request) {
  return ShowWindow<GachaUIScript>(std::move(request));
}

}  // namespace velmora
