// The basket into which collected items fly. It shows for as long as anyone holds it.
#pragma once

#include "base/hold.h"
#include "master/enums/item.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class HarvestBasketItem : public UIScript {
 public:
  static constexpr auto kTemplate = "harvest_basket_item";

  Hold ShowBasket() { return _users.Acquire(); }
  // A bounce.
  Observable<Unit> PlayHarvestAnimationObservable();
  // An item's icon hops up from a point of the canvas and drops into the basket.
  Observable<Unit> FlyInObservable(ItemType itemType, int64_t itemId, Vec2 position);
  // The same for any icon, from where it is and after a delay. The icon is destroyed as it lands.
  Observable<Unit> FlyInObservable(Widget icon, float delaySeconds = 0);

 private:
  Widget _basketImage{this, "basketImage"};
  HoldCounter _users{[this](bool isUsed) { _basketImage.SetActive(isUsed); }};
};

}  // namespace velmora
