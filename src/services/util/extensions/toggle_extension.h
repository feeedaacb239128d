// The stream through which every toggle is bound.
#pragma once

#include "platform/ui/controls.h"

namespace velmora {

// Multiple is one of a group, such as a tab: only being switched on counts.
enum class ToggleType { None, Single, Multiple };

namespace ToggleExtension {

// The current value and then every change, each with the click sound.
Observable<bool> OnValueChangedIntentAsObservable(const Toggle& toggle, ToggleType type);

}  // namespace ToggleExtension
}  // namespace velmora
