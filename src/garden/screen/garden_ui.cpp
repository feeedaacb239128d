/*
 * Requests the garden's main view by its name, with no window options.
 */
#include "garden/screen/garden_ui.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<GardenUIResponse> GardenUIFactory::Create(GardenUIRequest) { return ViewNotBuiltYet("GardenUIScript"); }

}  // namespace velmora
