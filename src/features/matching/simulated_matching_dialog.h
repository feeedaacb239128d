// Explains matching in the simulated garden.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct SimulatedMatchingDialogRequest : GenericDialogParamBase {};

struct SimulatedMatchingDialogResponse {};

namespace SimulatedMatchingDialogFactory {
Observable<SimulatedMatchingDialogResponse> Create(SimulatedMatchingDialogRequest request);
}

}  // namespace velmora
