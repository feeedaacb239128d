// Where the picture of an item, or of anything else that has an icon, is found.
#pragma once

#include <string>

#include "master/enums/item.h"

namespace velmora {

// The first eleven are numbered as in ItemType.
VELMORA_ENUM(IconItemType, int32_t, Currency = 1, Property = 2, Seed = 3, Crop = 4, Fertilizer = 5, Obje = 6,
             Material = 7, AvatarEquipment = 8, GachaTicket = 9, Stamp = 10, Ribbon = 11, AvatarAction = 12,
             Animal = 13, Battle = 14, Decoration = 15, Feed = 16, Heart = 17, Quest = 18, Shop = 19, Task = 20,
             StampCategory = 21, Pet = 22);

// A silhouette, the picture as it is, or a faded one.
enum class IconImageColor { Black, White, Gray };

namespace ItemUtil {

std::string GetIconImagePath(IconItemType iconType, int64_t itemId);
// An obje's picture depends on its build, so objes, like kinds that have no icon, give the currency's.
std::string GetIconImagePath(ItemType itemType, int64_t itemId);

}  // namespace ItemUtil

}  // namespace velmora
