// One slot of the currency bar. All of it is its button.
#pragma once

#include "ui/currency_bar/currencies.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class PropertyHeaderItem : public UIScript {
 public:
  static constexpr auto kTemplate = "property_header_item";

  void SetCurrency(BarCurrency currency);
  BarCurrency currency() const { return _currency; }
  void SetNum(int64_t num);
  // A heart has the colour of its garden.
  void UpdateIcon();

  // For one tap, in place of the action before.
  void SetOnClickAction(std::function<void()> action);
  void Dispose();
  // From the tap until its action has run.
  bool isClicking() const { return _isClicking; }

 private:
  Button _button{widget()};
  Image _propertyImage{this, "propertyImage"};
  Label _propertyNumText{this, "propertyNumText"};
  Widget _shopSign{this, "shopSign"};
  Widget _informationSign{this, "informationSign"};

  BarCurrency _currency;
  bool _isClicking = false;
};

}  // namespace velmora
