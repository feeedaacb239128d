// What the garden avatar and the battle avatar share: an outfit, its assembly and a pool of skeletons.
#pragma once

#include <memory>

#include "avatar/avatar_animation_asset.h"
#include "platform/world/world_object.h"

namespace velmora {

class AvatarPool;

class BaseCharacter : public WorldScript {
 public:
  UserAvatarInfo currentUserAvatar;

 protected:
  static constexpr int64_t CelebrationActionId(bool isFemale) { return isFemale ? 10 : 11; }

  // Assembles the outfit into `_asset` and has the pool ready. Emits whether every part could be drawn as worn.
  Observable<bool> PrepareOutfit(UserAvatarInfo userAvatar);
  void OnDestroy() override;

  AvatarAnimationAsset _asset;
  std::shared_ptr<AvatarPool> _avatarPool;
};

}  // namespace velmora
