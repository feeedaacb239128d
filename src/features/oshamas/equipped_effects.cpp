/*
 * Works out which bonus items the player's outfits wear, what those items add up to, and which
 * gacha boxes offer them. The bonus list is fetched once into local storage, and later calls read
 * it from there, so the fetch has to finish before the outfits are matched. Matching fills in
 * slotId and isValid on a copy, and the sums and counts then rely on those two fields. The gacha
 * functions work on the boxes they are given.
 */
#include "features/oshamas/equipped_effects.h"

#include <algorithm>
#include <set>

#include "base/lists.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "rules/avatar.h"
#include "server/api/endpoints/oshamas.h"

namespace velmora::OshamasUtil {

namespace Stored = LocalPrefsUtil::Oshamas;
using Bonus = CollectionEventSpecialEffectAvatarEquipmentCoefficientMI;

namespace {

// Each item once: the first of its entries among those that pass.
template <class Keep>
EquippedEffectList FirstOfEachItem(const EquippedEffectList& entries, Keep keep) {
  std::set<int64_t> seen;
  EquippedEffectList kept;
  for (const auto& entry : entries) {
    // The test runs before the id is recorded, so an entry that fails does not use up its item: a
    // later entry of the same item can still be kept.
    if (keep(entry) && seen.insert(entry.avatarEquipmentId).second) kept.push_back(entry);
  }
  return kept;
}

float Sum(const EquippedEffectList& entries) {
  float sum = 0;
  for (const auto& entry : entries) sum += entry.coefficientFloat;
  return sum;
}

}  // namespace

float CappedBonus(const EquippedEffectList& entries, int cap) {
  const float sum = Sum(FirstOfEachItem(entries, [](const auto& entry) { return entry.isValid; }));
  // Raising a negative cap to 0 keeps the bounds in order, which std::clamp requires. With valid
  // entries of item 7 at 3.0 twice and item 9 at 2.5, the sum is 5.5, and a cap of 5 returns 5.
  return std::clamp(sum, 0.0f, static_cast<float>(std::max(cap, 0)));
}

float SlotBonus(const EquippedEffectList& entries, int64_t slotId) {
  return Sum(FirstOfEachItem(entries, [slotId](const auto& entry) { return entry.slotId == slotId; }));
}

int ValidItemCount(const EquippedEffectList& entries) {
  const EquippedEffectList firsts = FirstOfEachItem(entries, [](const auto&) { return true; });
  return static_cast<int>(std::ranges::count_if(firsts, [](const auto& entry) { return entry.isValid; }));
}

Observable<Unit> FetchEquippedEffectObservable(int64_t oshamasId) {
  const auto effects = Stored::EquippedEffectAvatarEquipmentCoefficientList();
  if (!effects.Get().empty()) co_return {};
  effects.Set(
      (co_await APIConnection::OshamasGetSpecialEffect(oshamasId)).equippedEffectAvatarEquipmentCoefficientList);
  co_return {};
}

EquippedEffectList GetEquippedEffectAvatarEquipmentCoefficientList(const std::vector<UserAvatarInfo>& outfits) {
  // Sorting by deck number makes the search below find the lowest deck that wears the item: if
  // decks 3 and 1 both wear it, slotId becomes 1.
  const std::vector<UserAvatarInfo> byDeck = OrderBy(outfits, &UserAvatarInfo::deckNo);
  EquippedEffectList effects = Stored::EquippedEffectAvatarEquipmentCoefficientList().Get();
  for (auto& effect : effects) {
    const UserAvatarInfo* wearer = FindIf(byDeck, [&](const UserAvatarInfo& outfit) {
      return Contains(AvatarUtil::GetEquippedAvatarEquipmentIdList(outfit), effect.avatarEquipmentId);
    });
    // Slot 0 means that nobody wears the item, so valid slots start at 1. Both fields are
    // overwritten whatever the stored entry held.
    effect.slotId = wearer ? wearer->deckNo : 0;
    effect.isValid = effect.slotId > 0;
  }
  return effects;
}

EquippedEffectList GetEquippedEffectAvatarEquipmentCoefficientList(const std::vector<UserOshamasAvatarInfo>& entries) {
  return GetEquippedEffectAvatarEquipmentCoefficientList(Map(entries, &UserOshamasAvatarInfo::ToUserAvatarInfo));
}

std::vector<GachaBoxInfo> GetEquippedEffectGachaBoxList(const OshamasMB& oshamas,
                                                        const std::vector<GachaBoxInfo>& gachaBoxList) {
  const std::vector<int64_t> boxIds = Map(oshamas.equippedEffectAvatarEquipmentCoefficientList, &Bonus::gachaBoxId);
  return Filter(gachaBoxList, [&](const GachaBoxInfo& box) { return Contains(boxIds, box.id); });
}

std::vector<GachaBoxInfo> GetHomeGachaBoxList(const OshamasMB& oshamas, const std::vector<GachaBoxInfo>& gachaBoxList) {
  std::vector<GachaBoxInfo> boxes;
  for (const auto* bonuses :
       {&oshamas.stockedEffectAvatarEquipmentCoefficientList, &oshamas.equippedEffectAvatarEquipmentCoefficientList}) {
    for (const Bonus& bonus : *bonuses) {
      // A bonus whose box is not in the given list is skipped. Several bonuses may name the same
      // box, hence the DistinctBy at the end.
      if (const GachaBoxInfo* box = FindBy(gachaBoxList, &GachaBoxInfo::id, bonus.gachaBoxId)) boxes.push_back(*box);
    }
  }
  return DistinctBy(boxes, &GachaBoxInfo::id);
}

void StoreGachaBannerMap(const std::vector<GachaBoxInfo>& gachaBoxList) {
  std::map<int64_t, int64_t> boxIdByBanner;
  // try_emplace leaves an existing banner alone: boxes 31 and 32 on banner 5 store 5 with 31.
  for (const GachaBoxInfo& box : gachaBoxList) boxIdByBanner.try_emplace(box.bannerId, box.id);
  Stored::EquippedEffectGachaBannerIdToGachaBoxIdDictionary().Set(boxIdByBanner);
}

}  // namespace velmora::OshamasUtil
