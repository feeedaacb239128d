// Tunes the length of each vibration event while the app runs.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct VibrationTestDialogRequest : GenericDialogParamBase {};

struct VibrationTestDialogResponse {};

namespace VibrationTestDialogFactory {
Observable<VibrationTestDialogResponse> Create(VibrationTestDialogRequest request);
}

}  // namespace velmora
