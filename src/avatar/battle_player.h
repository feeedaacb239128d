// The avatar that stands on a battle stage.
#pragma once

#include "avatar/base_character.h"

namespace velmora {

class BattleCharacterAnimation;

class BattlePlayer : public BaseCharacter {
 public:
  Observable<std::shared_ptr<BattlePlayer>> InitObservable();
  void SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool isFlip, bool initAnimation);

  // Each emits the action's id when it has played, or 0 at once while the avatar is not dressed.
  Observable<int64_t> PlayActionObservable(int64_t actionId);
  Observable<int64_t> PlayOnGrowthActionObservable();
  Observable<int64_t> PlayOnFinishActionObservable(bool isFemale);

 private:
  std::shared_ptr<BattleCharacterAnimation> _characterAnimation;
};

}  // namespace velmora
