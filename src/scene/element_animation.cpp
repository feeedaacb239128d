/*
 * Turns step numbers into animation names and back, plays a step in a loop, and helps callers to
 * find a decorated element and to ask about going to it.
 */
#include "scene/element_animation.h"

#include "base/strings.h"
#include "scene/field/garden_animal_manager.h"
#include "scene/field/garden_element_property.h"
#include "server/context/locale/text.h"

namespace velmora::ElementUtil {

void SetAnimationNo(SkeletonAnimation& element, int animationNo) {
  element.state().SetAnimation(0, std::to_string(animationNo), true);
}

// During a change this gives 0, so the next step is then reported as 1 and the previous one as -1.
int GetAnimationNo(const SkeletonAnimation& element) { return ParseInt(element.AnimationName(0)).value_or(0); }

std::string GetTransitionAnimationName(int animationNo) { return Format("{0}to{1}", animationNo, animationNo + 1); }

// Null covers both an absent element and one without a decoration.
std::shared_ptr<GardenElementProperty> GetDecoratableElementProperty(int64_t elementId) {
  for (const auto& element : GardenAnimalManager::gardenElementPropertyList()) {
    if (element->userElement.elementId == elementId && element->userElement.userDecorationId > 0) return element;
  }
  return nullptr;
}

Observable<CommonDialogResponse> OpenMoveDecorationDialogObservable(bool hasElementInGarden) {
  if (hasElementInGarden) return CommonDialogFactory::CreateConfirm(Text("[MOVE_DECORATION_RIGHT_NOW]"));
  return CommonDialogFactory::CreateInformation(Text("[MOVE_DECORATION_FAILURE_REASON]"));
}

}  // namespace velmora::ElementUtil
