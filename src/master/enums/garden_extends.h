// Display names and small rules of the garden's enumerations. A value without a name gives an empty text.
#pragma once

#include <string>
#include <vector>

#include "master/enums/garden.h"
#include "master/enums/item.h"

namespace velmora {

namespace CropCategoryTypeExtends {
std::string Name(CropCategoryType category);
constexpr ObjeCategoryType ToObjeCategoryType(CropCategoryType category) {
  return static_cast<ObjeCategoryType>(category);
}
}  // namespace CropCategoryTypeExtends

namespace ObjeCategoryTypeExtends {
std::string Name(ObjeCategoryType category);
std::string ColorName(ObjeCategoryType category);
}  // namespace ObjeCategoryTypeExtends

namespace SkillParameterTypeExtends {
std::string Name(SkillParameterType parameter);
}  // namespace SkillParameterTypeExtends

namespace FeedEffectTypeExtends {
constexpr bool HasGuaranteedAnimalRarity(FeedEffectType effect) {
  return effect >= FeedEffectType::GuaranteedAnimalRarityR && effect <= FeedEffectType::GuaranteedAnimalRarityUR;
}
// Throws std::invalid_argument for an effect that guarantees none.
RarityType GuaranteedAnimalRarity(FeedEffectType effect);
}  // namespace FeedEffectTypeExtends

namespace GardenColorTypeExtends {
std::vector<GardenColorType> GardenColorTypeList();
// The word exchange of the member's English name.
std::string Name(GardenColorType color);
}  // namespace GardenColorTypeExtends

namespace TargetValueConditionGardenTypeExtends {
constexpr TargetValueConditionGardenType IsLove(bool isLove) {
  return isLove ? TargetValueConditionGardenType::Velmora : TargetValueConditionGardenType::Normal;
}
}  // namespace TargetValueConditionGardenTypeExtends

// An unknown value counts as EveryTime.
namespace ConfirmedMachFertilizerUseTypeExtends {
std::string Description(ConfirmedMachFertilizerUseType type);
// The remaining growing time from which the player is asked.
int Seconds(ConfirmedMachFertilizerUseType type);
}  // namespace ConfirmedMachFertilizerUseTypeExtends

}  // namespace velmora
