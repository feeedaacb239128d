// Plays each of the system's vibration sounds by its id.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct VibrationIOSTestDialogRequest : GenericDialogParamBase {};

struct VibrationIOSTestDialogResponse {};

namespace VibrationIOSTestDialogFactory {
Observable<VibrationIOSTestDialogResponse> Create(VibrationIOSTestDialogRequest request);
}

}  // namespace velmora
