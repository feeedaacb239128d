/*
 * Drives a skeleton from the frame loop. Each update moves the animation state on by the scaled
 * frame time, and Redraw applies that state to the skeleton and hands the sprites to the world
 * object or, failing that, to the interface's sprite image. Between the two, the pose rate may
 * hold a redraw back.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <stdexcept>

#include "base/scheduler.h"
#include "platform/motion.h"
#include "platform/skeleton/playing_animation.h"
#include "platform/ui/controls.h"
#include "platform/world/world_node.h"
#include "platform/world/world_object.h"

namespace velmora {
namespace {

std::shared_ptr<const SkeletonData> Required(std::shared_ptr<const SkeletonData> data) {
  if (!data) throw std::invalid_argument("A skeleton animation needs skeleton data");
  return data;
}

}  // namespace

// The skeleton gets a copy of the pointer and is initialised before the state, since it is
// declared first; only then may the data be moved from.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, Rect view)
    : _skeleton(Required(data)), _state(std::move(data)), _view(view) {}

std::string_view SkeletonAnimation::AnimationName(int track) const {
  const auto entry = _state.GetCurrent(track);
  return entry ? entry->name() : std::string_view();
}

float SkeletonAnimation::DurationOf(std::string_view animation) const {
  const SkeletalAnimation* found = data().FindAnimation(animation);
  return found ? found->duration : 0;
}

void SkeletonAnimation::Redraw() {
  _state.Apply(_skeleton);
  if (const WorldObject object(sceneObject()); object) {
    // Dividing by the skeleton's own scale lets figures drawn at different resolutions come out at
    // their intended world size.
    _skeleton.FillSprites(_sprites, kPictureUnitsPerWorldUnit / data().pixelsPerUnit);
    object.ExchangeSprites(_sprites);
  } else {
    SpriteImage(sceneObject()).SetSprites(_skeleton.Sprites(), _view);
  }
}

// Idling figures step with the rest of a scene at rest, in the frames that the loop runs for it.
static_assert(SkeletonAnimation::kIdlePosesPerSecond == Platform::kRestingStepsPerSecond);

void SkeletonAnimation::Awake() {
  OnUpdate([this] {
    _state.Update(Time::Delta() * timeScale);
    // Poses are numbered from the common clock, so figures with one rate change in the same frame.
    // At 12 a second, 0.30 s gives pose 3 and 0.34 s gives pose 4. The state has already moved on
    // above, so a skipped redraw loses no time.
    const auto pose = static_cast<int64_t>(std::floor(Time::Now() * posesPerSecond));
    if (posesPerSecond > 0 && std::exchange(_lastPose, pose) == pose) return;
    const WorldNode::RestingChanges resting(isAtRest);
    Redraw();
  });
}

// Event handlers tend to hold whoever holds this component.
void SkeletonAnimation::OnDestroy() { _state.DropTracks(); }

std::string PlayingAnimation(const WorldNode& node) {
  constexpr int kTracksLookedAt = 4;
  for (const std::shared_ptr<Component>& component : node.components) {
    auto* skeleton = dynamic_cast<SkeletonAnimation*>(component.get());
    if (!skeleton) continue;
    // Goes from track 3 down to 0, passing over entries without a name. A component that plays
    // nothing leaves the search to the next one.
    for (int track = kTracksLookedAt - 1; track >= 0; --track) {
      if (const auto entry = skeleton->state().GetCurrent(track); entry && !entry->name().empty())
        return std::string(entry->name());
    }
  }
  return "";
}

}  // namespace velmora
