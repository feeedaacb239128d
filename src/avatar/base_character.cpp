/*
 * Loads an outfit, then creates the skeleton pool the first time one is prepared and keeps it for
 * later outfits.
 */
#include "avatar/base_character.h"

#include "avatar/avatar_pool.h"

namespace velmora {

Observable<bool> BaseCharacter::PrepareOutfit(UserAvatarInfo userAvatar) {
  currentUserAvatar = userAvatar;
  const bool isAsWorn = co_await _asset.LoadAsync(userAvatar, false);
  if (!_avatarPool) {
    _avatarPool = AvatarPool::Create();
    co_await _avatarPool->InitAsObservable();
  }
  co_return isAsWorn;
}

void BaseCharacter::OnDestroy() {
  // The pool is created as an object of its own, so it is destroyed explicitly.
  if (_avatarPool) _avatarPool->object().Destroy();
}

}  // namespace velmora
