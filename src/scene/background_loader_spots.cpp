// The builder's work on the spots that dates, progress and events switch on.
#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/event.h"
#include "platform/navigation/navigation.h"
#include "rules/game_calendar.h"
#include "scene/background_loader.h"
#include "scene/birds.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_push_notification_settings_property.h"
#include "scene/garden_layout.h"
#include "scene/lockable_util.h"
#include "scene/scene_hooks.h"
#include "services/core/config_data.h"
#include "services/util/layer_mask.h"

namespace velmora {
namespace {

using Lockable = std::shared_ptr<LockableFieldObjectByValue>;

// For spots that need no more than their component.
template <class Property>
void Plain(const Lockable& spot) {
  spot->object().Add<Property>();
}

void LuskenCollaboration(const Lockable& spot) {
  spot->object().Add<GardenLuskenCollaborationProperty>();
  // Announced after the component is on the object, so a handler can already find it.
  SceneHooks().luskenCollaborationSpotShown();
}

void AnimalPushNotificationSettings(const Lockable& spot) {
  GardenAnimalManager::SetGardenAnimalPushNotificationSettingsProperty(
      spot->object().Add<GardenAnimalPushNotificationSettingsProperty>());
}

void CollectionEvent(const Lockable& spot) {
  spot->object().Add<GardenCollectionEventProperty>();
  spot->SubscribeShowFunc([] { return SceneHooks().showsCollectionEventBadge(); });
  // The rewards may arrive later than the spot is made, so the badge is reconsidered then. AddTo
  // ties the subscription to the spot, which keeps the captured reference from outliving it.
  SceneHooks().fetchCollectionEventRewards().Subscribe([&lockable = *spot] { lockable.ActivateBadge(); }).AddTo(*spot);
}

void Oshamas(const Lockable& spot) {
  spot->object().Add<GardenOshamasProperty>();
  spot->SubscribeShowFunc([] { return SceneHooks().showsOshamasBadge(); });
}

// targetName is matched against the master row's targetName; bringToLife runs once per new spot,
// after its picture, collider and badge exist.
struct SpotKind {
  std::string_view targetName;
  void (*bringToLife)(const Lockable& spot);
};

constexpr SpotKind kSpotKinds[] = {
    {"GardenQuestHintBirdProperty", &Plain<GardenQuestHintBirdProperty>},
    {"GardenInviteProperty", &Plain<GardenInviteProperty>},
    {"GardenItemBoxProperty", &Plain<GardenItemBoxProperty>},
    {"GardenShopProperty", &Plain<GardenShopProperty>},
    {"GardenExchangeAvatarProperty", &Plain<GardenExchangeAvatarProperty>},
    {"GardenExchangeObjeProperty", &Plain<GardenExchangeObjeProperty>},
    {"GardenMaterialLabProperty", &Plain<GardenMaterialLabProperty>},
    {"GardenBattleProperty", &Plain<GardenBattleProperty>},
    {"GardenGPSChallengeProperty", &Plain<GardenGPSChallengeProperty>},
    {"GardenLuskenCollaborationProperty", &LuskenCollaboration},
    {"GardenAnimalPushNotificationSettingsProperty", &AnimalPushNotificationSettings},
    {"GardenCollectionEventProperty", &CollectionEvent},
    {"GardenOshamasProperty", &Oshamas},
};

// Shared by reload and creation, so that a spot removed by the one is not put back by the other.
bool IsValid(const LockableFieldObjectMB& row) {
  return LockableUtil::IsValidLockableFieldObject(row) && LockableUtil::IsValidLockableFieldObjectByTargetName(row);
}

void ShowStand(const WorldObject& spot, const std::string& address) {
  ShowTappablePicture(spot, address);
  // ShowTappablePicture has to come first, as the collider is read here. A collider 2 wide gives a
  // footprint 1.4 wide, from -0.7 to 0.7, and 0.7 deep.
  const float width = spot.WorldCollider()->size.x * 0.7f;
  spot.Add<NavigationShape>(GroundKind::Obstacle, Rect{-width / 2, 0, width, width / 2});
}

// Hidden, at the upper right of the spot.
WorldObject CreateBadge(const WorldObject& spot) {
  // Needs a collider on the spot, so the picture or bird is shown beforehand. With a collider of 2
  // by 3, the badge sits at x 0.7 and y 2.4.
  const Vec3 size = spot.WorldCollider()->size;
  const WorldObject badge = spot.CreateChild("badge", {size.x * 0.35f, size.y * 0.8f, size.z * 0.8f});
  badge.SetPicture("Garden/Scenery/badge");
  badge.SetDrawOrder({0, 1});
  badge.SetLayer(LayerMaskUtil::GetLayerIndex(LayerMaskType::FieldObjectUI));
  badge.SetActive(false);
  return badge;
}

}  // namespace

std::vector<Lockable> BackgroundLoader::lockableFieldObjectList() const {
  std::vector<Lockable> spots;
  for (const WorldObject& child : GetLockableFieldObjectBase().Children()) {
    if (child) spots.push_back(child.Get<LockableFieldObjectByValue>());
  }
  return spots;
}

void BackgroundLoader::ActivateLockableFieldObjectBadge() const {
  for (const Lockable& spot : lockableFieldObjectList()) spot->ActivateBadge();
}

// Drops spots whose row is gone or no longer valid, then lets the creation step add the newly
// valid ones; spots that stay valid keep their object.
Observable<Unit> BackgroundLoader::ReloadLockableFieldObjectPropertyObservable() {
  for (const Lockable& spot : lockableFieldObjectList()) {
    const auto* row = GetMasterOf<LockableFieldObjectMB>().Get(spot->GetLockableFieldObjectId());
    if (!row || !IsValid(*row)) spot->object().Destroy();
  }
  co_return co_await CreateLockableFieldObjectObservable();
}

Observable<Unit> BackgroundLoader::CreateLockableFieldObjectObservable() {
  // Taken once before the loop, these ids keep a spot from being made twice when the step runs
  // again.
  const std::vector<int64_t> placedIds =
      Map(lockableFieldObjectList(), &LockableFieldObjectByValue::GetLockableFieldObjectId);
  bool hasRows = false;
  for (const LockableFieldObjectMB& row : GetMasterOf<LockableFieldObjectMB>()) {
    if (Contains(placedIds, row.id) || !IsValid(row)) continue;
    CreateLockableFieldObject(row);
    hasRows = true;
  }
  // A step with nothing to place leaves the badges as they are.
  if (hasRows) ActivateLockableFieldObjectBadge();
  co_return {};
}

void BackgroundLoader::CreateLockableFieldObject(const LockableFieldObjectMB& row) {
  const std::string address = ConfigData::Instance().lockableFieldObjectPath + "/" + row.targetName;
  // A .json file at the address marks a skeleton, shown as a waiting bird; otherwise the address
  // has to be a picture, or nothing is created.
  const bool isBird = Pictures::Locate(address, ".json").has_value();
  const SpotKind* kind = FindBy(kSpotKinds, &SpotKind::targetName, row.targetName);
  if (!isBird && !Pictures::Exists(address)) return;

  const WorldObject spot =
      GetLockableFieldObjectBase().CreateChild(row.targetName, GardenLayout::Instance().PlaceOfSpot(row.targetName));
  // Both ways give the spot the collider that CreateBadge measures on the next line. The bird's
  // skeleton must be there too before GardenQuestHintBirdProperty is added, since its Awake looks
  // it up.
  isBird ? ShowWaitingBird(spot, address) : ShowStand(spot, address);
  const Lockable lockable = spot.Add<LockableFieldObjectByValue>(row.id, CreateBadge(spot));
  // A kind of spot without behaviour of its own stands as it is.
  if (kind) kind->bringToLife(lockable);
}

}  // namespace velmora
