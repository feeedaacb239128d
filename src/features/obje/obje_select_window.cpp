#include "features/obje/obje_select_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<ObjeSelectUIResponse> ObjeSelectUIFactory::Create(ObjeSelectUIRequest) {
  const Observable<ObjeSelectUIResponse> window =
      ViewNotBuiltYet("ObjeSelectUIScript", WindowOptions{.animationType = WindowAnimationType::GardenWindow,
                                                          .propertyGroupType = PropertyGroupType::CloverHeartCoinOrb});
  return window.Do([](const ObjeSelectUIResponse& response) {
    if (!response.IsYes()) {
      PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
    }
  });
}

}  // namespace velmora
