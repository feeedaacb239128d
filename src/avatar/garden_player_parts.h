// What a garden avatar needs of the garden around it. The garden scene's components implement these.
#pragma once

#include <string>

#include "base/hold.h"
#include "base/hook.h"
#include "master/enums/notification.h"
#include "master/enums/pair.h"
#include "platform/world/world_object.h"

namespace velmora {

// Sends what the player's own avatar does to the partner's device.
class AvatarPublisher {
 public:
  virtual ~AvatarPublisher() = default;
  virtual void Move(Vec3 target) = 0;
  virtual void Warp(Vec3 target, bool isLoveArea) = 0;
  virtual void Action(int64_t actionId, Vec3 position) = 0;
  virtual void ActionChain(int64_t actionChainId) = 0;
  virtual void Chat(const std::string& message) = 0;
  virtual void SendFixedMessage(FixedMessageType type) = 0;
  virtual void Stamp(int64_t stampId) = 0;
  virtual void AvatarUpdate() = 0;
  virtual void PairWillAppear(Vec3 position, bool isLoveArea) = 0;
  virtual void PairWillDisappear() = 0;
};

// The pet that follows an avatar.
class AvatarPet : public WorldScript {
 public:
  virtual void DoFade(bool isFadeIn, bool withoutAnimation) = 0;
  virtual void FlipX(bool isRight) = 0;
  virtual void Warp(Vec3 position, bool isAddInitialOffset) = 0;
  virtual Observable<Unit> PlayWarpBalloonAndFadeAnimationObservable(bool withoutFadeIn) = 0;
  virtual Observable<Unit> PlayWarpMoveAnimationObservable(Vec3 playerDestination) = 0;
  // The object that draws the pet.
  virtual WorldObject GetMeshRenderer() const = 0;
};

// The chat balloons over an avatar: a component on a child of the avatar's object.
class AvatarBalloons {
 public:
  virtual ~AvatarBalloons() = default;
  virtual Observable<Unit> AddChatBalloonObservable(MQMessageType type, std::string message, int64_t value) = 0;
  virtual void ReleaseBalloon() = 0;
};

// An area of the ground: a component on an object with a collider.
class AvatarArea {
 public:
  virtual ~AvatarArea() = default;
  virtual bool isLoveArea() const = 0;
};

// The garden's touch input, which the player's own avatar carries.
class AvatarInput {
 public:
  virtual ~AvatarInput() = default;
  virtual void StopInertialMovementMode() = 0;
  virtual Hold DisableInput() = 0;
  virtual Hold DisablePinchInput() = 0;
  virtual void SetDoubleTapEnabled(bool isEnabled) = 0;
  virtual void SetScreenShotMode(bool isOn) = 0;
  virtual void OnClickGardenElement(const WorldObject& element) = 0;
};

// src/shell/app fills these in. As they stand, they describe a garden without a partner.
struct AvatarHookTable {
  Hook<bool()> isPairLoggedIn;
  Hook<bool()> canShowAvatar = [] { return true; };
  // Null while there is no garden window.
  Hook<AvatarPublisher*()> publisher;
};

AvatarHookTable& AvatarHooks();

}  // namespace velmora
