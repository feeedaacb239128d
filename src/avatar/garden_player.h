// An avatar standing in the garden: the player's own, or the partner's while they are online.
//
// The own avatar tells the partner's device what it does; that device replays it on its copy, which tells nobody.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "avatar/base_character.h"
#include "avatar/garden_player_parts.h"

namespace velmora {

struct ActionChainMB;
class AvatarBackground;
class GardenCharacterAnimation;
class NavigationAgent;

class GardenPlayer : public BaseCharacter {
 public:
  using Callback = std::function<void()>;

  static constexpr Vec3 kDefaultPosition{0, 0, 0.6f};
  // How long the card background usually takes to fade.
  static constexpr float kAnimationTime = 1;

  // Creation and dressing. The avatar brings its own navigation agent and card background.
  Observable<std::shared_ptr<GardenPlayer>> InitObservable(bool isPair, Vec3 position, bool isLoveArea);
  // `onError` follows `onCompleted` when a part could not be drawn as worn.
  void SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool initAnimation, bool willDisappear = false,
                          Callback onCompleted = {}, Callback onError = {});
  void SetBaseAnimation(int64_t actionId);

  bool isPair() const { return _isPair; }
  bool isPlayingWarpAnimation() const { return _isPlayingWarpAnimation; }
  bool isInLoveArea() const { return _isInLoveArea; }
  void SetIsInLoveArea(bool isInLoveArea) { _isInLoveArea = isInLoveArea; }
  void UpdateIsInLoveArea();
  // Has the avatar announced to the partner when the running warp ends.
  void SetIsToShowOnGround(bool isToShow) { _isToShowOnGround = isToShow; }

  // Movement. While it is switched off, moves and animated warps are ignored, and `onComplete` is never called.
  void SetMoveEnabled(bool isEnabled) { _isMoveEnabled = isEnabled; }
  void Move(Vec3 target, Callback onComplete = {});
  void DelayMove(Vec3 target, double delayTime);
  void DisposeDelayMove() { _delayedMoves.Clear(); }
  void StopMove(Callback onComplete = {});
  void Warp(Vec3 target);
  // To the default position, or to another spot of arrival; the pet follows.
  void WarpToDefault(Vec3 spot = kDefaultPosition);
  // The nearest walkable point, or the zero vector, which stands for none and to which no avatar warps.
  static Vec3 SampleWarpPosition(Vec3 point);
  // With a `pinParent`, a map pin marks the target.
  Observable<Unit> WarpWithAnimationObservable(Vec3 target, bool isLoveArea, WorldObject pinParent = {});

  // Actions. Each emits the id once played; one that is cut short by a walk or another action is abandoned.
  Observable<int64_t> PlayActionObservable(int64_t actionId);
  Observable<int64_t> PlayeTaskClearActionObservable(bool isFemale);
  void SetLastAction(int64_t actionId);
  void ClearLastAction() { _lastAction = {}; }
  // The chain that an answer, played at `position`, forms with this avatar's last action; null for none.
  const ActionChainMB* FindAchievedActionChain(int64_t actionId, Vec3 position) const;

  // Telling the partner.
  void TellPairWillAppear();
  void TellPairWillDisappear() const;
  void TellWarp(Vec3 target, bool isLoveArea);
  void TellAction(int64_t actionId) const;
  void TellActionChain(int64_t actionChainId) const;
  void TellChat(const std::string& message) const;
  void TellFixedMessage(FixedMessageType type) const;
  void TellStamp(int64_t stampId) const;
  void TellAvatarUpdate() const;

  // Look, pet and balloons.
  void DoFade(bool isFadeIn, bool withoutAnimation) const;
  void FlipX(bool isFlipped) const;
  // The object that draws the avatar; absent until it is dressed.
  WorldObject GetMeshRenderer() const;
  GardenCharacterAnimation* characterAnimation() const { return _characterAnimation.get(); }
  void SetGardenPetProperty(const std::shared_ptr<AvatarPet>& pet) { _pet = pet; }
  template <class Pet = AvatarPet>
  std::shared_ptr<Pet> GetGardenPetProperty() const {
    return std::static_pointer_cast<Pet>(_pet.lock());
  }
  void ReleasePet();
  Observable<Unit> AddChatBalloonObservable(MQMessageType type, std::string message, int64_t value) const;
  void ReleaseBalloon() const;

  // The card background.
  void SetAvatarBackgroundImage(int64_t backgroundId) const;
  void ShowBackground(bool isOn, bool isAvatarBackgroundOnly, float animationTime, Callback onFaded = {}) const;
  void ShowGrayOutPanel(bool isOn) const;
  void ShowAvatarBackgroundCopyRight(bool isShow) const;
  AvatarBackground* avatarBackground() const { return _avatarBackground.get(); }

  // The touch input. Without one, these do nothing.
  void AttachGardenPlayerInput(const std::shared_ptr<AvatarInput>& input) { _input = input; }
  void StopInertialMovementMode() const;
  Hold DisableInput() const;
  Hold DisablePinchInput() const;
  void SetDoubleTapEnabled(bool isEnabled) const;
  void SetScreenShotMode(bool isOn) const;
  void OnClickGardenElement(const WorldObject& element) const;

 private:
  struct LastAction {
    int64_t actionId = 0;
    DateTime time;
  };

  void Awake() override;
  void OnDestroy() override;
  Observable<Unit> FlyObservable(Vec3 target) const;
  void Land(Vec3 target);
  // Null unless this is the own avatar and the partner is there to be told.
  AvatarPublisher* Listener() const;

  std::shared_ptr<NavigationAgent> _agent;
  std::shared_ptr<GardenCharacterAnimation> _characterAnimation;
  std::shared_ptr<AvatarBackground> _avatarBackground;
  // Their objects own these, and they in turn may hold the avatar.
  std::weak_ptr<AvatarPet> _pet;
  std::weak_ptr<AvatarBalloons> _balloons;
  std::weak_ptr<AvatarInput> _input;

  bool _isPair = false;
  bool _isPlayingWarpAnimation = false;
  bool _isInLoveArea = false;
  bool _isToShowOnGround = false;
  bool _isMoveEnabled = true;
  std::optional<Vec3> _nextPosition;
  LastAction _lastAction;
  Lifetime _delayedMoves;
  Subscription _arrivalWatch;
};

}  // namespace velmora
