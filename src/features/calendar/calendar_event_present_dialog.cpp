// The presents that an event's day offers, bought for the partner of the event's garden; one purchase closes it.

#include "features/calendar/calendar_event_present_dialog.h"

#include "features/calendar/calendar_event_display.h"
#include "features/shop/buy_item_dialog.h"
#include "features/shop/cells/property_set_scroll_item.h"
#include "features/shop/open_shop.h"
#include "features/shop/purchase_flows.h"
#include "prefs/calendar_event.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/shop.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "services/util/calendar_event_util.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// Init fills the rows from the event and the purchase history that came with the request. A tap on
// a row runs Buy, which goes from choosing the quantity through the purchase to a fresh history,
// and then closes the dialog.
class CalendarEventPresentDialogUIScript
    : public GenericDialogBase<CalendarEventPresentDialogRequest, CalendarEventPresentDialogResponse> {
 public:
  static constexpr auto kTemplate = "calendar_event_present_dialog";

  void Init() override {
    // A copy of the request's list, because Buy replaces it with the server's answer after a
    // purchase.
    _history = param().shopItemPurchaseHistoryList;
    CloseOnTap(_closeButton, {.result = CommonDialogResultType::No});
    _content = CalendarEventDisplay::TitleLine(param().userCalendarEvent, "[CALENDAR_EVENT_PRESENT_CONTENT_TEXT]")
                   .Subscribe([text = _contentText](const std::string& line) { text.SetText(line); });
    RefreshList();
  }

  // A dialog opened over this one has closed.
  void Open() override {
    // The first call is skipped, since Init has already filled the list. Later calls rebuild it,
    // so that the rows follow what changed meanwhile.
    if (std::exchange(_isFirstTimeOpen, false)) return;
    RefreshList();
  }

 private:
  int64_t TargetUserGardenId() const {
    const UserGardenInfo* garden =
        GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), param().userCalendarEvent.shareUserId);
    // Gives 0 when the event has no partner or no garden is found for that partner. Unlike
    // EventGardenId, it neither asks the master row nor falls back to the player's own garden.
    return garden && param().userCalendarEvent.shareUserId >= 1 ? garden->id : 0;
  }

  void RefreshList() {
    const ShopUtil::ShopItemList items = ShopUtil::GetBuyableCalendarEventShopItemList(param().userCalendarEvent);
    _list.Show(items, [this](PropertySetScrollItem& cell, const ShopItemMB* item) { FillRow(cell, *item); });
  }

  void FillRow(PropertySetScrollItem& cell, const ShopItemMB& item) {
    cell.ShowVipUpBalloon(ShopUtil::IsVipLevelUp(ApplicationContext::UserData(), item));
    cell.SetPanelEmptyState(false);
    // The name is converted with the event at hand, so the same item can read differently for
    // another event.
    cell.SetName(CalendarEventUtil::ConvertedElapsedMonthsText(item.name(), param().userCalendarEvent));
    cell.CreateSetItem({item.itemList.begin(), item.itemList.end()});
    cell.SetDescription(item.description());
    cell.SetCost(item.currencyType, item.price);
    cell.SetGrayOutPanel(item, _history);
    cell.SetBuyableTimesPanel(item, _history);
    cell.SetLimitTimesPanel(ShopItemLimitType::None, 0);
    // The action keeps a pointer to the item, which must therefore stay valid for as long as the
    // row can be tapped.
    cell.SetOnClickAction([this, shopItem = &item] { return Buy(shopItem); });
  }

  Observable<Unit> Buy(const ShopItemMB* item) {
    // Read before anything is bought, because CheckVipLevelUpObservable below needs the level from
    // before the purchase.
    const int beforePurchaseVipLevel = ApplicationContext::UserData().userDetail.value().vipLevel;
    const auto quantity =
        co_await BuyItemDialogFactory::CreateBuyItem({.shopItem = item, .shopItemPurchaseHistoryList = _history});
    // Without a quantity nothing has been sent, and the dialog stays open for another choice.
    if (quantity.num < 1) co_return {};
    const int64_t targetUserGardenId = TargetUserGardenId();
    const bool exists = co_await ShopUtil::ExistsTargetUserGardenObservable(item, targetUserGardenId);
    if (exists) {
      const ShopBuyApiResponse bought = co_await APIConnection::BuyItem(item->id, quantity.num, targetUserGardenId);
      // The status is recalculated for the garden on screen, which need not be the garden that
      // receives the present.
      co_await APIConnection::UserRecalculateStatus(ApplicationContext::currentUserGardenId());
      // The buyer's share, if the goods give one; the partner's waits in their treasure box.
      if (bought.rewardItemList.empty()) {
        co_await CommonDialogFactory::CreateInformation(Text("[CALENDAR_EVENT_PRESENT_SENT]"), Text("[COMPLETE]"));
      } else {
        co_await CommonReceiveDialogFactory::Create(bought.rewardItemList);
      }
      co_await ShopUtil::CheckVipLevelUpObservable(beforePurchaseVipLevel);
      // The rows take their grey-out and remaining purchases from this history, so it is fetched
      // after the purchase and before RefreshList. The copy in the preferences is replaced with
      // the same list.
      _history = (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList;
      LocalPrefsUtil::CalendarEvent::CalendarEventShopItemPurchaseHistoryList.Set(_history);
      RefreshList();
    }
    CloseAndAnswer({.result = CommonDialogResultType::Yes});
    co_return {};
  }

  // Starts as the request's list. FillRow and the quantity dialog both read it.
  std::vector<ShopItemPurchaseHistoryMI> _history;
  bool _isFirstTimeOpen = true;
  // Holds the subscription that writes the title line into its label.
  Subscription _content;

  Label _contentText{this, "contentText"};
  RecyclingList<PropertySetScrollItem> _list{this, "list"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<CalendarEventPresentDialogResponse> CalendarEventPresentDialogFactory::Create(
    CalendarEventPresentDialogRequest request) {
  return ShowDialog<CalendarEventPresentDialogUIScript>(std::move(request),
                                                        {.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora
