/*
 * Drops the switched-off events of Multiple toggles before the click sound, so a tab losing its
 * selection neither sounds nor reaches subscribers.
 */
#include "services/util/extensions/toggle_extension.h"

#include "services/util/extensions/button_extension.h"

namespace velmora::ToggleExtension {

Observable<bool> OnValueChangedIntentAsObservable(const Toggle& toggle, ToggleType type) {
  return toggle.OnValue()
      .Where([type](bool isOn) { return isOn || type != ToggleType::Multiple; })
      .Do(&ButtonExtension::PlayClickSound);
}

}  // namespace velmora::ToggleExtension
