#include "avatar/ui/avatar_widgets.h"

#include "context/application_context.h"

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
  const bool isApplied = ApplicationContext::UserData().userOptionSettings->isApplyFaceToAvatarDeck;
  _applyFacePartsToggleList.at(isApplied ? 1 : 0).SetOn(true);
  OnTab(_applyFacePartsToggleList, [action = std::move(action)](int value) {
    UserOptionSettingsInfo& settings = *ApplicationContext::UserData().userOptionSettings;
    if (std::exchange(settings.isApplyFaceToAvatarDeck, value != 0) != (value != 0)) action(settings);
  });
}

}  // namespace velmora
