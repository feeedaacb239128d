// How a garden avatar walks and warps, and what it tells the partner.
#include <utility>

#include "avatar/character_animation.h"
#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/log.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "platform/navigation/navigation.h"

namespace velmora {
namespace {

constexpr float kWarpSampleDistance = 3;
// Added to both ends of the flight: a warp to (1, 0, 2) comes down from (1, 3, 5).
constexpr Vec3 kFlightOffset{0, 3, 3};
constexpr float kFlightTime = 1.3f;
constexpr float kFlightPause = 0.5f;
constexpr double kMapPinTime = 2.8;

// Compares the squared length, so only points within 0.00001 of the origin count as none. The
// default position, with 0.36, is a real one.
bool IsNoPosition(Vec3 point) { return point.SqrLength() < 1e-10f; }

Observable<Unit> ShowMapPin(WorldObject parent, Vec3 target) {
  const WorldObject pin = parent.CreateChild("MapPinFx");
  // Removes the pin when the time is up and also when the warp is dropped before that.
  const Hold shown([pin] { pin.Destroy(); });
  pin.SetPosition(target);
  if (const auto data = SkeletonData::Load("Effect/MapPinFx"); data && pin) {
    pin.Add<SkeletonAnimation>(data)->state().SetAnimation(0, "drop", false);
  }
  // Waits just as long when the effect could not be loaded. The 2.8 seconds end before the flight
  // of 3.1 does, so the pin does not delay the landing.
  co_await Delay(kMapPinTime);
  co_return {};
}

}  // namespace

void GardenPlayer::Move(Vec3 target, Callback onComplete) {
  if (!_isMoveEnabled) return;
  Log(Format("Move: {0:0.0000}, {1:0.0000}, {2:0.0000}", target.x, target.y, target.z));
  _agent->SetDestination(target);
  // Keeps the destination the agent reports, which can differ from the requested target. A
  // disabled agent, as during a warp, leaves the position noted by TellWarp in place.
  if (_agent->isEnabled()) _nextPosition = _agent->Destination();
  if (AvatarPublisher* partner = Listener()) partner->Move(target);

  // A new move drops the callback of the one before, even when it brings none of its own.
  _arrivalWatch.Dispose();
  if (!onComplete) return;
  // A disabled agent counts as arrived, so a callback does not have to sit out a warp that
  // interrupts the walk.
  const auto hasArrived = [this] { return !_agent->isEnabled() || _agent->RemainingDistance() <= 0; };
  _arrivalWatch = EveryFrame().Where(hasArrived).First().Subscribe(std::move(onComplete)).AddTo(*this);
}

void GardenPlayer::DelayMove(Vec3 target, double delayTime) {
  // Whether movement is enabled is checked when the delay ends, not now. Several delayed moves can
  // be pending side by side.
  Delay(delayTime).Subscribe([this, target] { Move(target); }).AddTo(_delayedMoves);
}

void GardenPlayer::StopMove(Callback onComplete) {
  DisposeDelayMove();
  // Stopping is a move to the spot where the avatar stands, so the partner is told too. With
  // movement switched off it is ignored, though the delayed moves are already cancelled.
  Move(object().Position(), std::move(onComplete));
}

void GardenPlayer::Warp(Vec3 target) {
  _nextPosition.reset();
  _agent->Warp(target);
  // Without this the jump would look like a very fast step and start the walk animation for a
  // frame.
  if (_characterAnimation) _characterAnimation->ForgetMovement();
}

void GardenPlayer::WarpToDefault(Vec3 spot) {
  Warp(spot);
  FlipX(false);
  if (const auto pet = _pet.lock()) {
    pet->Warp(spot, true);
    pet->FlipX(false);
  }
}

Vec3 GardenPlayer::SampleWarpPosition(Vec3 point) {
  return Navigation::SamplePosition(point, kWarpSampleDistance).value_or(Vec3{});
}

Observable<Unit> GardenPlayer::WarpWithAnimationObservable(Vec3 target, bool isLoveArea, WorldObject pinParent) {
  // An ignored warp finishes at once, so callers waiting for it go on.
  if (!_isMoveEnabled || IsNoPosition(target)) co_return {};
  if (!_characterAnimation) {
    // Still being dressed, it has no balloon to fly by: it is set down there at once, so that the hold is not lost.
    Warp(target);
    if (const auto pet = _pet.lock()) pet->Warp(target, true);
    co_return {};
  }
  // The partner's avatar reappears only when it warps into the love area and the hook allows it to
  // be shown; otherwise it lands unseen. The own avatar always fades back in.
  const bool withoutFadeIn = _isPair && !(isLoveArea && AvatarHooks().canShowAvatar());

  // From here to the landing the flight sets the position, so the agent must not steer, and the
  // default animation must not take the flight for walking and replace the balloon.
  _agent->SetEnabled(false);
  _isPlayingWarpAnimation = true;
  _characterAnimation->StopDefaultAnimation();
  // If the warp is dropped on the way, the hold still lands the avatar on the target with agent
  // and animation switched on again.
  Hold airborne([this, target] { Land(target); });

  std::vector parts{_characterAnimation->PlayBalloonMovingActionObservable(withoutFadeIn), FlyObservable(target)};
  if (pinParent) parts.push_back(ShowMapPin(pinParent, target));
  if (const auto pet = _pet.lock()) {
    // A pet that is released on the way must not keep its avatar in the air.
    parts.push_back(pet->PlayWarpBalloonAndFadeAnimationObservable(withoutFadeIn).Maybe().AsUnit());
    parts.push_back(pet->PlayWarpMoveAnimationObservable(target).Maybe().AsUnit());
  }
  co_await WhenAll(parts);

  // Lands now and not at the end of the scope, because the announcement below sends the avatar's
  // position.
  airborne.Release();
  // The request holds for one landing and is cleared as it is read.
  if (std::exchange(_isToShowOnGround, false)) TellPairWillAppear();
  co_return {};
}

Observable<Unit> GardenPlayer::FlyObservable(Vec3 target) const {
  const WorldObject avatar = object();
  // Rises for 1.3 seconds, pauses for 0.5, jumps above the target at 1.8 and is down at 3.1. The
  // balloon's fade-out ends at 1.7, so the jump is not seen.
  return Tween::Sequence(avatar)
      .Append(Tween::Move(avatar, avatar.Position() + kFlightOffset, kFlightTime).SetEase(Ease::InOutQuad))
      .AppendInterval(kFlightPause)
      .AppendCallback([avatar, target] { avatar.SetPosition(target + kFlightOffset); })
      .Append(Tween::Move(avatar, target, kFlightTime).SetEase(Ease::InOutQuad))
      .Finished();
}

void GardenPlayer::Land(Vec3 target) {
  Warp(target);
  _characterAnimation->StartDefaultAnimation();
  _agent->SetEnabled(true);
  _isPlayingWarpAnimation = false;
}

AvatarPublisher* GardenPlayer::Listener() const {
  return !_isPair && AvatarHooks().isPairLoggedIn() ? AvatarHooks().publisher() : nullptr;
}

// This is how a partner who has just come online learns where the avatar is, so it does not ask whether they are.
void GardenPlayer::TellPairWillAppear() {
  if (_isPair) return;
  // Ends a walk or warp under way at its destination, so that the position sent is where the
  // avatar will stay and the partner's copy need not catch up.
  if (_nextPosition) Warp(*_nextPosition);
  if (AvatarPublisher* partner = AvatarHooks().publisher()) partner->PairWillAppear(object().Position(), _isInLoveArea);
}

void GardenPlayer::TellPairWillDisappear() const {
  if (AvatarPublisher* partner = Listener()) partner->PairWillDisappear();
}

void GardenPlayer::TellWarp(Vec3 target, bool isLoveArea) {
  // Noted even with nobody listening: if the partner appears before the landing,
  // TellPairWillAppear uses this target and not a point in mid-flight. Landing clears it through
  // Warp.
  if (!IsNoPosition(target)) _nextPosition = target;
  if (AvatarPublisher* partner = Listener()) partner->Warp(target, isLoveArea);
}

void GardenPlayer::TellAction(int64_t actionId) const {
  if (AvatarPublisher* partner = Listener()) partner->Action(actionId, object().Position());
}

void GardenPlayer::TellActionChain(int64_t actionChainId) const {
  if (AvatarPublisher* partner = Listener()) partner->ActionChain(actionChainId);
}

void GardenPlayer::TellChat(const std::string& message) const {
  if (AvatarPublisher* partner = Listener()) partner->Chat(message);
}

void GardenPlayer::TellFixedMessage(FixedMessageType type) const {
  if (AvatarPublisher* partner = Listener()) partner->SendFixedMessage(type);
}

void GardenPlayer::TellStamp(int64_t stampId) const {
  if (AvatarPublisher* partner = Listener()) partner->Stamp(stampId);
}

void GardenPlayer::TellAvatarUpdate() const {
  // Carries no outfit data, just the notice that something has changed.
  if (AvatarPublisher* partner = Listener()) partner->AvatarUpdate();
}

}  // namespace velmora
