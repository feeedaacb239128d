// Keeps a ready-built avatar skeleton, so that none has to be built at the moment an avatar appears.
#pragma once

#include <memory>

#include "platform/skeleton/skeleton_animation.h"
#include "platform/world/world_object.h"

namespace velmora {

class AvatarPool : public WorldScript {
 public:
  static std::shared_ptr<AvatarPool> Create();

  // Loads the skeleton data and builds the first skeleton. Missing data is logged, and the pool then lends nothing.
  Observable<Unit> InitAsObservable();

  // An empty pool grows by one. Null without skeleton data.
  std::shared_ptr<SkeletonAnimation> Spawn(const WorldObject& spawner);
  // Keeps the last skeleton and destroys any other.
  void Despawn(SkeletonAnimation& skeletonAnimation);

 private:
  WorldObject BuildSkeleton(const WorldObject& parent);

  std::shared_ptr<const SkeletonData> _skeletonData;
  int _nodeLength = 0;  // lent or not
};

}  // namespace velmora
