/*
 * Lists the items to be sold, lets the player pick a number, and answers with it and with the kind
 * of sale chosen. Each change of the number goes through SetSellNum, which keeps it between 1 and
 * the held count and renews the number and the price on screen, so the held count must be set
 * before the first call.
 */
#include "features/shop/sell_item_dialog.h"

#include "rules/shop.h"
#include "ui/cells/scroll_items.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// A long hold moves to the next multiple of this, not by this amount.
constexpr int kLongHoldStep = 10;

class SellItemDialogUIScript : public GenericDialogBase<SellItemDialogRequest, SellItemDialogResponse> {
 public:
  static constexpr auto kTemplate = "sell_item_dialog";

  void Init() override {
    const std::vector<UserItemPtr>& items = param().userItemList;
    _list->widget().Set("rowCount", static_cast<int>(items.size()));
    _list.Show(items, [](CommonReceiveScrollItem& cell, const UserItemPtr& item) {
      cell.SetItem(*item);
      cell.SetNumText(Text("[MULTIPLY_NUM_1]", item->num));
    });
    // The plain sale stays in sight under its cover, which takes its taps: the doubled one is what the window offers.
    _sellButtonGrayOut.SetActive(true);
    // Hiding the panel only takes the controls away. The number still follows isFocusMaxNum;
    // without it, it stays 1 and the price shown is that of the whole sale.
    _sellNumPanel.SetActive(!param().isAllSell);
    // The ceiling comes from the last item. It is never below 1, as std::clamp needs an upper
    // bound no lower than its lower one.
    _heldNum = items.empty() ? 1 : std::max(1, items.back()->num);
    SetSellNum(param().isFocusMaxNum ? _heldNum : 1);

    // Long steps go up to the next multiple: 1 gives 10, 14 gives 20, and 20 gives 30, each cut to
    // the held count.
    OnHold(_plusButton,
           [this](bool isLong) { SetSellNum(isLong ? (_sellNum / kLongHoldStep + 1) * kLongHoldStep : _sellNum + 1); });
    // Subtracting 1 first makes an exact multiple move on: 14 gives 10 and 20 gives 10, while 10
    // gives 0, which becomes 1.
    OnHold(_minusButton,
           [this](bool isLong) { SetSellNum(isLong ? (_sellNum - 1) / kLongHoldStep * kLongHoldStep : _sellNum - 1); });
    OnTap(_maxButton, [this] { SetSellNum(_heldNum); });
    OnTap(_resetButton, [this] { SetSellNum(1); });
    OnTap(_sellButton, [this] { CloseAndAnswer({.num = _sellNum, .isDoublePrice = false}); });
    OnTap(_doublePriceSellButton, [this] { CloseAndAnswer({.num = _sellNum, .isDoublePrice = true}); });
    CloseOnTap(_closeButton);
  }

 private:
  void OnHold(const Button& button, std::function<void(bool isLong)> step) {
    // Tied to the dialog's bindings, because the step holds a pointer to the dialog.
    ButtonExtension::OnClickAndHoldAsObservable(button)
        .Subscribe([step](ButtonTapType type) { step(type == ButtonTapType::LongHolding); })
        .AddTo(bindings());
  }

  void SetSellNum(int num) {
    _sellNum = std::clamp(num, 1, _heldNum);
    _sellNumText.SetText(Format("{0:#,0}", _sellNum));
    // Widened before multiplying, since the product can pass the range of int: 100,000 times
    // 50,000 is 5,000,000,000.
    const int64_t usual = int64_t{param().price} * _sellNum;
    _priceText.SetText(Text("[COIN]", Format("{0:#,0}", usual)));
  }

  int _sellNum = 1;
  int _heldNum = 1;
  RecyclingList<CommonReceiveScrollItem> _list{this, "list"};
  Widget _sellNumPanel{this, "sellNumPanel"};
  Label _sellNumText{this, "numText"};
  Label _priceText{this, "priceText"};
  Button _plusButton{this, "plusButton"};
  Button _minusButton{this, "minusButton"};
  Button _maxButton{this, "maxButton"};
  Button _resetButton{this, "resetButton"};
  Button _sellButton{this, "sellButton"};
  Widget _sellButtonGrayOut{this, "sellButtonGrayOut"};
  Button _doublePriceSellButton{this, "doublePriceSellButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<SellItemDialogResponse> SellItemDialogFactory::Create(SellItemDialogRequest request) {
  return ShowDialog<SellItemDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Coin});
}

}  // namespace velmora
