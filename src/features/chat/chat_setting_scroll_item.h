// The row of the option settings in which the player chooses the size of the chat's text.
#pragma once

#include <vector>

#include "ui/framework/ui_script.h"

namespace velmora {

class ChatSettingScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "chat_setting_scroll_item";

  // Shows the stored size and stores each one chosen.
  void SetItem();

 private:
  std::vector<Toggle> _toggles = All<Toggle>(this, "fontSizeToggle");
  std::vector<Label> _fontSizeTexts = All<Label>(this, "fontSizeText");
};

}  // namespace velmora
