#include "features/animal/feed_window.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<FeedUIResponse> FeedUIFactory::Create(FeedUIRequest) {
  const Observable<FeedUIResponse> window =
      ViewNotBuiltYet("FeedUIScript", WindowOptions{.animationType = WindowAnimationType::FooterWindowRight,
                                                    .propertyGroupType = PropertyGroupType::CoinOrb});
  return window.Do([] { PropertyManager::SetPropertyGroup(PropertyGroupType::CloverHeartCoinOrb); });
}

}  // namespace velmora
