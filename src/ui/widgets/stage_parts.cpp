/*
 * Slides the two belts of the letterbox, writes a hint into its labels and picks the picture of
 * the tool icon.
 */
#include "ui/widgets/stage_parts.h"

#include "master/tables/task.h"
#include "platform/tween/tween.h"

namespace velmora {
namespace {

constexpr float kBeltMovingTime = 1;

}  // namespace

Observable<Unit> PlayAnimationBlackBelt::ShowBlackBeltObservable(bool isShow) {
  // The upper belt's height is the distance for both belts, in opposite directions; hiding brings
  // both to offset 0.
  const float depth = isShow ? _upperBelt.Size().y : 0;
  return Tween::Sequence(widget())
      .Append(Tween::Shift(_upperBelt, {0, -depth}, kBeltMovingTime).SetEase(Ease::InOutSine))
      .Join(Tween::Shift(_lowerBelt, {0, depth}, kBeltMovingTime).SetEase(Ease::InOutSine))
      .Finished();
}

void HintPanel::SetText(const HintMB& hint) {
  _hintTitleText.SetText(hint.title());
  _hintDescriptionText.SetText(hint.text());
}

void TapTrackerIcon::SetTrackIcon(TrackIconType type) {
  // None keeps the last picture and does not hide the icon.
  if (type == TrackIconType::None) return;
  Image(widget()).SetPicture(type == TrackIconType::HarvestSickle ? "Icon/sickle" : "Icon/watering_can");
}

}  // namespace velmora
