/*
 * Dresses the battle avatar once its outfit is ready and passes actions on to its animation. That
 * animation is created with the first outfit and reused for later ones.
 */
#include "avatar/battle_player.h"

#include "avatar/character_animation.h"
#include "base/random.h"

namespace velmora {
namespace {

constexpr int64_t kOnGrowthActionIds[] = {9, 13, 14, 15};

}  // namespace

Observable<std::shared_ptr<BattlePlayer>> BattlePlayer::InitObservable() {
  co_return std::static_pointer_cast<BattlePlayer>(shared_from_this());
}

void BattlePlayer::SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool isFlip, bool initAnimation) {
  if (!object()) return;
  const auto show = [this, isFlip, initAnimation] {
    if (!_characterAnimation) _characterAnimation = object().Add<BattleCharacterAnimation>();
    // The pool is handed over before the asset, so that it is there when the animation is set up.
    _characterAnimation->SetAvatarPool(_avatarPool);
    _characterAnimation->SetFlipX(isFlip);
    _characterAnimation->SetAnimationObject(_asset, initAnimation);
  };
  // The subscription is tied to this player, because the callback uses its members.
  PrepareOutfit(userAvatar).Subscribe(show).AddTo(*this);
}

Observable<int64_t> BattlePlayer::PlayActionObservable(int64_t actionId) {
  // Until the first outfit has been shown there is nothing to animate, and the action yields 0 at
  // once.
  return _characterAnimation ? _characterAnimation->PlayActionObservable(actionId) : Observable<int64_t>::Return(0);
}

Observable<int64_t> BattlePlayer::PlayOnGrowthActionObservable() {
  return PlayActionObservable(Random::Pick(kOnGrowthActionIds));
}

Observable<int64_t> BattlePlayer::PlayOnFinishActionObservable(bool isFemale) {
  return PlayActionObservable(CelebrationActionId(isFemale));
}

}  // namespace velmora
