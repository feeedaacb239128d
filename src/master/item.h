// A reference to some of an item (a reward, a cost, a holding, a present), and its variants with extra columns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/describe.h"
#include "master/enums/item.h"

namespace velmora {

struct ItemMI {
  ItemType itemType{};
  // A row of the table of `itemType`. For a property, its PropertyType; for the currency, 1 is the free part, 2 the
  // paid part and anything else both together.
  int64_t itemId = 0;
  // Who first owned the item; it stays when the item passes between partners.
  int64_t ownerUserId = 0;
  int32_t num = 0;
  // A crop's quality or a gacha ticket's end date, as text.
  std::optional<std::string> extendedParameters;
  VELMORA_FIELDS(itemType, itemId, ownerUserId, num, extendedParameters)

  // Whether both would stack: everything but the count is equal.
  bool Same(const ItemMI& other) const {
    return itemType == other.itemType && itemId == other.itemId && ownerUserId == other.ownerUserId &&
           extendedParameters == other.extendedParameters;
  }

  // The plain reference, without the extra columns of a variant.
  ItemMI CreateItemMI() const { return *this; }

  bool operator==(const ItemMI&) const = default;
};

struct AnimalRewardItemMI : ItemMI {
  int32_t rate = 0;
  std::vector<int64_t> targetFeedIdList;
  VELMORA_FIELDS_AFTER(ItemMI, rate, targetFeedIdList)
};

struct BuildItemMI : ItemMI {
  int32_t build = 0;
  VELMORA_FIELDS_AFTER(ItemMI, build)
};

struct GradeItemMI : ItemMI {
  int32_t grade = 0;
  VELMORA_FIELDS_AFTER(ItemMI, grade)
};

struct RateFRewardItemMI : ItemMI {
  float rate = 0;
  VELMORA_FIELDS_AFTER(ItemMI, rate)
};

struct RateRewardItemMI : ItemMI {
  int32_t rate = 0;
  VELMORA_FIELDS_AFTER(ItemMI, rate)
};

struct GiveItemMI : ItemMI {
  int64_t toUserId = 0;
  VELMORA_FIELDS_AFTER(ItemMI, toUserId)
};

struct PicturebookAffectItemMI : ItemMI {
  // Whether the count and quality of the item count toward the picturebook.
  bool isNumAndQualityAffected = false;
  VELMORA_FIELDS_AFTER(ItemMI, isNumAndQualityAffected)
};

struct DistributionItemMI : PicturebookAffectItemMI {
  ItemDistributionType distributionType{};
  VELMORA_FIELDS_AFTER(PicturebookAffectItemMI, distributionType)
};

struct GachaItemMI : PicturebookAffectItemMI {
  bool isProbabilityUp = false;
  int32_t chanceWeight = 0;
  RarityType rarity{};
  VELMORA_FIELDS_AFTER(PicturebookAffectItemMI, isProbabilityUp, chanceWeight, rarity)
};

}  // namespace velmora
