// The button of one way to draw from a gacha box: what it costs, how many it gives or how often it may be drawn, and a
// grey cover once its limit is reached.
#pragma once

#include <cstdint>

#include "records/endpoints/gacha.h"
#include "ui/framework/ui_script.h"
#include "ui/widgets/click_binding.h"

namespace velmora {

class GachaExecuteButton : public UIScript {
 public:
  static constexpr auto kTemplate = "gacha_execute_button";

  void Init(const GachaBoxDetailInfo& gachaDetail);
  void SetButtonColor(int count) const;
  void SetCost(const ItemMI& requiredItem) const;
  void SetText(const GachaBoxDetailInfo& gachaDetail) const;

  // The action may return a flow.
  template <class Action>
  void SetOnClickAction(Action action) {
    _onClick.Bind(_button, std::move(action));
  }

  // Covered once `dailyCount` reaches a limit above 0.
  void SetGrayOutPanel(int dailyCount, int limitCount) const;
  void SetGrayOutPanel(bool isShow) const;
  bool IsGrayedOut() const { return _grayOutPanel.IsActive(); }

  int64_t GetGachaDetailId() const { return _gachaDetailId; }

 private:
  Button _button{this, "button"};
  Widget _orangeBackground{this, "orangeBackground"};
  Widget _greenBackground{this, "greenBackground"};
  Widget _paidText{this, "paidText"};
  Image _costImage{this, "costImage"};
  Label _costText{this, "costText"};
  Label _buttonText{this, "buttonText"};
  Widget _grayOutPanel{this, "grayOutPanel"};
  ClickBinding _onClick;
  int64_t _gachaDetailId = 0;
};

}  // namespace velmora
