#include "features/obje/obje_detail_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<ObjeDetailUIResponse> ObjeDetailUIFactory::Create(ObjeDetailUIRequest) {
  const Observable<ObjeDetailUIResponse> window =
      ViewNotBuiltYet("ObjeDetailUIScript", WindowOptions{.propertyGroupType = PropertyGroupType::Coin});
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

}  // namespace velmora
