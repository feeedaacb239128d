// The choice of whether the profile shows the player's age, on an `UnpublishAgeChoice` block. It sends nothing.
#pragma once

#include "records/user/account.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class UnpublishAgePanel : public UIScript {
 public:
  void Init(const UserOptionSettingsInfo& userOptionSettings);
  // As the player has left them.
  const UserOptionSettingsInfo& userOptionSettings() const { return _userOptionSettings; }

 private:
  Toggle _unpublishToggle{this, "unpublishAgeToggle"};
  Button _webviewButton{this, "webviewButton"};
  UserOptionSettingsInfo _userOptionSettings;
};

}  // namespace velmora
