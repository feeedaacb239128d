/*
 * Offers shop goods as a parting present, headed by a row for giving none, and answers with the id
 * of the chosen goods. Init() sorts a copy of the request's rows and puts a null pointer in front;
 * FillRow() turns that null into the skip row and the other pointers into priced rows. Both kinds
 * of row answer through Choose(), while the close button answers No.
 */
#include "features/present/withdraw_present_dialog.h"

#include <algorithm>

#include "features/shop/cells/property_set_scroll_item.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class WithdrawPresentDialogUIScript
    : public GenericDialogBase<WithdrawPresentDialogRequest, WithdrawPresentDialogResponse> {
 public:
  static constexpr auto kTemplate = "withdraw_present_dialog";

  void Init() override {
    CloseOnTap(_closeButton, {{CommonDialogResultType::No}});
    _contentText.SetText(Text("[PAIR_WITHDRAWN_PRESENT_CONTENT]", param().shareUserName));

    std::vector<const ShopItemMB*> rows = param().selectablePairWithdrawPresentShopItemList;
    std::ranges::stable_sort(rows, {}, &ShopItemMB::sortOrder);
    // The null goes in after the sort, because the sort reads sortOrder through each pointer and
    // would dereference it.
    rows.insert(rows.begin(), kNoPresent);
    _list.Show(std::move(rows), [this](PropertySetScrollItem& cell, const ShopItemMB* row) { FillRow(cell, row); });
  }

 private:
  static constexpr const ShopItemMB* kNoPresent = nullptr;

  void FillRow(PropertySetScrollItem& cell, const ShopItemMB* shopItem) {
    const bool isNoPresent = shopItem == kNoPresent;
    // These three are set for both kinds of row, so a cell that showed the other kind before is
    // put right.
    cell.ShowSkipButton(isNoPresent);
    cell.SetPanelEmptyState(isNoPresent);
    cell.SetScrollItemPanelSize(isNoPresent);
    if (isNoPresent) {
      cell.SetOnNoItemButtonClickAction([this] { Choose(0); });
      // The null row must leave here, as everything below reads through the pointer.
      return;
    }
    cell.SetName(shopItem->name());
    cell.SetDescription(shopItem->description());
    cell.CreateSetItem({shopItem->itemList.begin(), shopItem->itemList.end()});
    cell.SetCost(shopItem->currencyType, shopItem->price);
    cell.SetLimitTimesPanel(shopItem->limitType, shopItem->limitTimes);
    cell.SetBuyableTimesPanel(*shopItem, param().shopItemPurchaseHistoryList);
    // The id is copied into the action, so a later tap does not need the row pointer.
    cell.SetOnClickAction([this, id = shopItem->id] { Choose(id); });
  }

  void Choose(int64_t shopItemId) { CloseAndAnswer({.presentShopItemId = shopItemId}); }

  Label _contentText{this, "contentText"};
  RecyclingList<PropertySetScrollItem> _list{this, "list"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<WithdrawPresentDialogResponse> WithdrawPresentDialogFactory::Create(WithdrawPresentDialogRequest request) {
  return ShowDialog<WithdrawPresentDialogUIScript>(std::move(request));
}

}  // namespace velmora
