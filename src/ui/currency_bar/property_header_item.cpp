/*
 * Shows one currency and runs one action per arming; SetCurrency has to come before UpdateIcon,
 * which looks up the icon of the stored currency.
 */
#include "ui/currency_bar/property_header_item.h"

#include "base/format.h"

namespace velmora {

void PropertyHeaderItem::SetCurrency(BarCurrency currency) {
  _currency = currency;
  const CurrencySign sign = SignOf(currency);
  _shopSign.SetActive(sign == CurrencySign::Shop);
  _informationSign.SetActive(sign == CurrencySign::Information);
  _button.SetInteractable(sign != CurrencySign::None);
}

void PropertyHeaderItem::SetNum(int64_t num) { _propertyNumText.SetText(ToString(num)); }

void PropertyHeaderItem::UpdateIcon() { _propertyImage.SetPicture(IconAddressOf(_currency)); }

void PropertyHeaderItem::SetOnClickAction(std::function<void()> action) {
  // Otherwise the click subscription of the previous action would live on beside the new one.
  Dispose();
  _button.OnClick()
      .Where(&ButtonExtension::IsSingleTouch)
      .First()
      .Subscribe([this] { _isClicking = true; })
      .AddTo(bindings());
  OnTapOnce(_button, [this, action] {
    // Lowered before the action is called, so the action itself already sees isClicking() as
    // false.
    _isClicking = false;
    action();
  });
}

void PropertyHeaderItem::Dispose() {
  _isClicking = false;
  bindings().Clear();
}

}  // namespace velmora
