/*
 * Runs the shop window, where the player moves among tabs, sees the goods of the chosen one in one
 * of three lists and buys from a row. Init takes the histories from the request, wires the
 * controls and turns on a tab, whose handler calls RefreshPanel. That method rebuilds the rows
 * from the current tab, the purchase history and the user data, and purchases and bonus dialogs
 * lead back to it. A tap on a row notes the scroll position first, so that the rebuilt list can
 * return to it.
 */
#include "features/shop/shop_dialog.h"

#include "base/lists.h"
#include "features/shop/bonus/achievement_pack_flows.h"
#include "features/shop/bonus/achievement_pack_release_dialog.h"
#include "features/shop/bonus/charge_bonus_flows.h"
#include "features/shop/bonus/vip_dialog.h"
#include "features/shop/buy_item_dialog.h"
#include "features/shop/cells/property_set_scroll_item.h"
#include "features/shop/open_shop.h"
#include "features/shop/purchase_flows.h"
#include "features/shop/shop_state.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "master/tables/campaign.h"
#include "master/tables/condition.h"
#include "prefs/badge.h"
#include "prefs/collection_event.h"
#include "prefs/local_push_notification.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/shop.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "services/util/current_player.h"
#include "services/util/notification_util.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/scroller/pooled_scroll_base.h"
#include "ui/widgets/badges.h"
#include "ui/widgets/spot_popup_controller.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
using ShopUtil::PurchaseHistory;

constexpr auto kFertilizer = RisingPurchaseTableGroupType::Fertilizer;
constexpr float VIP_BONUS_BUTTON_WIDE = 400;
constexpr float VIP_BONUS_BUTTON_NARROW = 198;
constexpr float kRecommendDescriptionPanelImageAlpha = 0.86f;

// Decides which of the three lists is visible and which Bind method fills its rows.
enum class RowKind { Property, Rising, Set };

RowKind KindOf(ShopTabType tab) {
  using enum ShopTabType;
  switch (tab) {
    case RisingPurchase: return RowKind::Rising;
    case Present:
    case Daily:
    case Weekly:
    case Monthly:
    case Vip:
    case LimitedTime:
    case BeginnersOnly: return RowKind::Set;
    // Tabs not named above, such as Orb and Expensive, get property rows, and so does a new tab
    // until it is listed.
    default: return RowKind::Property;
  }
}

bool ShowsVipPanel(ShopTabType tab) {
  using enum ShopTabType;
  return tab == Orb || tab == Present || tab == Daily || tab == Weekly || tab == Monthly || tab == Recommend ||
         tab == LimitedTime || tab == BeginnersOnly;
}

// Null when no pack belongs to the goods, so the result has to be checked.
const AchievementPackMB* PackOf(const ShopItemMB& shopItem) {
  return FindBy(GetMasterOf<AchievementPackMB>(), &AchievementPackMB::shopItemId, shopItem.id);
}

// Keeps only the item part of each entry; for whom it is meant is dropped, as the icons do not
// show it.
std::vector<ItemMI> ItemsOf(const ShopItemMB& shopItem) {
  return Map(shopItem.itemList, [](const DistributionItemMI& item) { return static_cast<ItemMI>(item); });
}

// One bonus in session is enough. Init asks once, so the button does not appear or vanish while
// the shop is open.
bool IsChargeBonusRunning() {
  return std::ranges::any_of(GetMasterOf<ChargeBonusMB>(), [](const ChargeBonusMB& bonus) {
    return DateTimeUtil::IsInSession(bonus.startDate, bonus.endDate);
  });
}

// The rising-price tab's rows are of two heights, so that tab is shown by the list of rows of several heights.
class ShopPropertyDialogUIScript
    : public DialogPooledScrollBase<ShopDialogRequest, ShopDialogResponse, PooledScrollCellData> {
 public:
  static constexpr auto kTemplate = "shop_dialog";

  void Init() override {
    // The pooled list holds only rows of the rising-price tab, so one template does for both
    // heights. GetCellView looks for this same type.
    _cellViewTemplateList = {kViewTypeOf<ShopRisingPurchaseScrollItem>};
    PooledScrollBase::Init();
    // Kept apart from the request, because purchases replace it while the shop is open.
    _history = param().shopItemPurchaseHistoryList;
    const auto* fertilizer =
        FindBy(param().userRisingPurchaseHistoryList, &UserRisingPurchaseHistoryInfo::groupId, kFertilizer);
    // No record means that none has been bought yet. Later the answer to each purchase sets the
    // count.
    _fertilizerPurchaseCount = fertilizer ? fertilizer->count : 0;
    for (ToggleWithValueAndBadge& tab : _badgedTabs) {
      if (tab.Value() == static_cast<int>(ShopTabType::Recommend)) {
        // The stored list is read when the function runs, not here, so activating the badge again
        // can bring it up to date.
        tab.SubscribeShowFunc(
            [] { return !LocalPrefsUtil::Badge::ReceivableAchievementPackQuestIdList.Get().empty(); });
        tab.ActivateBadge();
      }
    }
    PropertyManager::SetPropertyGroup(PropertyGroupType::CoinOrb, true);
    Image(_paidCurrencyText).SetPicture(CurrencyIconAddress(ShopItemCurrencyType::PaidOrb));
    Image(_freeCurrencyText).SetPicture(CurrencyIconAddress(ShopItemCurrencyType::Orb));

    CloseOnTap(_closeButton);
    OnTap(_vipBonusButton, [this] { return OpenVipDialogObservable(); });
    const bool hasChargeBonus = IsChargeBonusRunning();
    _chargeBonusButton.SetActive(hasChargeBonus);
    if (hasChargeBonus) {
      _chargeBonusButton.SubscribeShowFunc(
          [] { return LocalPrefsUtil::CollectionEvent::IsReceivableChargeBonusReward.Get(); });
      _chargeBonusButton.ActivateBadge();
      OnTap(_chargeBonusButton, [this] { return OpenChargeBonus(); });
    }
    _vipBonusButton.SetText(Text(hasChargeBonus ? "[VIP_BONUS]" : "[VIP_INFO]"));
    // The VIP button gives up about half its width, from 400 to 198, when the bonus button is
    // shown as well.
    _vipBonusButton.Set("implicitWidth", hasChargeBonus ? VIP_BONUS_BUTTON_NARROW : VIP_BONUS_BUTTON_WIDE);

    // Wired before OpenTab is called below, as nothing else in Init fills the rows.
    OnTab(_tabs, [this](int value) {
      // Choosing the current tab again must not throw away the scroll position or rebuild the
      // rows.
      if (value == _currentToggleValue) return;
      _currentToggleValue = value;
      // The saved position belongs to the rows of the tab being left, so the new one starts at the
      // top.
      _previousScrollPositionValue = 0;
      RefreshPanel();
    });
    // Only emptiness matters here, so the rows are asked for unsorted. This runs once: a tab that
    // loses its last goods later keeps its toggle until the shop is reopened.
    for (const Toggle& tab : _tabs) tab.SetActive(HasRows(static_cast<ShopTabType>(tab.Value())));

    // The tab has to come first, because focusing searches the rows that it fills. The dialogs
    // after it are subscribed rather than awaited, so Init does not wait for the player to close
    // them.
    OpenTab(param().tabType);
    FocusScrollItem(param().focusedShopItemId);
    if (param().isOpenWithVipDialog) OpenVipDialogObservable().Subscribe();
    ShowPopups().Subscribe();
  }

  // Does nothing when no toggle carries the tab's value.
  void OpenTab(ShopTabType tabType) {
    for (const Toggle& tab : _tabs) {
      if (tab.Value() == static_cast<int>(tabType)) return tab.SetOn(true);
    }
  }

  void FocusScrollItem(int64_t shopItemId) {
    // Only the rows of the current tab are searched, and an id that is not among them leaves the
    // position alone. On the rising-price tab the id 0 finds the placeholder at the top.
    const auto found = std::ranges::find(_targetShopItemList, shopItemId, &ShopItemMB::id);
    if (found == _targetShopItemList.end()) return;
    const int index = static_cast<int>(found - _targetShopItemList.begin());
    // A frame passes so that the rows just built can be laid out before one is focused. The
    // binding drops the wait if the dialog goes away first.
    NextFrame()
        .Subscribe([this, index] {
          if (KindOf(currentTab()) == RowKind::Rising) return ScrollRisingTo(index);
          CurrentList().FocusIndex(index, {.enableAnimation = true});
        })
        .AddTo(bindings());
  }

 private:
  ShopTabType currentTab() const { return static_cast<ShopTabType>(_currentToggleValue); }

  // As the lists of rows of one height focus a row: eased, after a moment.
  void ScrollRisingTo(int index) {
    const FocusOptions focus{.enableAnimation = true};
    // Rows near the end cannot be brought to the top: with a scroll size of 900, a row at 1200
    // gives 900.
    const float target = std::clamp(_scroller->GetScrollPositionForDataIndex(index), 0.f, _scroller->ScrollSize());
    // A focus still under way would otherwise go on writing the position against the new one.
    _risingFocus.Kill();
    _risingFocus = Tween::Value(_scroller->widget(), _scroller->ScrollPosition(), target, focus.animationTime,
                                [this](float position) { _scroller->SetScrollPosition(position); })
                       .SetEase(Ease::InOutSine)
                       .SetDelay(focus.delayTime);
  }

  bool HasRows(ShopTabType tab) const { return !ShopState::GetTabRows(CurrentPlayer(), tab, _history, false).empty(); }

  Observable<Unit> ShowPopups() {
    co_await SpotPopupController::DisplaySpotPopupObservable("ShopPropertyDialogUIScript");
    // Asked only after the spot popup is done, so that the two do not lie over each other.
    const auto pack =
        AchievementPackUtil::GetJustReleaseAchievementPackType(AchievementPackReleaseDialogTimingType::OpenShop);
    if (!pack) co_return {};
    co_await AchievementPackReleaseDialogFactory::Create(
        {.achievementPackPropertyType = static_cast<int64_t>(*pack), .isShowShopButton = true});
    co_return {};
  }

  Observable<Unit> OpenVipDialogObservable() {
    const VipDialogResponse answer = co_await VipDialogFactory::Create({});
    // An empty list does not replace the history held, since the rows would then count earlier
    // purchases as never made.
    if (!answer.shopItemPurchaseHistoryList.empty()) _history = answer.shopItemPurchaseHistoryList;
    RefreshPanel();
    co_return {};
  }

  // Each answer of the bonus, a receipt as well as its closing, brings the badges and the panel up to date.
  Observable<Unit> OpenChargeBonus() {
    return ChargeBonusUtil::OpenChargeBonusDialogObservable()
        .Do([this](const ChargeBonusDialogResponse&) {
          _chargeBonusButton.ActivateBadge();
          GardenManager::ActivateShopButtonBadge();
          RefreshPanel();
        })
        .AsUnit();
  }

  void RefreshPanel() {
    // The value is -1 until a tab is chosen, and there are no rows to build for it.
    if (_currentToggleValue < 0) return;
    const UserCurrencyInfo currency = UserData().userCurrency.value_or(UserCurrencyInfo{});
    _paidCurrencyText.SetText(ToString(currency.paid));
    _freeCurrencyText.SetText(ToString(currency.free));
    PropertyManager::SetPropertyGroup(PropertyGroupType::CoinOrb);

    // Checked at each refresh, so the sorting can change while the shop is open.
    const bool sortsPurchased = ConditionUtil::ValidateUserCondition(ConstShop::EnabledSortPurchasedItemConditionId());
    _targetShopItemList = ShopState::GetTabRows(CurrentPlayer(), currentTab(), _history, sortsPurchased);
    // Row 0 of this tab is the placeholder, so the goods at position n of the fetched rows stand
    // at n + 1. The row heights and BindRising rely on this. The list was replaced just above, so
    // the placeholder is never in it twice.
    if (currentTab() == ShopTabType::RisingPurchase)
      _targetShopItemList.insert(_targetShopItemList.begin(), &_placeholder);
    SaveShopNotificationDateList();
    for (ToggleWithValueAndBadge& tab : _badgedTabs) tab.ActivateBadge();
    if (_chargeBonusButton.IsActive()) _chargeBonusButton.ActivateBadge();

    _vipPanel.SetActive(ShowsVipPanel(currentTab()));
    if (ShowsVipPanel(currentTab())) SetProgressBarAndVipInfo();
    const RowKind kind = KindOf(currentTab());
    _propertyList->widget().SetActive(kind == RowKind::Property);
    _scroller->widget().SetActive(kind == RowKind::Rising);
    _setList->widget().SetActive(kind == RowKind::Set);
    const int count = static_cast<int>(_targetShopItemList.size());
    switch (kind) {
      case RowKind::Property:
        _propertyList.Show(count, [this](PropertyScrollItem& cell, int index) { BindProperty(cell, index); });
        break;
      case RowKind::Rising:
        // Only the number of entries matters: the cell data stays blank, as GetCellView fills each
        // row by its index from _targetShopItemList.
        _cellDataList.assign(count, {});
        _scroller->ReloadData(_previousScrollPositionValue);
        // Leaves early because the reload has taken the position itself, and CurrentList would
        // name the hidden property list for this tab.
        return;
      case RowKind::Set:
        _setList.Show(count, [this](PropertySetScrollItem& cell, int index) { BindSet(cell, index); });
        break;
    }
    // The saved position is a share of the whole, so after a purchase that changes the number of
    // rows it leads to about the same place, not to the same row.
    CurrentList().FocusSpecifiedPosition(_previousScrollPositionValue);
  }

  // The lists of rows of one height.
  InfiniteScroll& CurrentList() const { return KindOf(currentTab()) == RowKind::Set ? *_setList : *_propertyList; }

  // From 0 at the top to 1 at the end.
  float GetNormalizedPosition() const {
    if (KindOf(currentTab()) != RowKind::Rising) return CurrentList().GetNormalizedPosition();
    // A scroll size of 0 means there is nothing to scroll, and dividing by it must be avoided. A
    // position of 300 in a size of 1200 gives 0.25.
    return _scroller->ScrollSize() > 0 ? _scroller->ScrollPosition() / _scroller->ScrollSize() : 0;
  }

  float GetCellViewSize(int dataIndex) override { return ShopRowHeights::RisingPurchaseRowHeight(dataIndex); }

  Widget GetCellView(int dataIndex) override {
    const Widget view = PooledScrollBase::GetCellView(dataIndex);
    // Bound on every request, because a pooled view may still show the row it served before.
    if (const auto row = view.Get<ShopRisingPurchaseScrollItem>()) BindRising(*row, dataIndex);
    return view;
  }

  void SetProgressBarAndVipInfo() {
    const ShopState::VipProgress progress = ShopState::GetVipProgress(UserData());
    _vipImage.SetPicture(Format("IconImage/Vip/vip_{0}", progress.level));
    // Without a number of remaining orbs, the text says that there is no next bonus.
    _progressRateText.SetText(progress.remainingOrbs ? Text("[PROMOTION_REMAINS_NUM]", *progress.remainingOrbs)
                                                     : Text("[NO_NEXT_VIP_BONUS]"));
    _progressBar.Set("value", progress.fill);
  }

  void SaveShopNotificationDateList() const {
    std::vector<int64_t> conditionIds;
    // Goes through the whole table rather than the current tab, so goods on other tabs are covered
    // too. The stored list is replaced each time, which drops the goods no longer shown.
    for (const ShopItemMB& shopItem : GetMasterOf<ShopItemMB>()) {
      if (shopItem.tabType != ShopTabType::None && ShopState::IsShown(shopItem, _history))
        conditionIds.push_back(shopItem.conditionId);
    }
    LocalPrefsUtil::LocalPushNotification::ShopNotificationDateList.Set(
        NotificationUtil::GetLocalPushNotificationDateTimeList(conditionIds));
  }

  // What every row of goods shows, whatever its look.
  void BindCommon(ShopScrollItem& cell, const ShopItemMB& shopItem) {
    const bool isPack = shopItem.category == ShopItemCategoryType::AchievementPack;
    cell.ShowVipUpBalloon(!isPack && ShopUtil::IsVipLevelUp(UserData(), shopItem));
    // Rows are reused, so the ordinary look is restored here and the badge is turned off below
    // before the pack branch changes them. Otherwise goods that take over a pack's row would keep
    // its marks.
    cell.ShowCostPanelImage(true);
    cell.SetCost(shopItem.currencyType, shopItem.price);
    cell.SetName(shopItem.name());
    cell.SetDescription(shopItem.description());
    cell.SetLimitTimesPanel(shopItem.limitType, shopItem.limitTimes);
    cell.SetGrayOutPanel(shopItem, _history);
    cell.SetBuyableTimesPanel(shopItem, _history);
    // The tap holds the goods and not the row's index, so it buys what the row showed even if the
    // list has been rebuilt since.
    const ShopItemMB* row = &shopItem;
    cell.SetOnClickAction([this, row] { return OnClickRow(row); });
    cell.ShowBadge(false);
    if (isPack) {
      cell.ShowCostPanelImage(false);
      cell.SetButtonText(Text("[DETAIL]"));
      const auto receivable = LocalPrefsUtil::Badge::ReceivableAchievementPackQuestIdList.Get();
      if (const AchievementPackMB* pack = PackOf(shopItem); pack && !receivable.empty()) {
        // One match is enough: a pack with quests 4, 5 and 6 is marked when 5 and 9 can be
        // received.
        cell.ShowBadge(std::ranges::any_of(pack->achievementPackQuestIdList,
                                           [&](int64_t id) { return Contains(receivable, id); }));
      }
    }
    const ConditionMB* condition = GetMasterOf<ConditionMB>().Get(shopItem.conditionId);
    // A missing condition, or one without hours since registration, means no timer.
    const bool hasTimer = condition && condition->lowerLimitHoursFromUserRegist > 0;
    cell.ShowTimer(hasTimer);
    // Done in both cases, or a reused row would go on counting down for the goods it showed
    // before.
    cell.DisposeTimer();
    if (hasTimer) {
      // The hours count from the player's registration, so 72 gives a time three days after it,
      // different for each player. Missing user data falls back to a default record.
      cell.SetTimer(UserData()
                        .user.value_or(UserInfo{})
                        .registerTime.AddHours(static_cast<double>(condition->lowerLimitHoursFromUserRegist)));
    }
  }

  void BindProperty(PropertyScrollItem& cell, int index) {
    // An index outside the current rows leaves the cell as it was instead of reading past the
    // vector.
    if (index < 0 || index >= std::ssize(_targetShopItemList)) return;
    const ShopItemMB& shopItem = *_targetShopItemList[index];
    cell.SetButtonText(Text(currentTab() == ShopTabType::Orb ? "[SHOP_BUY]" : "[BUY]"));
    cell.SetShopItemIcon(shopItem);
    const bool isPack = shopItem.category == ShopItemCategoryType::AchievementPack;
    if (isPack) cell.SetBigShopItemIcon(shopItem);
    // Set for ordinary goods as well, since a reused cell may still have the fainter panel of a
    // pack.
    cell.SetDescriptionPanelAlpha(isPack ? kRecommendDescriptionPanelImageAlpha : 1.0f);
    BindCommon(cell, shopItem);
  }

  void BindSet(PropertySetScrollItem& cell, int index) {
    if (index < 0 || index >= std::ssize(_targetShopItemList)) return;
    const ShopItemMB& shopItem = *_targetShopItemList[index];
    // This must be off before the goods are bound. Turning it off does not restore any texts;
    // BindCommon writes the name and description.
    cell.SetPanelEmptyState(false);
    cell.CreateSetItem(ItemsOf(shopItem));
    cell.SetButtonText(Text("[BUY]"));
    BindCommon(cell, shopItem);
  }

  void BindRising(ShopRisingPurchaseScrollItem& cell, int index) {
    if (index < 0 || index >= std::ssize(_targetShopItemList)) return;
    const ShopItemMB& shopItem = *_targetShopItemList[index];
    // The id 0 marks the placeholder. Other rows are goods from the shop table and take the common
    // path.
    if (shopItem.id != 0) {
      cell.SetUI(false);
      cell.SetShopItemIcon(shopItem);
      cell.SetButtonText(Text("[BUY]"));
      return BindCommon(cell, shopItem);
    }
    const int limit = FertilizerLimit();
    // The count bought so far selects the tier of the next purchase. It is null when the table has
    // none, and the name and price are then not set.
    const RisingPurchaseTableMB* tier = ShopUtil::FindRisingPurchase(kFertilizer, _fertilizerPurchaseCount);
    // BindCommon is not used for this row, so the balloon, badge and timer that it would reset are
    // cleared by hand.
    cell.ShowVipUpBalloon(false);
    cell.ShowBadge(false);
    cell.ShowTimer(false);
    cell.DisposeTimer();
    cell.SetUI(true);
    cell.SetBuyPanel(_fertilizerPurchaseCount, limit);
    cell.SetButtonText(Text("[BUY]"));
    cell.SetLimitTimesPanel(ShopItemLimitType::None, 0);
    cell.SetBuyableTimesPanel(_placeholder, _history);
    cell.SetIcon(kFertilizer);
    cell.SetDescription("");
    cell.ShowCostPanelImage(tier != nullptr);
    if (tier) {
      cell.SetName(tier->name());
      cell.SetCost(tier->currencyType, tier->price);
    }
    const bool isAtLimit = _fertilizerPurchaseCount >= limit;
    // Reaching the limit does not lock the row while a higher one exists, because the tap then
    // leads to the VIP dialog. With 5 bought of 5 and a higher limit to be had, this is false.
    const bool isLocked = isAtLimit && !ShopState::HasHigherLimit(kFertilizer, limit);
    const int orbs = UserData().userCurrency.value_or(UserCurrencyInfo{}).total();
    // The test for a tier stands first, so that its price is not read through a null pointer.
    cell.SetGrayOutPanel(!tier || isLocked || orbs < tier->price);
    cell.SetOnClickAction([this] { return OnClickRisingPurchase(); });
  }

  int FertilizerLimit() const {
    // Follows the VIP level in the user data at each call, so a level gained in the shop counts at
    // the next refresh or tap.
    return ShopState::GetTierLimit(kFertilizer, UserData().userDetail.value_or(UserDetailInfo{}).vipLevel);
  }

  Observable<Unit> OnClickRow(const ShopItemMB* shopItem) {
    // Position and level are noted before any dialog opens: the refresh needs the place the player
    // left, and the level check needs the value from before the purchase.
    _previousScrollPositionValue = GetNormalizedPosition();
    _beforePurchaseVipLevel = UserData().userDetail.value_or(UserDetailInfo{}).vipLevel;
    if (shopItem->category == ShopItemCategoryType::AchievementPack) {
      // The list answers once for each quest received and stays open: the shop goes on when it is closed.
      co_await AchievementPackUtil::OpenAchievementPackQuestDialogObservable(shopItem->id)
          .Where([](const AchievementPackQuestDialogResponse& answer) {
            return answer.result == AchievementPackQuestDialogResultType::No;
          });
      RefreshPanel();
      co_return {};
    }
    co_await Purchase(shopItem);
    // Runs whether or not something was bought, to put the shop's own currency group back after
    // the dialogs.
    PropertyManager::SetPropertyGroup(PropertyGroupType::CoinOrb);
    co_return {};
  }

  // Ends without a value when the player backs out, so that only a purchase is followed by its news.
  Observable<Unit> Purchase(const ShopItemMB* shopItem) {
    // Read once, so that the check, the ticket dialog and the recalculation concern the same
    // garden even if the current one changes meanwhile.
    const int64_t gardenId = ApplicationContext::currentUserGardenId();
    if (!co_await ShopUtil::ExistsTargetUserGardenObservable(shopItem, gardenId)) co_return {};
    BuyItemDialogResponse quantity;
    if (ShopUtil::IsGachaTicket(*shopItem)) {
      const UserGardenInfo* garden = FindBy(UserData().userGardenList, &UserGardenInfo::id, gardenId);
      // Both an unknown garden and one without a partner give 0.
      BuyItemDialogRequest request{.shopItem = shopItem, .shareUserId = garden ? garden->shareUserId : 0};
      request.propertyGroupType = PropertyGroupType::CoinOrb;
      quantity = co_await BuyItemDialogFactory::CreateBuyGachaTicket(std::move(request));
    } else {
      quantity =
          co_await BuyItemDialogFactory::CreateBuyItem({.shopItem = shopItem, .shopItemPurchaseHistoryList = _history});
    }
    // A number below 1 means that the player closed the dialog, and nothing is sent.
    if (quantity.num < 1) co_return {};
    const ShopBuyApiResponse bought = co_await APIConnection::BuyItem(shopItem->id, quantity.num, 0);
    // The order is buying, recalculating, showing the rewards, and then the news of a higher
    // level. Each step waits for the one before, so the dialogs do not overlap.
    co_await APIConnection::UserRecalculateStatus(gardenId);
    co_await CommonReceiveDialogFactory::Create(bought.rewardItemList);
    co_await PurchasePostProcessingObservable();
    co_return {};
  }

  Observable<Unit> PurchasePostProcessingObservable() {
    co_await ShopUtil::CheckVipLevelUpObservable(_beforePurchaseVipLevel);
    // The rows take their remaining purchases from this history. It has to be fetched before the
    // refresh, or goods just bought would still show the old number.
    _history = (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList;
    RefreshPanel();
    co_return {};
  }

  Observable<Unit> OnClickRisingPurchase() {
    _previousScrollPositionValue = GetNormalizedPosition();
    co_await BuyFertilizer();
    PropertyManager::SetPropertyGroup(PropertyGroupType::CoinOrb);
    co_return {};
  }

  Observable<Unit> BuyFertilizer() {
    // With 5 bought of 5 the purchase stops here. A yes moves to the orb tab and opens the VIP
    // dialog over it, as the limit depends on the VIP level.
    if (_fertilizerPurchaseCount >= FertilizerLimit()) {
      const auto answer = co_await CommonDialogFactory::CreateConfirm(Text("[BUY_FERTILIZER_FAILURE_REASON]"));
      if (!answer.IsYes()) co_return {};
      OpenTab(ShopTabType::Orb);
      RefreshPanel();
      co_await OpenVipDialogObservable();
      co_return {};
    }
    const RisingPurchaseTableMB* tier = ShopUtil::FindRisingPurchase(kFertilizer, _fertilizerPurchaseCount);
    // With no further tier there is nothing to buy, and the tap ends without a message.
    if (!tier) co_return {};
    BuyItemDialogRequest request{.risingPurchaseItem = tier, .purchaseCount = _fertilizerPurchaseCount};
    request.propertyGroupType = PropertyGroupType::CoinOrb;
    const BuyItemDialogResponse quantity = co_await BuyItemDialogFactory::CreateBuyItem(std::move(request));
    if (quantity.num < 1) co_return {};
    const RisingPurchaseBuyApiResponse bought = co_await APIConnection::BuyRisingPurchase(tier->groupId, quantity.num);
    // Taken from the server rather than added up here, so the next tier follows what it has
    // recorded.
    _fertilizerPurchaseCount = bought.count;
    // The row shows its new tier before the reward dialog covers it. The history is not fetched
    // again, because the fertilizer has a count of its own.
    RefreshPanel();
    co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(bought.rewardItemList));
    co_return {};
  }

  PurchaseHistory _history;
  // The current tab's goods in the order of the rows. The first may point to _placeholder, a
  // member, so the list must not outlive the dialog.
  ShopUtil::ShopItemList _targetShopItemList;
  ShopItemMB _placeholder;  // The fertilizer at a rising price, at the top of its tab.
  int _fertilizerPurchaseCount = 0;
  // Holds a ShopTabType as a number once a tab has been chosen.
  int _currentToggleValue = -1;
  int _beforePurchaseVipLevel = 0;
  // Normalized from 0 to 1, so that it fits all three lists.
  float _previousScrollPositionValue = 0;
  Tween _risingFocus;

  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  // The same elements as _tabs, reached a second time for their badges.
  std::vector<ToggleWithValueAndBadge> _badgedTabs = All<ToggleWithValueAndBadge>(this, "tab");
  RecyclingList<PropertyScrollItem> _propertyList{this, "propertyList"};
  RecyclingList<PropertySetScrollItem> _setList{this, "setList"};
  Widget _vipPanel{this, "vipPanel"};
  Image _vipImage{this, "vipImage"};
  Widget _progressBar{this, "progressBar"};
  Label _progressRateText{this, "progressRateText"};
  Button _vipBonusButton{this, "vipBonusButton"};
  ButtonWithBadge _chargeBonusButton{this, "chargeBonusButton"};
  Label _paidCurrencyText{this, "paidCurrencyText"};
  Label _freeCurrencyText{this, "freeCurrencyText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

float ShopRowHeights::RisingPurchaseRowHeight(int index) {
  // Has to agree with RefreshPanel, which puts the fertilizer at index 0; every other index gets
  // the height of ordinary goods.
  return index == 0 ? RISING_PURCHASE_FERTILIZER_ROW_HEIGHT : RISING_PURCHASE_SHOP_ITEM_ROW_HEIGHT;
}

Observable<ShopDialogResponse> ShopDialogFactory::Create(ShopDialogRequest request) {
  return ShowDialog<ShopPropertyDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora
