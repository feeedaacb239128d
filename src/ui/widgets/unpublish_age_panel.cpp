/*
 * Keeps its own copy of the user's settings in step with the age toggle, for the owner to read
 * back, and opens the birthday page from a button.
 */
#include "ui/widgets/unpublish_age_panel.h"

#include "services/core/config_data.h"
#include "ui/dialogs/web_view_dialog.h"

namespace velmora {

void UnpublishAgePanel::Init(const UserOptionSettingsInfo& userOptionSettings) {
  _userOptionSettings = userOptionSettings;
  // Set before the handler is attached, so the first filling does not count as a choice.
  _unpublishToggle.SetOn(userOptionSettings.enableAgeUnpublishingMode);
  OnToggle(_unpublishToggle, [this](bool isOn) { _userOptionSettings.enableAgeUnpublishingMode = isOn; });
  OnTap(_webviewButton, [] {
    return WebViewDialogFactory::CreatePage("[BIRTHDAY_REGISTRATION]",
                                            ConfigData::Instance().velmoraQuestionBirthdayURL);
  });
}

}  // namespace velmora
