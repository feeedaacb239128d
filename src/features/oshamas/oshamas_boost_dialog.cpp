// The boost of the player's entry: the kind in use with its activations left, and the three tickets, each to use, or
// to buy and use at once.

#include "features/oshamas/oshamas_boost_dialog.h"

#include <algorithm>

#include "features/fashion_contest/oshamas_prefs.h"
#include "features/oshamas/oshamas_dialog_script.h"
#include "features/shop/buy_item_dialog.h"
#include "master/constants/event.h"
#include "master/tables/item_text.h"
#include "master/tables/shop.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/api/endpoints/oshamas.h"
#include "server/api/endpoints/shop.h"
#include "services/util/current_player.h"
#include "services/util/item_icon.h"
#include "services/util/texts/row_name.h"
#include "ui/cells/scroll_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// Shows the active boost and lets the player use a ticket, buying one first if none is held.
// RefreshPanel rebuilds one data set per ticket from the current holdings and the shop table, and
// the rows are drawn from these. A tap runs Use, which checks the voting period and the capacity,
// asks where needed, buys if necessary and then spends the ticket on the server. The server's
// reply replaces the local entry, and the panel is redrawn from it. The order of this array is the
// order of the rows.
constexpr PropertyType kTickets[] = {PropertyType::OshamasBoostTicket1, PropertyType::OshamasBoostTicket2,
                                     PropertyType::OshamasBoostTicket3};

// What one row needs, captured when the panel is refreshed. shopItem points to a master row that
// this struct does not own; null means that the ticket cannot be bought here.
struct BoostDataSet {
  PropertyType propertyType{};
  int possessNum = 0;
  const ShopItemMB* shopItem = nullptr;
};

// The first shop row for the player whose first item is this ticket.
const ShopItemMB* FindTicketShopItem(PropertyType ticket) {
  return GetMasterOf<ShopItemMB>().Find([ticket](const ShopItemMB& row) {
    // The empty check must come first, since front() on an empty list is undefined.
    return !row.itemList.empty() && row.itemList.front().itemType == ItemType::Property &&
           row.itemList.front().itemId == static_cast<int64_t>(ticket) &&
           ConditionUtil::ValidateUserCondition(row.conditionId);
  });
}

// Adds nothing but a template of its own to the common scroll item.
class OshamasBoostScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "oshamas_boost_scroll_item";
};

class OshamasBoostDialogUIScript
    : public OshamasDialogBaseDialogUIScript<OshamasBoostDialogRequest, OshamasBoostDialogResponse> {
  using Base = OshamasDialogBaseDialogUIScript<OshamasBoostDialogRequest, OshamasBoostDialogResponse>;

 public:
  static constexpr auto kTemplate = "oshamas_boost_dialog";

  void Init() override {
    Base::Init();
    // Copied before RefreshPanel, which reads the active boost from this member.
    userOshamas = param().userOshamas;
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshPanel();
    SetText();
  }

 protected:
  // A change in the balance can alter whether a ticket is affordable, so the rows are rebuilt with
  // fresh holdings and gray-outs.
  void OnOrbNumChanged() override { RefreshPanel(); }

 private:
  bool HasActiveBoost() const { return userOshamas.boostEffectRestCount >= 1; }

  void RefreshPanel() {
    SetMySettings();
    _infiniteScroll->Clear();
    targetBoostDataSetList.clear();
    for (const PropertyType ticket : kTickets) {
      targetBoostDataSetList.push_back({.propertyType = ticket,
                                        .possessNum = ItemUtil::GetPossessionNum(UserData(), ticket),
                                        .shopItem = FindTicketShopItem(ticket)});
    }
    _infiniteScroll.Show(targetBoostDataSetList,
                         [this](OshamasBoostScrollItem& cell, const BoostDataSet& data) { OnUpdateItem(cell, data); });
  }

  void SetMySettings() const {
    _settingBoostTicketPanel.SetActive(HasActiveBoost());
    _warningTextPanel.SetActive(!HasActiveBoost());
    // The remaining widgets describe an active boost, so without one they are left untouched
    // inside the hidden panel.
    if (!HasActiveBoost()) return;
    const int activations = ConstOshamas::BoostEffectActivationCount(userOshamas.boostPropertyType);
    const int rest = userOshamas.boostEffectRestCount;
    _settingBoostTicketImage.SetPicture(
        ItemUtil::GetIconImagePath(ItemType::Property, static_cast<int64_t>(userOshamas.boostPropertyType)));
    // An activation count of 0 would divide by zero, so it gives an empty gauge. 3 left of 4 fills
    // 0.75, and 6 left of 4 gives 1.5, which the clamp turns into a full gauge.
    const float fill = activations > 0 ? static_cast<float>(rest) / static_cast<float>(activations) : 0.0f;
    _boostGaugeFillImage.Set("value", double{std::clamp(fill, 0.0f, 1.0f)});
    _settingBoostTicketRestNumText.SetText(Text("[OSHAMAS_BOOST_REST_NUM]", rest));
    _settingBoostTicketText.SetText(RowName<PropertyMB>(static_cast<int64_t>(userOshamas.boostPropertyType)));
  }

  void OnUpdateItem(OshamasBoostScrollItem& cell, const BoostDataSet& data) {
    // Both are reset first because a cell may be reused from another row, and some branches below
    // do not set them.
    cell.SetGrayOutPanel(false);
    cell.ShowCostPanelImage(false);
    if (!data.shopItem) {
      cell.SetName(RowName<PropertyMB>(static_cast<int64_t>(data.propertyType)));
      cell.SetDescription("");
      cell.iconItem().SetIconImage(ItemType::Property, static_cast<int64_t>(data.propertyType));
      cell.iconItem().SetNum(data.possessNum);
      cell.SetButtonText(Text("[USE]"));
      cell.SetGrayOutPanel(data.possessNum < 1);
      cell.SetOnClickAction([this, data] { return Use(data); });
      return;
    }
    const ShopItemMB& shopItem = *data.shopItem;
    cell.SetName(shopItem.name());
    cell.SetDescription(shopItem.description());
    if (const UserItemPtr item = ItemUtil::CreateUserItemInfo(shopItem.itemList.front()))
      cell.iconItem().SetItem(*item);
    cell.iconItem().SetNum(data.possessNum);
    // With no ticket held, the row offers a purchase only if the shop item contains at least one;
    // otherwise it shows a grayed "use". A purchase the player cannot afford is grayed too. Once a
    // ticket is held, the price stays hidden.
    if (shopItem.itemList.front().num < 1 && data.possessNum < 1) {
      cell.SetButtonText(Text("[USE]"));
      cell.SetGrayOutPanel(true);
    } else if (data.possessNum < 1) {
      cell.SetButtonText(Text("[BUY_AND_USE]"));
      cell.SetCost(shopItem.currencyType, shopItem.price);
      cell.ShowCostPanelImage(true);
      cell.SetGrayOutPanel(!ShopUtil::IsEnoughCurrency(UserData(), shopItem));
    } else {
      cell.SetButtonText(Text("[USE]"));
    }
    cell.SetOnClickAction([this, data] { return Use(data); });
  }

  // Takes its data by value because the coroutine outlives the tap: a refresh during one of the
  // waits clears the list that the row came from.
  Observable<Unit> Use(BoostDataSet data) {
    if (!oshamas || !OshamasUtil::IsVotingPeriod(*oshamas)) {
      co_await CommonDialogFactory::CreateConfirmOverPeriod();
      CloseAndAnswer({});
      co_return {};
    }
    // Only an active boost of another kind counts as a switch. A switch skips the capacity check,
    // which concerns adding activations to those left, and asks for confirmation instead.
    const bool isSwitching = HasActiveBoost() && userOshamas.boostPropertyType != data.propertyType;
    const int activations = ConstOshamas::BoostEffectActivationCount(data.propertyType);
    if (!isSwitching && !OshamasUtil::IsWithinBoostCapacity(userOshamas.boostEffectRestCount, activations)) {
      co_await CommonDialogFactory::CreateInformation(Text("[OSHAMAS_BOOST_CONFIRM]"));
      co_return {};
    }
    if (isSwitching && !(co_await CommonDialogFactory::CreateConfirm(Text("[OSHAMAS_BOOST_CHANGE_CONFIRM]"))).IsYes())
      co_return {};
    if (data.possessNum < 1) {
      if (!data.shopItem) co_return {};
      const BuyItemDialogResponse bought = co_await BuyItemDialogFactory::CreateBuyItem({.shopItem = data.shopItem});
      // A count below 1 ends the flow before anything is bought or used.
      if (bought.num < 1) co_return {};
      co_await APIConnection::BuyItem(data.shopItem->id, 1, 0);
    }
    // possessNum dates from the last refresh, so the current holdings are checked again before the
    // ticket is spent, also right after a purchase.
    if (!ItemUtil::HasProperty(UserData(), data.propertyType)) co_return {};
    const auto used =
        co_await APIConnection::OshamasUseBoostTicket(OshamasId(), TargetUserGardenId(), data.propertyType);
    // The reply has to be taken over before the refresh, or the gauge and the active kind would be
    // drawn from the old entry. The remaining count also goes to local storage.
    userOshamas = used.userOshamas;
    LocalPrefsUtil::Oshamas::BoostEffectRestCount().Set(userOshamas.boostEffectRestCount);
    RefreshPanel();
    co_return {};
  }

  std::vector<BoostDataSet> targetBoostDataSetList;
  // The dialog's own copy of the entry: it starts from the request and is replaced after each
  // ticket used.
  UserOshamasInfo userOshamas;

  Image _settingBoostTicketImage{this, "settingBoostTicketImage"};
  Label _settingBoostTicketText{this, "settingBoostTicketText"};
  Label _settingBoostTicketRestNumText{this, "settingBoostTicketRestNumText"};
  Widget _boostGaugeFillImage{this, "boostGaugeFillImage"};
  Widget _warningTextPanel{this, "warningTextPanel"};
  Widget _settingBoostTicketPanel{this, "settingBoostTicketPanel"};
  RecyclingList<OshamasBoostScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<OshamasBoostDialogResponse> OshamasBoostDialogFactory::Create(OshamasBoostDialogRequest request) {
  return ShowDialog<OshamasBoostDialogUIScript>(std::move(request));
}

}  // namespace velmora
