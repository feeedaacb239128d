// Display names and small rules of properties, qualities and rarities.
//
// Where a value has no answer, a name is empty and an enumeration or a number is 0.
#pragma once

#include <string>
#include <vector>

#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/enums/progress.h"

namespace velmora {

namespace PropertyTypeExtends {
std::string Name(PropertyType type);
std::string Description(PropertyType type);
// The kind's own label, in Japanese whatever the language: its word, except where the word alone would be ambiguous
// (the sized hearts and drops) or names no kind that players hold.
std::string MemberDescription(PropertyType type);

// What a drop feeds. Light drops have no category.
CropCategoryType CropCategory(PropertyType drop);
ObjeCategoryType ObjeCategory(PropertyType drop);
DropSizeType DropSize(PropertyType drop);
DropColorType DropColor(PropertyType drop);
PropertyType Drop(ObjeCategoryType category, DropSizeType size);
// Light objes have none.
PropertyType Pipia(ObjeCategoryType category);

// Levels run from 1 to 10.
int EmblemLevel(PropertyType emblem);
PropertyType Emblem(int emblemLevel);

// What the tasks of gardens 1 to 5 cost.
PropertyType CloverOrHeart(int64_t gardenId);
// Heart1 to Heart4, what the tasks of gardens 2 to 5 cost. HeartX is not one.
bool IsHeart(PropertyType type);
PropertyType MoonOrIslandHeart(int64_t gardenId);
PropertyType GetRequiredPropertyTypeToTaskClear(int64_t gardenId, bool isIsland);

std::vector<PropertyType> AchievementPackPropertyList();
}  // namespace PropertyTypeExtends

namespace ItemTypeExtends {
PicturebookCategoryType ToPicturebookCategoryType(ItemType type);
}  // namespace ItemTypeExtends

namespace QualityTypeExtends {
constexpr QualityType Min() { return QualityType::C; }
constexpr QualityType Max() { return QualityType::SS; }
// The word exchange of the member's name.
std::string Name(QualityType quality);
}  // namespace QualityTypeExtends

namespace RarityTypeExtends {
constexpr bool IsCorrectRarity(RarityType rarity) { return rarity >= RarityType::N && rarity <= RarityType::UR; }
}  // namespace RarityTypeExtends

}  // namespace velmora
