// The bonuses that a vote event gives for wearing certain items, and the gacha boxes that offer those items.
#pragma once

#include <vector>

#include "base/observable.h"
#include "master/tables/contest.h"
#include "records/endpoints/collection_event.h"
#include "records/endpoints/gacha.h"
#include "records/user/contest.h"

namespace velmora::OshamasUtil {

using EquippedEffectList = std::vector<CollectionEventSpecialEffectAvatarEquipmentCoefficientInfo>;

// Stores the player's bonuses, unless the device has them already.
Observable<Unit> FetchEquippedEffectObservable(int64_t oshamasId);
// Every stored bonus, each with the first deck or entry slot that wears its item.
EquippedEffectList GetEquippedEffectAvatarEquipmentCoefficientList(const std::vector<UserAvatarInfo>& outfits);
EquippedEffectList GetEquippedEffectAvatarEquipmentCoefficientList(const std::vector<UserOshamasAvatarInfo>& entries);

// Among the boxes on sale, those with items to wear, in the order of the sale.
std::vector<GachaBoxInfo> GetEquippedEffectGachaBoxList(const OshamasMB& oshamas,
                                                        const std::vector<GachaBoxInfo>& gachaBoxList);
// Those with items to own and then those with items to wear, in the order of the event.
std::vector<GachaBoxInfo> GetHomeGachaBoxList(const OshamasMB& oshamas, const std::vector<GachaBoxInfo>& gachaBoxList);
// The bonus of the valid entries, each item counted once, kept within [0, cap].
float CappedBonus(const EquippedEffectList& entries, int cap);
// The bonus of what one deck or slot wears, each item counted once and not capped.
float SlotBonus(const EquippedEffectList& entries, int64_t slotId);
// How many different items count now.
int ValidItemCount(const EquippedEffectList& entries);

// Stores, for each banner, the first of these boxes that has it.
void StoreGachaBannerMap(const std::vector<GachaBoxInfo>& gachaBoxList);

}  // namespace velmora::OshamasUtil
