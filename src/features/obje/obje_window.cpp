#include "features/obje/obje_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<ObjeUIResponse> ObjeUIfactory::Create(ObjeUIRequest) {
  const Observable<ObjeUIResponse> window =
      ViewNotBuiltYet("ObjeUIScript", WindowOptions{.animationType = WindowAnimationType::GardenWindow,
                                                    .propertyGroupType = PropertyGroupType::CloverHeartCoinOrb});
  return window.Do([](const ObjeUIResponse& response) {
    if (response.result == ObjeUIResultType::SelectedCancel) {
      PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb);
    }
  });
}

}  // namespace velmora
