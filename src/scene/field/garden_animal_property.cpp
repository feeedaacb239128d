/*
 * Turns a visit record into an animal standing in the field. The constructor places the skeleton
 * at its target and starts the waiting loop; SetUserAnimal then supplies the record that drives
 * the stay timer and the sparkle. When the stay runs out, by the timer or at once for a record
 * already over, Leave hands the object to GardenAnimalManager to be destroyed.
 */
#include "scene/field/garden_animal_property.h"

#include "base/scheduler.h"
#include "platform/skeleton/skeleton_animation.h"
#include "rules/picturebook.h"
#include "scene/field/field_marks.h"
#include "scene/field/garden_animal_manager.h"
#include "server/context/application_context.h"

namespace velmora {
namespace {

constexpr int kTrack = 0;

}  // namespace

double SecondsLeft(const UserAnimalInfo& visit) {
  // A stay of 600 seconds that began 450 seconds ago gives 150; the result is zero or negative
  // once the stay is over.
  return static_cast<double>(visit.durationTime) - (QenEnv::Now() - visit.appearTime).TotalSeconds();
}

GardenAnimalProperty::GardenAnimalProperty(const std::shared_ptr<const SkeletonData>& data,
                                           AnimalTargetDecorationMI target)
    : _target(std::move(target)), _skeletonAnimation(object().Add<SkeletonAnimation>(data)) {
  object().SetLocalPosition({_target.x, _target.y, _target.z});
  object().SetCollider(StandingBox(1.8f, 1.9f));
  _skeletonAnimation->state().SetAnimation(kTrack, _target.waitAnimationName, true);
}

bool GardenAnimalProperty::IsCaptured() const { return _userAnimal.captureTime > QenEnv::Epoch(); }

void GardenAnimalProperty::SetUserAnimal(const UserAnimalInfo& userAnimal) {
  _userAnimal = userAnimal;
  // Dropped before the early return as well, so that no timer of the former record is left
  // pending.
  _stay.Dispose();
  if (SecondsLeft(userAnimal) <= 0) return Leave();
  _stay = Delay(SecondsLeft(userAnimal)).Subscribe([this] { Leave(); }).AddTo(lifetime());

  if (userAnimal.appearTime < userAnimal.captureTime) return RemoveEffect();
  if (_effectInstance) return;
  const auto& data = ApplicationContext::UserData();
  _effectInstance =
      AddTwinkle(object(), 1, PicturebookUtil::IsNew(data, PicturebookCategoryType::Animal, userAnimal.animalId));
}

void GardenAnimalProperty::PlayTapAnimation() {
  AnimationState& state = _skeletonAnimation->state();
  // The tap plays once on the waiting loop's own track, so the loop has to be queued again behind
  // it; without a loop to return to, no tap is played.
  if (_target.waitAnimationName.empty() || !state.SetAnimation(kTrack, _target.tappedAnimationName, false)) return;
  state.AddAnimation(kTrack, _target.waitAnimationName, true);
}

void GardenAnimalProperty::Leave() { GardenAnimalManager::DestroyProperty(object().Get<GardenAnimalProperty>()); }

}  // namespace velmora
