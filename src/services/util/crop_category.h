// The icon that marks a category of crop, in the farm, the item box and the picture book.
#pragma once

#include "master/enums/garden.h"

namespace velmora {

constexpr const char* CropCategoryIcon(CropCategoryType category) {
  switch (category) {
    case CropCategoryType::Vegetable: return "Icon/vegetable";
    case CropCategoryType::Root: return "Icon/root";
    case CropCategoryType::Fruit: return "Icon/fruit";
    case CropCategoryType::Mashroom: return "Icon/mushroom";
    default: return "";
  }
}

}  // namespace velmora
