/*
 * Flies icons into the basket and bounces it at each landing. Every flight holds the basket for
 * its whole length, so with overlapping flights it stays visible until the last one ends.
 */
#include "ui/items/harvest_basket_item.h"

#include "platform/tween/tween.h"
#include "services/util/item_icon.h"

namespace velmora {

Observable<Unit> HarvestBasketItem::PlayHarvestAnimationObservable() {
  constexpr float kHalfBounce = 0.15f;
  return Tween::Sequence(_basketImage)
      .Append(Tween::Scale(_basketImage, 1.2f, kHalfBounce))
      .Append(Tween::Scale(_basketImage, 1, kHalfBounce))
      .Finished();
}

Observable<Unit> HarvestBasketItem::FlyInObservable(ItemType itemType, int64_t itemId, Vec2 position) {
  const Image icon(Widget::Instantiate("tapped_icon_item", widget()));
  icon.SetPicture(ItemUtil::GetIconImagePath(itemType, itemId));
  // Placed before the flight starts, which takes its starting point from the icon.
  icon.SetCanvasPosition(position);
  return FlyInObservable(icon);
}

Observable<Unit> HarvestBasketItem::FlyInObservable(Widget icon, float delaySeconds) {
  constexpr Vec2 kHop{0, 100};
  const Hold basket = ShowBasket();
  // Removes the icon even if the flow ends before landing.
  const Hold flight([icon] { icon.Destroy(); });
  co_await Tween::MoveOnCanvas(icon, icon.CanvasPosition() + kHop, 0.3f)
      .SetEase(Ease::OutCubic)
      .SetDelay(delaySeconds)
      .Finished();
  co_await Tween::MoveOnCanvas(icon, _basketImage.CanvasPosition(), 1).SetEase(Ease::InCubic).Finished();
  // Gone before the bounce starts; hop, drop and bounce take 0.3 + 1 + 0.3 = 1.6 seconds after the
  // delay.
  icon.Destroy();
  co_return co_await PlayHarvestAnimationObservable();
}

}  // namespace velmora
