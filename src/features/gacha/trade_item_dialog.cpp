/*
 * Shows the equipment offered for trade with the cost of each piece and the sum, and answers
 * whether the player agreed. Prices and token kinds come from free functions that depend on the
 * grade and the cost type, so the rows and the total are worked out by the same rule. The items
 * arrive as ids and are resolved through the master table each time they are needed.
 */
#include "features/gacha/trade_item_dialog.h"

#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "server/context/locale/text.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

int GetRequiredCost(const AvatarEquipmentMB& avatarEquipment, TradeItemCostType costType) {
  // Token prices depend on the grade and on whether the piece is a background, while point prices
  // depend on the grade alone.
  if (costType == TradeItemCostType::RoyalToken) {
    return ConstRoyalToken::RequiredNum(avatarEquipment.grade, avatarEquipment.type == AvatarEquipmentType::Background);
  }
  return ConstGacha::RequiredGachaPoint(avatarEquipment.grade);
}

// Grade 3 and above is paid with RoyalToken3, and each lower grade with RoyalToken2.
// RoyalTokenPropertyOf splits at the same grade, and the two must change together, or the currency
// shown and the property would name different tokens.
ShopItemCurrencyType RoyalTokenCurrencyOf(const AvatarEquipmentMB& avatarEquipment) {
  return avatarEquipment.grade >= 3 ? ShopItemCurrencyType::RoyalToken3 : ShopItemCurrencyType::RoyalToken2;
}

PropertyType RoyalTokenPropertyOf(const AvatarEquipmentMB& avatarEquipment) {
  return avatarEquipment.grade >= 3 ? PropertyType::RoyalToken3 : PropertyType::RoyalToken2;
}

// Both buttons only close the dialog with an answer, so the caller has to act on isOK.
class TradeItemDialogUIScript : public GenericDialogBase<TradeItemDialogRequest, TradeItemDialogResponse> {
 public:
  static constexpr auto kTemplate = "trade_item_dialog";

  void Init() override {
    OnTap(_tradeButton, [this] { CloseAndAnswer({.isOK = true}); });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.isOK = false}); });
    RefreshPanel();
    // Only a request without any list greys the button; the list is always there in this form.
    _tradeButtonGrayOutPanel.SetActive(false);
  }

 private:
  void RefreshPanel() {
    SetTotalPriceText();
    std::vector<const AvatarEquipmentMB*> rows;
    // An id without a master record puts a null pointer into the list, hence the check in the
    // callback below.
    for (const ItemMI& item : param().itemList) rows.push_back(GetMasterOf<AvatarEquipmentMB>().Get(item.itemId));
    _infiniteScroll.Show(rows, [this](BigScrollItem& row, const AvatarEquipmentMB* equipment) {
      if (equipment) OnUpdateItem(row, *equipment);
    });
  }

  // Adds up the cost of the items that have a master record; the others count as nothing. Two
  // pieces costing 10 and 20 with one unknown id between them give 30.
  void SetTotalPriceText() const {
    int total = 0;
    const AvatarEquipmentMB* first = nullptr;
    for (const ItemMI& item : param().itemList) {
      const AvatarEquipmentMB* equipment = GetMasterOf<AvatarEquipmentMB>().Get(item.itemId);
      if (!equipment) continue;
      // The first item found decides which token icon stands beside the total.
      if (!first) first = equipment;
      total += GetRequiredCost(*equipment, param().costType);
    }
    const bool isRoyalToken = param().costType == TradeItemCostType::RoyalToken;
    // The icon is hidden for points, and also for tokens when no item could be resolved, as there
    // is then no grade to choose a token by.
    _currencyImage.SetActive(isRoyalToken && first);
    if (isRoyalToken && first) _currencyImage.SetPicture(CurrencyIconAddress(RoyalTokenCurrencyOf(*first)));
    _currencyText.SetText(Text(isRoyalToken ? "[COST_NUM]" : "[CONSUMED_POINT]"));
    _totalPriceText.SetText(Format("{0}", total));
  }

  void OnUpdateItem(BigScrollItem& row, const AvatarEquipmentMB& equipment) const {
    row.SetHeaderIcon(equipment.type);
    row.SetGrade(equipment.grade);
    row.SetBrandImage(equipment.brandId);
    row.SetName(equipment.name());
    row.iconItem().SetIconImage(ItemType::AvatarEquipment, equipment.id);
    const int cost = GetRequiredCost(equipment, param().costType);
    if (param().costType == TradeItemCostType::RoyalToken) {
      // A token cost passes its currency along, chosen per piece, while a cost in points is plain
      // text.
      row.SetCost(RoyalTokenCurrencyOf(equipment), cost);
    } else {
      row.SetCostText(Format("{0}", cost));
    }
  }

  Button _closeButton{this, "closeButton"};
  Button _tradeButton{this, "tradeButton"};
  Label _totalPriceText{this, "totalPriceText"};
  Widget _tradeButtonGrayOutPanel{this, "tradeButtonGrayOutPanel"};
  RecyclingList<BigScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Label _currencyText{this, "currencyText"};
  Image _currencyImage{this, "currencyImage"};
};

Observable<TradeItemDialogResponse> TradeItemDialogFactory::Create(TradeItemDialogRequest request) {
  return ShowDialog<TradeItemDialogUIScript>(std::move(request));
}

}  // namespace velmora
