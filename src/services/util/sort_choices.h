// The sort keys and filters that each list offers. A press of its button takes `NextInRing` of base/lists.h.
#pragma once

#include <array>
#include <string>

#include "base/describe.h"

namespace velmora {

// Defines the sort keys and filters and, for each list, the ones it offers in the order its button
// steps through them. A list holds enumerators only and sorts nothing itself, while `Name` turns
// the chosen one into a label. The arrays are compile-time constants. Some are copies of another
// array, so a change to the source list reaches those too.
VELMORA_ENUM(OrderByType, int32_t, id = 0, getTime = 1, count = 2, rarely = 3, sellprice = 4, quality = 5, category = 6,
             objePower = 7, grade = 8, rank = 9, level = 10, durationTime = 11, price = 12, brand = 13,
             initialGrade = 14, build = 15, objeCategory = 16);

// Shares a namespace with `OrderByType` through the `using enum` lines below, so the two enums can
// have no enumerator name in common.
VELMORA_ENUM(FilterByType, int32_t, None = 0, NotPossess = 1, Possess = 2, ManyPossess = 3, All = 4, Obje = 5,
             AvatarEquipment = 6);

namespace OrderByTypeExtends {
std::string Name(OrderByType order);
}  // namespace OrderByTypeExtends

namespace FilterByTypeExtends {
std::string Name(FilterByType filter);
}  // namespace FilterByTypeExtends

namespace FilterConfig {

using enum OrderByType;
using enum FilterByType;

// Going round the ring, `category` as the last entry leads back to `id`.
inline constexpr std::array itemBoxCropOrderList{id, getTime, count, rarely, price, quality, category};
inline constexpr std::array itemBoxSeedOrderList{id, getTime, count, price, category};
inline constexpr std::array itemBoxMaterialOrderList{id, getTime, count, price};
inline constexpr std::array itemBoxFirtilizerOrderList{id, getTime, count, price};
inline constexpr std::array objeBoxAllObjeOrderList{id, getTime, objePower, level, rank, grade, build, objeCategory};
inline constexpr std::array objeBoxOriginalObjeOrderList = objeBoxAllObjeOrderList;
// Leaves out `id`, the zero value, so a zero-initialised key is not one of these choices.
inline constexpr std::array objeBoxMyGardenOrderList{level, rank, category, objePower};
inline constexpr std::array objeBoxHeartplotOrderList = objeBoxMyGardenOrderList;
inline constexpr std::array objeSelectOrderList = objeBoxAllObjeOrderList;
inline constexpr std::array presentAvatarOrderList{id, getTime, grade, count};
inline constexpr std::array presentObjeOrderList{id, getTime, initialGrade, count};
inline constexpr std::array avatarPartsOrderList{id, getTime, grade, brand};
inline constexpr std::array exchangeSelectItemAvatarOrderList = presentAvatarOrderList;
inline constexpr std::array exchangeSelectItemObjeOrderList = presentObjeOrderList;
inline constexpr std::array battleSelectFormationOrderList{id, getTime, objePower, level, rank, grade, build};
inline constexpr std::array ribbonBoxOrderList{id, getTime, grade};

inline constexpr std::array coaxSendFilterList{None, NotPossess};
inline constexpr std::array coaxBoxFilterList{None, Possess, ManyPossess};
inline constexpr std::array presentHistoryBoxFilterList{AvatarEquipment, Obje, All};

}  // namespace FilterConfig

}  // namespace velmora
