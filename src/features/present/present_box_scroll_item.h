// A present in the box, or in its history.
#pragma once

#include <optional>

#include "records/qen_env.h"
#include "server/context/locale/text.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class PresentBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "present_box_scroll_item";

  void SetReceivePanelTitleText(std::string_view text) { _dateTitleText.SetText(text); }
  void SetReceivedDate(std::string_view text) { _dateText.SetText(text); }
  void SetReceiveButtonPanel(bool isShow) { _button.SetActive(isShow); }
  // The whole days left to take it (negative once it has passed), or a dash without a limit.
  void SetReceiveDateLimit(const std::optional<DateTime>& limit) {
    if (!limit) {
      _dateText.SetText("-");
      return;
    }
    _dateText.SetText(Text("[REMAINING_DAYS]", (*limit - QenEnv::Now()).Days()));
  }

 private:
  Label _dateTitleText{this, "dateTitleText"};
  Label _dateText{this, "dateText"};
};

}  // namespace velmora
