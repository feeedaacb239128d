/*
 * Moves and animates a pet with a navigation agent on the outer object and a skeleton on a child
 * body, so fades touch the body while hops and warps move the object. Init has to run first, as it
 * sets the row, the agent and the skeleton that the other methods use. While the pet roams, each
 * update chases the player and turns the pet by its sideways movement. Warp hops and the picture
 * pose switch roaming off, place the object themselves and switch it on again. Waiting starts a
 * count towards sleep, and the sleep animation leads back to waiting.
 */
#include "scene/field/garden_pet_property.h"

#include "avatar/avatar_background.h"
#include "avatar/garden_player.h"
#include "base/format.h"
#include "base/scheduler.h"
#include "master/constants/garden.h"
#include "platform/navigation/navigation.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"
#include "scene/garden_manager.h"

namespace velmora {
namespace {

constexpr int kTrack = 1;
constexpr float kSpeed = 3.5f;
constexpr float kArrivedDistance = 1.5f;
constexpr float kFacingSpeed = 0.01f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kHopSeconds = 1.3f;
constexpr Vec3 kInitialPositionOffset{0.7f, 0, 0};
constexpr Vec3 kHop{0, 3, 3};
// The places of a pet in the dress-up preview are given for an avatar this much larger.
constexpr float kPreviewScale = 1.84f;

Vec3 GetSamplePosition(Vec3 position) { return Navigation::SamplePosition(position, 3).value_or(position); }

}  // namespace

void GardenPetProperty::Init(const PetMB& pet, const std::shared_ptr<GardenPlayer>& player) {
  // Only the address of the row is kept, so the row has to outlive the pet.
  _pet = &pet;
  _player = player;
  _body = object().CreateChild("petBody");
  _skeletonAnimation = _body.Add<SkeletonAnimation>(SkeletonData::Load(Format("Garden/Object/Pet/{0}", pet.id)));
  _body.Add<GardenPetCollider>();
  _body.SetCollider(StandingBox(1.1f, 1.2f));
  _agent = object().Add<NavigationAgent>(kSpeed);
  Warp(player->object().Position(), true);
  PlayWaitAnimation(true);
  // The pet of a hidden partner starts invisible too, at once and with no visible fade.
  if (player->isPair() && !(player->isInLoveArea() && GardenManager::CanShowAvatar())) DoFade(false, true);
  OnUpdate([this] {
    if (!_isRoaming) return;
    Follow();
    Face();
  });
}

void GardenPetProperty::Follow() {
  const std::shared_ptr<GardenPlayer> player = _player.lock();
  if (!player) return;
  // A path is searched only when there is a new place to go to.
  const Vec3 target = player->object().Position();
  // After a warp the stored place is empty, which differs from any target, so the next update
  // searches a path even if the player has not moved.
  if (std::exchange(_followedPosition, target) != target) _agent->SetDestination(target);

  const bool hasArrived = _agent->RemainingDistance() < kArrivedDistance;
  // Acts only on a change: a walking pet at distance 1.2 stops and waits, and at 2.0 it sets off
  // again. Without this check the walk or wait animation would be requested on every update.
  if (hasArrived == _agent->isStopped()) return;
  _agent->SetStopped(hasArrived);
  hasArrived ? PlayWaitAnimation(true) : PlayLoop(_pet->walkAnimationName);
}

void GardenPetProperty::Face() {
  const float x = object().Position().x;
  const float moved = x - std::exchange(_oldX, x);
  // The threshold is a speed, so it scales with the frame time: at 60 updates a second, moves
  // below about 0.00017 units leave the facing alone.
  if (moved != 0 && std::abs(moved) >= kFacingSpeed * Time::Delta()) FlipX(moved > 0);
}

void GardenPetProperty::SetRoaming(bool isRoaming) {
  _isRoaming = isRoaming;
  // With the agent off, tweens and SetPosition alone decide where the object is. Switching it on
  // again starts from navigable ground near that place.
  _agent->SetEnabled(isRoaming);
  if (isRoaming) Warp(object().Position(), false);
}

void GardenPetProperty::PlayLoop(const std::string& animation) {
  // A pet with no walk or warp of its own goes on as it was, its count towards sleep too.
  if (animation.empty()) return;
  _sleepAnimationTimer.Dispose();
  _skeletonAnimation->state().SetAnimation(kTrack, animation, true);
}

void GardenPetProperty::PlayOnceThenWait(const std::string& animation) {
  const AnimationState::Entry entry = _skeletonAnimation->state().SetAnimation(kTrack, animation, false);
  // With no entry there is no completion to lead back to waiting, so the sleep count is left
  // running.
  if (!entry) return;
  _sleepAnimationTimer.Dispose();
  entry->onComplete = [this] { PlayWaitAnimation(true); };
}

void GardenPetProperty::PlayWaitAnimation(bool isSetSleepAnimationTimer) {
  // A pet with nothing to play while waiting goes on with what it plays, and so never dozes off.
  if (_pet->waitAnimationName.empty()) return;
  // A wait loop that already plays is not restarted, as PlayLoop would also throw away the running
  // sleep count.
  if (_skeletonAnimation->AnimationName(kTrack) != _pet->waitAnimationName) PlayLoop(_pet->waitAnimationName);
  if (!isSetSleepAnimationTimer) return _sleepAnimationTimer.Dispose();
  // Repeated calls do not put sleep off: the first count runs on.
  if (_sleepAnimationTimer.IsActive()) return;
  const auto sleep = [this] { PlayOnceThenWait(_pet->sleepAnimationName); };
  _sleepAnimationTimer = Delay(ConstPet::UntilSleepTime()).Subscribe(sleep).AddTo(lifetime());
}

void GardenPetProperty::PlayTapAnimation() {
  if (_skeletonAnimation->AnimationName(kTrack) != _pet->walkAnimationName) PlayOnceThenWait(_pet->tappedAnimationName);
}

void GardenPetProperty::DoFade(bool isFadeIn, bool withoutAnimation) {
  // An earlier fade would go on pulling the alpha towards its own end.
  Tween::KillAll(_body);
  const Tween fade = Tween::Fade(_body, isFadeIn ? 1 : 0, kFadeSeconds);
  if (withoutAnimation) fade.Complete();
}

void GardenPetProperty::FlipX(bool isRight) { _skeletonAnimation->skeleton().scaleX = isRight ? -1 : 1; }

void GardenPetProperty::Warp(Vec3 position, bool isAddInitialOffset) {
  _agent->Warp(GetSamplePosition(isAddInitialOffset ? position + kInitialPositionOffset : position));
  // Without this, Face would take the jump for a walk and might turn the pet.
  _oldX = object().Position().x;
  _followedPosition.reset();
}

// Runs for 3.1 seconds (1.2 + 0.6 + 1.3). The 0.5 second fade-out ends within the 0.6 second
// pause. With `withoutFadeIn` the pet is left invisible.
Observable<Unit> GardenPetProperty::PlayWarpBalloonAndFadeAnimationObservable(bool withoutFadeIn) {
  PlayLoop(_pet->warpAnimationName);
  co_await Delay(1.2);
  DoFade(false, false);
  co_await Delay(0.6);
  if (!withoutFadeIn) DoFade(true, false);
  co_await Delay(kHopSeconds);
  PlayWaitAnimation(true);
  co_return {};
}

// Also lasts 3.1 seconds (1.3 + 0.5 + 1.3). For a destination of (2, 0, 1) the pet lands at (2.7,
// 0, 1), coming down from (2.7, 3, 4). A killed tween counts as finished, so roaming still
// resumes.
Observable<Unit> GardenPetProperty::PlayWarpMoveAnimationObservable(Vec3 playerDestination) {
  const Vec3 landing = playerDestination + kInitialPositionOffset;
  SetRoaming(false);
  co_await Tween::Move(object(), object().Position() + kHop, kHopSeconds).SetEase(Ease::InOutQuad).FinishedOrKilled();
  co_await Delay(0.5);
  object().SetPosition(landing + kHop);
  co_await Tween::Move(object(), landing, kHopSeconds).SetEase(Ease::InOutQuad).FinishedOrKilled();
  SetRoaming(true);
  PlayWaitAnimation(true);
  co_return {};
}

void GardenPetProperty::SetThumbnailPosition(const UserAvatarInfo& userAvatar) {
  const std::shared_ptr<GardenPlayer> player = _player.lock();
  if (!player || _pet->positionList.empty()) return;
  // The outfit's index may still be that of another pet, with more places.
  const auto index = static_cast<size_t>(userAvatar.petPositionListIndex);
  // Index 4 with three places gives place 0, and so does a negative index, which the cast turns
  // into a huge one.
  const PetPositionMI& place = _pet->positionList[index < _pet->positionList.size() ? index : 0];
  FlipX(false);
  SetRoaming(false);
  PlayWaitAnimation(false);
  // Over the card in either place: before the avatar or just behind it.
  _body.SetDrawOrder({.order = place.isFront ? AvatarCardOrder::kPetInFront : AvatarCardOrder::kPetBehind});
  object().SetPosition(player->object().Position() + Vec3{place.x / kPreviewScale, place.y / kPreviewScale, 0});
}

void GardenPetProperty::LeaveThumbnailPosition() { SetRoaming(true); }

}  // namespace velmora
