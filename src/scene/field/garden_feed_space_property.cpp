/*
 * Shows the feed left on the counter as a picture chosen by the feed's id and the phase of its
 * amount. The last address is remembered, so an amount that changes within one phase leaves the
 * picture and its sparkle alone.
 */
#include "scene/field/garden_feed_space_property.h"

#include "base/format.h"
#include "master/constants/garden.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "records/user/garden.h"
#include "scene/field/field_marks.h"
#include "scene/garden_manager.h"

namespace velmora {
namespace {

constexpr Vec3 kCounter{0, 1.45f, -0.05f};

}  // namespace

// The counter lies in front of its obje, so it is offered a tap first.
void GardenFeedSpaceProperty::Awake() { object().SetCollider({.center = {0, 0.9f, -0.3f}, .size = {2, 1.2f, 0.6f}}); }

void GardenFeedSpaceProperty::RefreshFeedObject(const UserFeedInfo* userFeed) {
  // This comes before the early return, so it runs on every refresh, even when the picture stays
  // the same.
  GardenManager::ActivateAnimalButton();
  const FeedMB* feed = userFeed && userFeed->num > 0 ? GetMasterOf<FeedMB>().Get(userFeed->feedId) : nullptr;
  const std::string address =
      feed ? Format("Garden/Object/Feed/{0}/{1}", feed->id, ConstAnimal::GetFeedPhase(userFeed->num)) : "";
  if (std::exchange(_currentInstanceAddress, address) == address) return;

  _feedInstance.Destroy();
  if (!feed) return;
  _feedInstance = object().CreateChild("feed", kCounter);
  _feedInstance.SetPicture(address);
  if (feed->currencyType != ShopItemCurrencyType::Coin) AddTwinkle(_feedInstance, 0.3f, true);
}

}  // namespace velmora
