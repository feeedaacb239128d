// The steps through which a garden element changes its look. Its skeleton names the animation of a step by the step's
// number, and that of the change to the next one "3to4".
#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/skeleton_animation.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {
class GardenElementProperty;
}

namespace velmora::ElementUtil {

void SetAnimationNo(SkeletonAnimation& element, int animationNo);
// 0 while anything but a step plays.
int GetAnimationNo(const SkeletonAnimation& element);
inline int GetNextAnimationNo(const SkeletonAnimation& element) { return GetAnimationNo(element) + 1; }
inline int GetPreviousAnimationNo(const SkeletonAnimation& element) { return GetAnimationNo(element) - 1; }
inline std::string GetNextAnimationName(const SkeletonAnimation& element) {
  return std::to_string(GetNextAnimationNo(element));
}
inline std::string GetPreviousAnimationName(const SkeletonAnimation& element) {
  return std::to_string(GetPreviousAnimationNo(element));
}
std::string GetTransitionAnimationName(int animationNo);
inline std::string GetTransitionAnimationName(const SkeletonAnimation& element) {
  return GetTransitionAnimationName(GetAnimationNo(element));
}

// The element as it stands in the garden, if it wears a decoration; else null.
std::shared_ptr<GardenElementProperty> GetDecoratableElementProperty(int64_t elementId);
// Offers to go to a decoration's element, or says that this garden has none.
Observable<CommonDialogResponse> OpenMoveDecorationDialogObservable(bool hasElementInGarden);

}  // namespace velmora::ElementUtil
