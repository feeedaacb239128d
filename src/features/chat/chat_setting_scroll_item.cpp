/*
 * Marks the toggle of the stored chat font size, shows each label in the size it stands for, and
 * stores the value of a toggle when it is chosen.
 */
#include "features/chat/chat_setting_scroll_item.h"

#include "features/chat/chat_layout.h"
#include "prefs/config.h"

namespace velmora {

void ChatSettingScrollItem::SetItem() {
  const int stored = LocalPrefsUtil::Config::ChatFontSizeSettingValue.Get();
  for (size_t index = 0; index < _toggles.size(); ++index) {
    const int value = _toggles[index].Value();
    if (value == stored) _toggles[index].SetOn(true);
    // Labels and toggles are paired by index; a toggle without a label still works.
    if (index < _fontSizeTexts.size()) _fontSizeTexts[index].SetFontSize(ChatUtil::GetMessageFontSize(value));
  }
  OnTab(_toggles, [](int value) { LocalPrefsUtil::Config::ChatFontSizeSettingValue.Set(value); });
}

}  // namespace velmora
