/*
 * Binds a garden avatar's look, actions, pet, balloons, card background and touch input to one
 * object. Awake creates the navigation agent and the background, which the other methods use
 * unchecked. The animation exists only once the first outfit is ready, and pet, balloons and input
 * may vanish at any time, so these are tested before each use. Each action played to its end is
 * remembered with its time, and a later answer is matched against it to find an action chain.
 */
#include "avatar/garden_player.h"

#include "avatar/avatar_background.h"
#include "avatar/character_animation.h"
#include "base/process_state.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "platform/navigation/navigation.h"
#include "platform/world/world.h"
#include "records/qen_env.h"

namespace velmora {
namespace {

constexpr float kWalkingSpeed = 3.5f;

}  // namespace

AvatarHookTable& AvatarHooks() {
  static Resettable<AvatarHookTable> hooks;
  return *hooks;
}

void GardenPlayer::Awake() {
  _agent = object().Add<NavigationAgent>(kWalkingSpeed);
  _avatarBackground = object().CreateChild("AvatarBackground").Add<AvatarBackground>();
}

void GardenPlayer::OnDestroy() {
  // Pending moves end first, so that none reaches an avatar being torn down. The pet is an object
  // of its own and has to be destroyed explicitly.
  _delayedMoves.End();
  ReleasePet();
  BaseCharacter::OnDestroy();
}

Observable<std::shared_ptr<GardenPlayer>> GardenPlayer::InitObservable(bool isPair, Vec3 position, bool isLoveArea) {
  _isPair = isPair;
  _isInLoveArea = isLoveArea;
  // Balloons must already be a direct child at this point. If there are none, balloon calls finish
  // at once without showing anything.
  for (const WorldObject& child : object().Children()) {
    if (const auto balloons = child.Get<AvatarBalloons>()) _balloons = balloons;
  }
  Warp(position);
  co_return std::static_pointer_cast<GardenPlayer>(shared_from_this());
}

void GardenPlayer::SetAvatarAnimation(const UserAvatarInfo& userAvatar, bool initAnimation, bool willDisappear,
                                      Callback onCompleted, Callback onError) {
  if (!object()) return;
  const auto show = [=, this](bool isAsWorn) {
    // Runs when the outfit is ready, and reads the members as they are then, not as they were at
    // the call.
    SetAvatarBackgroundImage(currentUserAvatar.backgroundId);
    if (!_characterAnimation) _characterAnimation = object().Add<GardenCharacterAnimation>();
    // The pool has to be set before SetAnimationObject, which takes the skeleton from it.
    _characterAnimation->SetAvatarPool(_avatarPool);
    _characterAnimation->SetFlipX(false);
    _characterAnimation->SetAnimationObject(_asset, initAnimation && !willDisappear);
    // An avatar about to disappear gets no fade-in and is made transparent at once, together with
    // its pet. This has to follow the dressing, because without a skeleton the fade does nothing.
    if (willDisappear) DoFade(false, true);
    if (onCompleted) onCompleted();
    if (!isAsWorn && onError) onError();
  };
  PrepareOutfit(userAvatar).Subscribe(show).AddTo(*this);
}

void GardenPlayer::SetBaseAnimation(int64_t actionId) {
  AnimationNameInfo names;
  names.SetIdleAnimationName(actionId);
  // Replaces the whole set of names, not just idle, and lasts until the next dressing. Before the
  // first one the call has no effect.
  if (_characterAnimation) _characterAnimation->SetAnimationNameInfo(std::move(names));
}

void GardenPlayer::UpdateIsInLoveArea() {
  int loveAreaLead = 0;
  for (const WorldObject& other : World::Overlap({object().Position(), Vec3{1, 1, 1} * object().Scale()})) {
    // Each overlapping area has one vote: two love areas and one other give 1, which counts as
    // inside. A tie, or no area at all, counts as outside.
    if (const auto area = other.Get<AvatarArea>()) loveAreaLead += area->isLoveArea() ? 1 : -1;
  }
  _isInLoveArea = loveAreaLead > 0;
}

Observable<int64_t> GardenPlayer::PlayActionObservable(int64_t actionId) {
  if (_characterAnimation) co_await _characterAnimation->PlayActionObservable(actionId);
  // Recorded after playing, so the time allowed for an answer runs from the end of the action, and
  // one that was cut short is not recorded. An avatar not yet dressed records it at once.
  SetLastAction(actionId);
  co_return actionId;
}

Observable<int64_t> GardenPlayer::PlayeTaskClearActionObservable(bool isFemale) {
  return PlayActionObservable(CelebrationActionId(isFemale));
}

void GardenPlayer::SetLastAction(int64_t actionId) { _lastAction = {actionId, QenEnv::Now()}; }

const ActionChainMB* GardenPlayer::FindAchievedActionChain(int64_t actionId, Vec3 position) const {
  const ActionChainMB* chain = GetMasterOf<ActionChainMB>().Find([&](const ActionChainMB& row) {
    return row.baseActionId == _lastAction.actionId && row.responseActionId == actionId;
  });
  // The limit itself is already too late: with 5 seconds allowed, an answer after 4 seconds counts
  // and one after exactly 5 does not.
  if (!chain || _lastAction.time + TimeSpan::FromSeconds(chain->responseLimitTime) <= QenEnv::Now()) return nullptr;
  return Distance(object().Position(), position) < chain->distance ? chain : nullptr;
}

void GardenPlayer::DoFade(bool isFadeIn, bool withoutAnimation) const {
  if (_characterAnimation) _characterAnimation->DoFade(isFadeIn, withoutAnimation);
  if (const auto pet = _pet.lock()) pet->DoFade(isFadeIn, withoutAnimation);
}

void GardenPlayer::FlipX(bool isFlipped) const {
  // Turns the avatar alone; a pet has to be flipped separately, as WarpToDefault does.
  if (_characterAnimation) _characterAnimation->SetFlipX(isFlipped);
}

WorldObject GardenPlayer::GetMeshRenderer() const {
  return _characterAnimation ? _characterAnimation->AnimationObject() : WorldObject();
}

void GardenPlayer::ReleasePet() {
  if (const auto pet = _pet.lock()) pet->object().Destroy();
  _pet.reset();
}

Observable<Unit> GardenPlayer::AddChatBalloonObservable(MQMessageType type, std::string message, int64_t value) const {
  const auto balloons = _balloons.lock();
  // A finished observable stands in for missing balloons, so that a caller waiting for the message
  // is not held up.
  return balloons ? balloons->AddChatBalloonObservable(type, std::move(message), value) : Observable<Unit>::Return();
}

void GardenPlayer::ReleaseBalloon() const {
  if (const auto balloons = _balloons.lock()) balloons->ReleaseBalloon();
}

void GardenPlayer::SetAvatarBackgroundImage(int64_t backgroundId) const { _avatarBackground->SetImage(backgroundId); }

void GardenPlayer::ShowBackground(bool isOn, bool isAvatarBackgroundOnly, float animationTime, Callback onFaded) const {
  const WorldObject avatar = GetMeshRenderer();
  // Raised before the fade begins, so that the avatar stands in front of the card while it
  // appears.
  if (isOn) avatar.SetDrawOrder({.order = AvatarCardOrder::kAvatar});
  _avatarBackground->object().SetActive(true);
  ShowGrayOutPanel(true);
  _avatarBackground->FadeBackgroundPanel(isOn, animationTime, std::move(onFaded));
  if (isAvatarBackgroundOnly) return;

  // When hiding, the normal draw orders return only after the panel has faded, since the avatar
  // would otherwise change layers while it is still visible. The callback captures no `this`, and
  // the pet weakly, as it may be released meanwhile.
  _avatarBackground->FadeGrayoutPanel(isOn, animationTime, [isOn, avatar, weakPet = _pet] {
    if (isOn) return;
    avatar.SetDrawOrder({});
    if (const auto pet = weakPet.lock()) pet->GetMeshRenderer().SetDrawOrder({});
  });
}

void GardenPlayer::ShowGrayOutPanel(bool isOn) const { _avatarBackground->grayoutPanel().SetActive(isOn); }

void GardenPlayer::ShowAvatarBackgroundCopyRight(bool isShow) const { _avatarBackground->ShowCopyright(isShow); }

void GardenPlayer::StopInertialMovementMode() const {
  if (const auto input = _input.lock()) input->StopInertialMovementMode();
}

Hold GardenPlayer::DisableInput() const {
  const auto input = _input.lock();
  // The empty hold lets callers keep and drop the result without asking whether there is an input.
  return input ? input->DisableInput() : Hold();
}

Hold GardenPlayer::DisablePinchInput() const {
  const auto input = _input.lock();
  return input ? input->DisablePinchInput() : Hold();
}

void GardenPlayer::SetDoubleTapEnabled(bool isEnabled) const {
  if (const auto input = _input.lock()) input->SetDoubleTapEnabled(isEnabled);
}

void GardenPlayer::SetScreenShotMode(bool isOn) const {
  if (const auto input = _input.lock()) input->SetScreenShotMode(isOn);
}

void GardenPlayer::OnClickGardenElement(const WorldObject& element) const {
  if (const auto input = _input.lock()) input->OnClickGardenElement(element);
}

}  // namespace velmora
