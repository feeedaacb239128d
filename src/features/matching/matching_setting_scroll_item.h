// The row of the option settings in which the player sets three matching options: hide the age, hide the distance
// and match only within the own country. Each option is a pair of toggles, off and on.
#pragma once

#include <functional>

#include "server/records/user/account.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class MatchingSettingScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "matching_setting_scroll_item";
  static constexpr int UNPUBLISH_AGE_MODE_TOGGLE_VALUE = 1;
  static constexpr int UNPUBLISH_DISTANCE_MODE_TOGGLE_VALUE = 1;
  static constexpr int DOMESTIC_MODE_TOGGLE_VALUE = 1;

  // Edits the player's option settings in place, and reports the record after every change; the screen sends it.
  void SetItem(std::function<void(const UserOptionSettingsInfo&)> action);

 private:
  void Bind(const std::vector<Toggle>& toggles, bool UserOptionSettingsInfo::* option, int onValue);

  std::function<void(const UserOptionSettingsInfo&)> _action;
  std::vector<Toggle> _unpublishAgeModeToggleList = All<Toggle>(this, "unpublishAgeModeToggle");
  std::vector<Toggle> _unpublishDistanceModeToggleList = All<Toggle>(this, "unpublishDistanceModeToggle");
  std::vector<Toggle> _domesticModeToggleList = All<Toggle>(this, "domesticModeToggle");
  Widget _unpublishAgeModePanel{this, "unpublishAgeModePanel"};
  Widget _unpublishDistanceModePanel{this, "unpublishDistanceModePanel"};
  Widget _domesticModePanel{this, "domesticModePanel"};
};

}  // namespace velmora
