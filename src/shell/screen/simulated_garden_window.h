// The screen of the simulated garden. It answers as soon as it is open.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct SimulatedGardenUIRequest : GenericWindowParamBase {};

struct SimulatedGardenUIResponse {};

namespace SimulatedGardenUIFactory {
Observable<SimulatedGardenUIResponse> Create(SimulatedGardenUIRequest request);
}

}  // namespace velmora
