// A present in the box, or in its history.
#pragma once

#include "ui/cells/scroll_item.h"

namespace velmora {

class PresentBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "present_box_scroll_item";

  void SetReceivePanelTitleText(std::string_view text) { _dateTitleText.SetText(text); }
  void SetReceivedDate(std::string_view text) { _dateText.SetText(text); }
  void SetReceiveButtonPanel(bool isShow) { _button.SetActive(isShow); }

 private:
  Label _dateTitleText{this, "dateTitleText"};
  Label _dateText{this, "dateText"};
};

}  // namespace velmora
