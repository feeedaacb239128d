/*
 * Requests the farm window with the garden's usual currency bar, and puts that bar back when a
 * response arrives, with one exception.
 */
#include "garden/screen/farm_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<FarmUIResponse> FarmUIfactory::Create(FarmUIRequest) {
  const Observable<FarmUIResponse> window =
      ViewNotBuiltYet("FarmUIScript", WindowOptions{.animationType = WindowAnimationType::GardenWindow,
                                                    .propertyGroupType = PropertyGroupType::CloverHeartCoinOrb});
  return window.Do([](const FarmUIResponse& response) {
    // When fertilizer was chosen the bar is left as it stands at that moment, not reset here.
    if (response.Result != FarmUIResultType::selectedUseFertilizer) {
      PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
    }
  });
}

}  // namespace velmora
