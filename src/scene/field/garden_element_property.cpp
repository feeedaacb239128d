/*
 * Shows an element's current phase as a skeleton or a still picture and moves it between phases
 * and decorations. SetAnimationObservable and ShowSpriteObservable each build their own form and
 * remove the other. The obstacle and the tap box are both measured from the phase's still picture,
 * even while the skeleton is shown. Phases loop on one track; a decoration change plays on a
 * second track above it, while the change to a next phase replaces the loop on the phase track
 * itself.
 */
#include "scene/field/garden_element_property.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/scheduler.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "platform/navigation/navigation.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/element_animation.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_animal_property.h"
#include "scene/garden_scenery.h"
#include "server/context/application_context.h"
#include "services/core/config_data.h"
#include "services/core/vibration/vibration.h"

namespace velmora {
namespace {

constexpr int kPhaseTrack = 0;
constexpr int kTransitionTrack = 1;
// The shares of its picture that an element blocks on the ground, and that take taps.
constexpr float kFootprint = 0.55f;
constexpr float kTappable = 0.8f;
constexpr float kObstacleDepth = 0.9f;

std::string ImageAddress(int64_t elementId, int phaseNumber) {
  return Format("Garden/Object/ElementImage/{0}/{1}", elementId, phaseNumber);
}

}  // namespace

Observable<Unit> GardenElementProperty::SetAnimationObservable(int trackNo, int phaseNumber, bool isLoop) {
  if (!_animation) {
    const auto data =
        SkeletonData::Load(ConfigData::Instance().gardenElementPath + "/" + std::to_string(userElement.elementId));
    if (data) _animation = object().CreateChild("animation").Add<SkeletonAnimation>(data);
    // A new skeleton wears its default skin.
    ChangeDecoration(std::exchange(_decorationId, 0), false);
  }
  const std::string phase = std::to_string(phaseNumber);
  // Asking again for the phase that already plays on this track leaves it running instead of
  // starting it over.
  if (_animation && _animation->AnimationName(trackNo) != phase) {
    _animation->state().SetAnimation(trackNo, phase, isLoop);
    // A loop is how an element idles; growing from one phase into the next shows in every frame.
    _animation->posesPerSecond = isLoop ? kAmbientStepsPerSecond : 0;
    _animation->Redraw();
  }
  _image.Destroy();
  return Observable<Unit>::Return();
}

Observable<Unit> GardenElementProperty::ShowSpriteObservable(int phaseNumber) {
  if (!_image) _image = object().CreateChild("image");
  const std::string address = ImageAddress(userElement.elementId, phaseNumber);
  _image.SetPicture(Pictures::Exists(address) ? address : "");
  // The member is emptied as its object is destroyed, so the null checks on _animation elsewhere
  // stay truthful and a later SetAnimationObservable loads a new skeleton.
  if (_animation) std::exchange(_animation, nullptr)->sceneObject().Destroy();
  return Observable<Unit>::Return();
}

Vec2 GardenElementProperty::SizeInPhase(int phaseNumber) const {
  return Pictures::SizeOf(ImageAddress(userElement.elementId, phaseNumber)) / kPictureUnitsPerWorldUnit;
}

void GardenElementProperty::SetObstacle(int phaseNumber) {
  _obstacle.Destroy();
  // A picture 2 units wide blocks a strip 1.1 wide, from -0.55 to 0.55, and 0.9 deep. A width of
  // zero leaves the element without an obstacle.
  const float width = SizeInPhase(phaseNumber).x * kFootprint;
  if (width <= 0) return;
  _obstacle = object().CreateChild("obstacle");
  _obstacle.Add<NavigationShape>(GroundKind::Obstacle, Rect{-width / 2, 0, width, kObstacleDepth});
}

void GardenElementProperty::SetFunctionalProperty(int phaseNumber) {
  const Vec2 size = SizeInPhase(phaseNumber) * kTappable;
  size.x > 0 ? object().SetCollider(StandingBox(size.x, size.y)) : object().RemoveCollider();
}

void GardenElementProperty::ChangeDecoration(int64_t decorationId, bool isPlayAnimation) {
  // The id is stored even when there is no skeleton to dress, so that a skeleton made later can
  // put it on. An unchanged id does nothing, which is why SetAnimationObservable resets the field
  // to 0 before it passes the old id back in.
  if (std::exchange(_decorationId, decorationId) == decorationId) return;
  if (const DecorationMB* decoration = GetMasterOf<DecorationMB>().Get(decorationId); decoration && _animation) {
    if (isPlayAnimation) PlayDecorationTransitionAnimation();
    _animation->skeleton().SetSkin(decoration->skinName);
    _animation->Redraw();
  }

  // An animal that came for the placed decoration hides while another one is previewed.
  const auto* placed =
      FindBy(ApplicationContext::UserData().userDecorationList, &UserDecorationInfo::id, userElement.userDecorationId);
  for (const auto& animal : GardenAnimalManager::propertyList()) {
    if (placed && animal->userAnimal().userDecorationId == placed->id) {
      animal->object().SetActive(placed->decorationId == decorationId);
    }
  }
}

void GardenElementProperty::PlayDecorationTransitionAnimation() {
  AnimationState& state = _animation->state();
  const std::string transition =
      ElementUtil::GetTransitionAnimationName(ElementUtil::GetPreviousAnimationNo(*_animation));
  // The change is laid over a running phase, so with nothing on the phase track only the skin is
  // swapped, without a transition.
  const AnimationState::Entry running = state.GetCurrent(kPhaseTrack);
  const AnimationState::Entry change = running ? state.SetAnimation(kTransitionTrack, transition, false) : nullptr;
  if (!change) return;
  running->alpha = 0;
  // The phase starts its loop again beneath the change, hidden until the change has played.
  const AnimationState::Entry phase = state.SetAnimation(kPhaseTrack, std::string(running->name()), true);
  if (!phase) {
    // The phase could not be restarted, so the change is taken off and the former loop made
    // visible again; otherwise the element would be left with its phase hidden.
    state.ClearTrack(kTransitionTrack);
    running->alpha = 1;
    return;
  }
  phase->alpha = 0;
  // The phase below is hidden at this point, so the change takes over at full strength instead of
  // blending in.
  change->mixDuration = 0;
  change->onComplete = [&state, phase] {
    phase->alpha = 1;
    state.ClearTrack(kTransitionTrack);
  };
}

Observable<Unit> GardenElementProperty::PlayTaskCompleteAnimationObservable(float playTime, float durationTime) {
  co_await Delay(playTime);
  // During the delay the element may have been switched to a still picture, which drops the
  // skeleton. The observable then ends without a transition and without the second wait.
  if (!_animation) co_return {};
  VibrationManager::Vibrate(VibrationConfig::elementChange);
  // Both names are worked out from the skeleton before SetAnimation below replaces what it is
  // playing.
  const std::string nextPhase = ElementUtil::GetNextAnimationName(*_animation);
  const std::string transition = ElementUtil::GetTransitionAnimationName(*_animation);
  const float length = _animation->DurationOf(transition);
  if (const AnimationState::Entry change = _animation->state().SetAnimation(kPhaseTrack, transition, false)) {
    change->mixDuration = 0;
    // The next phase is queued with the transition's length as its delay, so its loop takes over
    // when the transition has played.
    _animation->state().AddAnimation(kPhaseTrack, nextPhase, true, length);
  }
  // With a playTime of 1, a transition of 2 seconds and a durationTime of 0.5, the whole takes 3.5
  // seconds.
  co_return co_await Delay(durationTime + length);
}

}  // namespace velmora
