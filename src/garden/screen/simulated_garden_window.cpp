/*
 * Requests the view of the simulated garden by its name, with no window options.
 */
#include "garden/screen/simulated_garden_window.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<SimulatedGardenUIResponse> SimulatedGardenUIFactory::Create(SimulatedGardenUIRequest) {
  return ViewNotBuiltYet("SimulatedGardenUIScript");
}

}  // namespace velmora
