/*
 * Binds pairs of toggles to boolean members of the player's option settings, so that SetItem shows
 * the stored values and each toggle turned on later writes its value to the shared record and
 * hands that record to the callback.
 */
#include "features/matching/matching_setting_scroll_item.h"

#include "context/application_context.h"
#include "context/edition.h"

namespace velmora {

void MatchingSettingScrollItem::SetItem(std::function<void(const UserOptionSettingsInfo&)> action) {
  _action = std::move(action);
  Bind(_unpublishAgeModeToggleList, &UserOptionSettingsInfo::enableAgeUnpublishingMode,
       UNPUBLISH_AGE_MODE_TOGGLE_VALUE);
  Bind(_unpublishDistanceModeToggleList, &UserOptionSettingsInfo::enableDistanceUnpublishingMode,
       UNPUBLISH_DISTANCE_MODE_TOGGLE_VALUE);
  Bind(_domesticModeToggleList, &UserOptionSettingsInfo::enableDomesticMode, DOMESTIC_MODE_TOGGLE_VALUE);
  const bool isForeign = !AgeVerificationUtil::IsJapaneseVersion();
  _unpublishDistanceModePanel.SetActive(isForeign);
  _domesticModePanel.SetActive(isForeign);
}

void MatchingSettingScrollItem::Bind(const std::vector<Toggle>& toggles, bool UserOptionSettingsInfo::* option,
                                     int onValue) {
  // Both indexes below need two toggles; a shorter list is left unbound.
  if (toggles.size() < 2) return;
  toggles[1].SetOn(ApplicationContext::UserData().userOptionSettings.value().*option);
  toggles[0].SetOn(!toggles[1].IsOn());
  for (const Toggle& toggle : toggles) {
    OnToggle(toggle, [this, toggle, option, onValue](bool isOn) {
      // The toggle going off is ignored, so a switch is written and reported once, by the toggle
      // turned on.
      if (!isOn) return;
      UserOptionSettingsInfo& settings = ApplicationContext::UserData().userOptionSettings.value();
      // With onValue 1, the toggle whose value is 1 stores true and one with value 0 stores false.
      settings.*option = toggle.Value() == onValue;
      if (_action) _action(settings);
    });
  }
}

}  // namespace velmora
