/*
 * Names an element's animations by number: the plain number is a looping state, and "NtoM" the
 * passage between two neighbouring states. It also picks the dialog shown before a decoration is
 * moved.
 */
#include "garden/scene/element_animation.h"

#include "base/strings.h"
#include "util/locale/text.h"

namespace velmora::ElementUtil {

void SetAnimationNo(SkeletonAnimation& element, int animationNo) {
  // Track 0 must match the track that GetAnimationNo reads back; true makes the animation loop.
  element.state().SetAnimation(0, std::to_string(animationNo), true);
}

// A name that does not parse as a number counts as 0.
int GetAnimationNo(const SkeletonAnimation& element) { return ParseInt(element.AnimationName(0)).value_or(0); }

// The passage leads one step up: 2 gives "2to3".
std::string GetTransitionAnimationName(int animationNo) { return Format("{0}to{1}", animationNo, animationNo + 1); }

Observable<CommonDialogResponse> OpenMoveDecorationDialogObservable(bool hasElementInGarden) {
  if (hasElementInGarden) return CommonDialogFactory::CreateConfirm(Text("[MOVE_DECORATION_RIGHT_NOW]"));
  return CommonDialogFactory::CreateInformation(Text("[MOVE_DECORATION_FAILURE_REASON]"));
}

}  // namespace velmora::ElementUtil
