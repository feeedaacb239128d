// Small parts of the avatar's screens: an action's icon, an entry of the deck dropdown, and the row of the face option.
#pragma once

#include <functional>

#include "ui/cells/icon_item.h"
#include "ui/widgets/dropdown.h"

namespace velmora {

struct UserOptionSettingsInfo;

class AvatarActionIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "avatar_action_icon_item";

  void SetText(std::string_view text) { _itemText.SetText(text); }

 private:
  Label _itemText{this, "itemText"};
};

// Binds to the block `AvatarDeckEntry`.
class AvatarDeckDropdownItem : public DropdownItemBase {
 public:
  static constexpr auto kTemplate = "avatar_deck_dropdown_item";

  // The chosen deck has no copy button, as it cannot be copied onto itself.
  void RefreshUI(bool isOn, std::string_view text);
  void SetOnCopyButtonAction(std::function<void()> action);
  void ShowCopyButton(bool isShow) { _copyButton.SetActive(isShow); }

 private:
  Label _label{this, "deckLabel"};
  Button _copyButton{this, "copyButton", Presence::Optional};
  ClickBinding _copy;
};

// Whether a change of face also goes into the saved decks.
class AvatarOptionSettingsScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "avatar_option_settings_scroll_item";

  // Changes the user's settings in place, and tells `action`, whose job it is to send them.
  void SetApplyFaceParts(std::function<void(const UserOptionSettingsInfo&)> action);

 private:
  std::vector<Toggle> _applyFacePartsToggleList = All<Toggle>(this, "applyFacePartsToggle");
};

}  // namespace velmora
