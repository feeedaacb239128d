/*
 * Lists a box's pickup items with their price in points and lets the player trade for them.
 * RefreshPanel reads the points held and fills the list, and OnUpdateItem sets up each row. A
 * row's button runs Trade, which asks for confirmation, calls the server, shows what was received
 * and refreshes the panel. The label and the rows share _userGachaPointNum, so it is read before
 * the list is shown.
 */
#include "features/gacha/gacha_point_trade_dialog.h"

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "features/gacha/trade_item_dialog.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "server/api/endpoints/gacha.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "server/context/locale/text.h"
#include "services/core/config_data.h"
#include "services/core/links/web_util.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// An equipment row with its price and the button that trades for it.
class GachaPointTradeScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "gacha_point_trade_scroll_item";

  // A greyed row still leads to the item's page and its trade, which the server then answers.
  void ShowShortOfPoints(bool isShort) {
    ShowGrayoutPanel(isShort);
    _grayoutPanel.Set("clickable", true);
  }
};

}  // namespace

class GachaPointTradeDialogUIScript
    : public GenericDialogBase<GachaPointTradeDialogRequest, GachaPointTradeDialogResponse> {
 public:
  static constexpr auto kTemplate = "gacha_point_trade_dialog";

  void Init() override {
    OnTap(_cautionsButton, [] {
      return WebViewDialogFactory::CreatePage("[CAUTIONS]", ConfigData::Instance().velmoraGachaExchangeURL);
    });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    RefreshPanel();
  }

 private:
  void RefreshPanel() {
    const GachaBoxInfo& box = param().gachaBox;
    const auto* point = FindBy(UserData().userGachaPointList, &UserGachaPointInfo::gachaBoxId, box.id);
    // A player without an entry for this box holds 0 points.
    _userGachaPointNum = point ? point->num : 0;
    _gachaPointText.SetText(Format("{0}", _userGachaPointNum));
    const OpeningConditionInfo& opening = box.openingCondition;
    // A term is written only if both dates are set; with just one of them, the text is the one for
    // a box that is always held.
    _timeText.SetText(DateTimeUtil::IsSet(opening.startDate) && DateTimeUtil::IsSet(opening.endDate)
                          ? ForeignVersionUtil::GetTermTextWithEndTime(opening.startDate, opening.endDate)
                          : Text("[ALWAYS_HOLD]"));
    _infiniteScroll.Show(box.pickupItemList,
                         [this](GachaPointTradeScrollItem& row, const ItemMI& item) { OnUpdateItem(row, item); });
    // Trade calls RefreshPanel again, so the list also goes back to its edge after a completed
    // trade.
    if (!box.pickupItemList.empty()) _infiniteScroll->ChangeScrollPositionEdge(true, false);
  }

  void OnUpdateItem(GachaPointTradeScrollItem& row, const ItemMI& item) {
    const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(item.itemId);
    if (!equipment) return;
    const int cost = GetRequiredCost(*equipment, TradeItemCostType::GachaPoint);
    row.SetHeaderIcon(equipment->type);
    row.SetGrade(equipment->grade);
    row.SetBrandImage(equipment->brandId);
    row.SetName(TextUtil::GetItemName(item));
    row.iconItem().SetIcon(item);
    row.ShowPossessStatusPanel(false);
    // The number is in points, as asked of GetRequiredCost above, although the currency type
    // handed over is Orb.
    row.SetCost(ShopItemCurrencyType::Orb, cost);
    row.ShowCostPanelImage(true);
    Image(row.widget().Find("cost")).SetPicture("");
    // The test is strict: 300 points for a price of 300 leave the row open, and 299 grey it.
    row.ShowShortOfPoints(_userGachaPointNum < cost);
    row.ShowButton(true);
    row.ShowExternalLinkIcon(!equipment->url.empty());
    // Rows are filled more than once, so one without a page gets an empty action in place of any
    // that an earlier item left.
    if (equipment->url.empty()) {
      row.SetOnClickRow({});
    } else {
      // The record is copied into the action, so a later tap does not depend on this pointer.
      row.SetOnClickRow([page = *equipment] { WebUtil::OpenAvatarEquipmentExternalLink(page); });
    }
    row.SetOnClickGachaPointTradeButton([this, item] { Trade(item).Subscribe().AddTo(bindings()); });
  }

  // Takes the item by value: a coroutine keeps its parameters in its own frame, so the item
  // outlasts the waits, which a reference would not ensure.
  Observable<Unit> Trade(ItemMI item) {
    const auto confirmed = co_await TradeItemDialogFactory::Create(
        {.itemList = {{.itemType = ItemType::AvatarEquipment, .itemId = item.itemId}},
         .costType = TradeItemCostType::GachaPoint});
    // A refusal ends the flow before the server is asked, so there is nothing to refresh.
    if (!confirmed.isOK) co_return {};
    const auto traded = co_await APIConnection::GachaExchangeGachaPoint(param().gachaBox.id, item.itemId);
    co_await CommonReceiveDialogFactory::Create(traded.rewardItemList);
    // Reads the points again once the receive dialog is done, so rows whose price is now above
    // them turn grey.
    RefreshPanel();
    co_return {};
  }

  Button _cautionsButton{this, "cautionsButton"};
  Label _gachaPointText{this, "gachaPointText"};
  Label _timeText{this, "timeText"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<GachaPointTradeScrollItem> _infiniteScroll{this, "infiniteScroll"};
  int _userGachaPointNum = 0;
};

Observable<GachaPointTradeDialogResponse> GachaPointTradeDialogFactory::Create(GachaPointTradeDialogRequest request) {
  return ShowDialog<GachaPointTradeDialogUIScript>(std::move(request));
}

}  // namespace velmora
