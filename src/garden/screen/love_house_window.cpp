/*
 * Requests the love house window, which shows building materials in the currency bar in place of
 * the usual currencies.
 */
#include "garden/screen/love_house_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<LoveHouseUIResponse> LoveHouseUIFactory::Create(LoveHouseUIRequest) {
  const Observable<LoveHouseUIResponse> window =
      ViewNotBuiltYet("LoveHouseUIScript", WindowOptions{.animationType = WindowAnimationType::GardenWindow,
                                                         .propertyGroupType = PropertyGroupType::BuildingMaterial});
  // The response is not looked at: whatever the answer, the bar returns to the garden's
  // currencies.
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

}  // namespace velmora
