/*
 * Requests the element window and keeps the currency bar in step with it. The bar's group is
 * chosen once from the request, then settled again when a response passes through.
 */
#include "garden/screen/element_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<ElementUIResponse> ElementUIFactory::Create(ElementUIRequest request) {
  const PropertyGroupType group = request.isFree ? PropertyGroupType::None : PropertyGroupType::CloverHeartCoinOrb;
  const Observable<ElementUIResponse> window = ViewNotBuiltYet(
      "ElementUIScript", WindowOptions{.animationType = WindowAnimationType::GardenWindow, .propertyGroupType = group});
  return window.Do([group](const ElementUIResponse& response) {
    // After a yes the window's own group stays, which is None for a free request; any other answer
    // brings the four garden currencies back.
    PropertyManager::SetPropertyGroup(response.IsYes() ? group : PropertyGroupType::CloverHeartCoinOrb);
  });
}

}  // namespace velmora
