/*
 * Lends out skeletons and takes them back, using the pool object's own children as the list of
 * idle ones. InitAsObservable must have loaded the data before Spawn can lend. The count covers
 * idle and lent skeletons together, and decides on return whether one is kept.
 */
#include "avatar/avatar_pool.h"

#include "avatar/avatar_animation_asset.h"
#include "base/format.h"
#include "base/log.h"
#include "platform/graphics/pictures.h"

namespace velmora {

std::shared_ptr<AvatarPool> AvatarPool::Create() { return WorldObject::Create("AvatarPool").Add<AvatarPool>(); }

Observable<Unit> AvatarPool::InitAsObservable() {
  // Once the data is loaded a further call does nothing, while a call after a failed load tries
  // again.
  if (_skeletonData) co_return {};
  _skeletonData = SkeletonData::Load(kAvatarSkeletonAddress);
  if (_skeletonData) {
    BuildSkeleton(object());
  } else if (Pictures::IsAwaitingArt()) {
    Log("failed load skeletonDataAsset");
  } else {
    LogError("failed load skeletonDataAsset");
  }
  co_return {};
}

std::shared_ptr<SkeletonAnimation> AvatarPool::Spawn(const WorldObject& spawner) {
  if (!_skeletonData) return nullptr;
  WorldObject lent;
  if (const std::vector<WorldObject> idle = object().Children(); !idle.empty()) {
    lent = idle.front();
    // Moving the skeleton under the spawner is also what takes it off the idle list.
    lent.SetParent(spawner);
  } else {
    LogWarning(
        Format("Can't spawn from AvatarPool, extends pooling num from {0} to {1}", _nodeLength, _nodeLength + 1));
    lent = BuildSkeleton(spawner);
  }
  lent.SetActive(true);
  return lent.Get<SkeletonAnimation>();
}

void AvatarPool::Despawn(SkeletonAnimation& skeletonAnimation) {
  skeletonAnimation.state().ClearTracks();
  skeletonAnimation.skeleton().SetToSetupPose();

  const WorldObject returned(skeletonAnimation.sceneObject());
  // With two skeletons out, the first to return is destroyed and the count drops to 1; the second
  // is then kept.
  if (_nodeLength > 1 || !returned || !object()) {
    returned.Destroy();
    --_nodeLength;
    return;
  }
  returned.SetActive(false);
  // Undoes what a borrower may have changed, so the next one starts from plain settings.
  returned.SetAlpha(1);
  returned.SetLayer(0);
  returned.SetDrawOrder({});
  returned.SetParent(object());
}

WorldObject AvatarPool::BuildSkeleton(const WorldObject& parent) {
  // The count goes up before it is used, so the first name is AvatarPool_1. A number can recur
  // after a skeleton is destroyed.
  const WorldObject built = parent.CreateChild(Format("AvatarPool_{0}", ++_nodeLength));
  built.SetActive(false);
  built.Add<SkeletonAnimation>(_skeletonData);
  return built;
}

}  // namespace velmora
