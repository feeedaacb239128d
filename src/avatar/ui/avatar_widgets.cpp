/*
 * Fills a deck entry and binds the face option, writing a tapped choice straight into the stored
 * user settings before passing them on.
 */
#include "avatar/ui/avatar_widgets.h"

#include "server/context/application_context.h"

namespace velmora {

void AvatarDeckDropdownItem::RefreshUI(bool isOn, std::string_view text) {
  widget().Set("isChosen", isOn);
  _label.SetText(text);
  ShowCopyButton(!isOn);
}

void AvatarDeckDropdownItem::SetOnCopyButtonAction(std::function<void()> action) {
  if (_copyButton) _copy.Bind(_copyButton, std::move(action));
}

void AvatarOptionSettingsScrollItem::SetApplyFaceParts(std::function<void(const UserOptionSettingsInfo&)> action) {
  bindings().Clear();
  // Without the player's settings there is nothing to show or change.
  const auto& stored = ApplicationContext::UserData().userOptionSettings;
  if (!stored) return;
  _applyFacePartsToggleList.at(stored->isApplyFaceToAvatarDeck ? 1 : 0).SetOn(true);
  OnTab(_applyFacePartsToggleList, [action = std::move(action)](int value) {
    auto& settings = ApplicationContext::UserData().userOptionSettings;
    if (!settings) return;
    // The exchange stores the new value and returns the old one. With false stored, a tap on value
    // 1 calls the action, and a second tap on it does nothing.
    if (std::exchange(settings->isApplyFaceToAvatarDeck, value != 0) != (value != 0)) action(*settings);
  });
}

}  // namespace velmora
