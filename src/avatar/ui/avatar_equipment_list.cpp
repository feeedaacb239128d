/*
 * Turns the master's equipment and the user's records into the lists that the dress-up screens
 * show. Filtered picks the rows the user holds, Sort orders them in place, and ForSlot cuts the
 * result down to one type while keeping that order. The first two work with pointers to master
 * rows, so the master table has to outlive the lists; ForSlot returns copies because its remove
 * entry has no master row. The deck functions apart from these work out deck names and the tags a
 * deck may take.
 */
#include "avatar/ui/avatar_equipment_list.h"

#include <algorithm>
#include <unordered_map>

#include "base/lists.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "rules/avatar.h"

namespace velmora::AvatarEquipmentList {
namespace {

// The three parts of the filter must all let the item through, and an empty part lets everything
// through. Within a part one match is enough: favourite types {2, 5} accept an item that has {5,
// 7}. Unbranded equipment passes before any part is looked at.
bool Passes(const AvatarEquipmentMB& row, const UserAvatarEquipmentInfo& record, const Filter& filter) {
  if (row.brandId == kNoBrandId) return true;
  if (!filter.favoriteTypes.empty() && std::ranges::none_of(record.itemFavoriteTypeList, [&](ItemFavoriteType type) {
        return Contains(filter.favoriteTypes, static_cast<int64_t>(type));
      })) {
    return false;
  }
  if (!filter.grades.empty() && !Contains(filter.grades, row.grade)) return false;
  return filter.brandIds.empty() || Contains(filter.brandIds, static_cast<int64_t>(row.brandId));
}

}  // namespace

Filter Filter::Stored() {
  namespace Sort = LocalPrefsUtil::Sort;
  return {.favoriteTypes = Sort::FilteredFavoriteTypeList.Get(),
          .grades = Sort::FilteredGradeList.Get(),
          .brandIds = Sort::FilteredBrandIdList.Get()};
}

std::vector<const AvatarEquipmentMB*> Filtered(const std::vector<UserAvatarEquipmentInfo>& owned, const Filter& filter,
                                               bool isOptimized) {
  std::vector<const AvatarEquipmentMB*> passed;
  // Both branches walk the master, so the result is in master order either way. This one indexes
  // the records once, while the other searches the owned list again for each master row.
  if (isOptimized) {
    std::unordered_map<int64_t, const UserAvatarEquipmentInfo*> byId;
    for (const UserAvatarEquipmentInfo& record : owned) {
      // Records with none left are skipped, and the first held record of an id is the one kept.
      if (record.num > 0) byId.try_emplace(record.avatarEquipmentId, &record);
    }
    for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
      const auto found = byId.find(row.id);
      if (found != byId.end() && Passes(row, *found->second, filter)) passed.push_back(&row);
    }
  } else {
    for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
      const auto* record = FindBy(owned, &UserAvatarEquipmentInfo::avatarEquipmentId, row.id);
      if (record && record->num > 0 && Passes(row, *record, filter)) passed.push_back(&row);
    }
  }
  return passed;
}

void Sort(std::vector<const AvatarEquipmentMB*>& list, OrderByType order, bool isAscending,
          const std::vector<UserAvatarEquipmentInfo>& owned) {
  // Moves initial equipment to the back and returns that tail. The sort below stops where the tail
  // begins, so initial items stay last in their incoming order, whatever the order or direction.
  const auto initial = std::ranges::stable_partition(
      list, [](const AvatarEquipmentMB* row) { return !AvatarUtil::IsInitialEquipment(row->id); });
  const auto key = [&](const AvatarEquipmentMB* row) -> int64_t {
    switch (order) {
      case OrderByType::getTime: {
        const auto* record = FindBy(owned, &UserAvatarEquipmentInfo::avatarEquipmentId, row->id);
        // An item without a record counts as the oldest: first when ascending, last when
        // descending.
        return record ? record->modifyAt.Ticks() : 0;
      }
      case OrderByType::grade: return row->grade;
      case OrderByType::brand: return row->brandId;
      default: return row->id;
    }
  };
  std::stable_sort(list.begin(), initial.begin(), [&](const AvatarEquipmentMB* a, const AvatarEquipmentMB* b) {
    const int64_t keyA = key(a), keyB = key(b);
    if (keyA != keyB) return isAscending ? keyA < keyB : keyA > keyB;
    // Ties go by rising id in both directions. Descending by grade, ids 7 (grade 3), 9 (grade 5)
    // and 4 (grade 5) come out as 4, 9, 7.
    return a->id < b->id;
  });
}

bool HasDefaultEquipment(AvatarEquipmentType type) {
  return GetMasterOf<AvatarEquipmentMB>().Find([type](const AvatarEquipmentMB& row) {
    return row.type == type && row.defaultType != AvatarDefaultType::NotDefaultAvatar;
  });
}

std::vector<AvatarEquipmentMB> ForSlot(const std::vector<const AvatarEquipmentMB*>& list, AvatarEquipmentType type,
                                       std::string_view word) {
  std::vector<AvatarEquipmentMB> rows;
  for (const AvatarEquipmentMB* row : list) {
    // The word may stand anywhere in the base name and is matched with its case. An empty word
    // matches every row of the type.
    if (row->type == type && (word.empty() || row->name.Base().find(word) != std::string::npos)) rows.push_back(*row);
  }
  // The remove entry, for types without a default item to fall back on. It is added after the
  // search, so it is there even when no name matches, and comes last.
  if (!HasDefaultEquipment(type)) rows.push_back({.id = 0, .type = type});
  return rows;
}

std::vector<int64_t> OwnedBrandIds(const std::vector<UserAvatarEquipmentInfo>& owned) {
  std::vector<int64_t> brands;
  for (const AvatarEquipmentMB& row : GetMasterOf<AvatarEquipmentMB>()) {
    const bool isOwned = std::ranges::any_of(owned, [&](const UserAvatarEquipmentInfo& record) {
      return record.avatarEquipmentId == row.id && record.num > 0;
    });
    // Each brand is listed once, in the order in which the master first names it among owned
    // items.
    if (isOwned && !Contains(brands, static_cast<int64_t>(row.brandId))) brands.push_back(row.brandId);
  }
  return brands;
}

// Goes by the id alone, so unlike Filtered it can return a record whose num is 0.
const UserAvatarEquipmentInfo* FindOwned(const std::vector<UserAvatarEquipmentInfo>& owned, int64_t avatarEquipmentId) {
  return FindBy(owned, &UserAvatarEquipmentInfo::avatarEquipmentId, avatarEquipmentId);
}

std::vector<const AvatarDeckMB*> DecksInOrder() {
  std::vector<const AvatarDeckMB*> decks;
  for (const AvatarDeckMB& deck : GetMasterOf<AvatarDeckMB>()) decks.push_back(&deck);
  std::ranges::stable_sort(decks, {}, &AvatarDeckMB::sortOrder);
  return decks;
}

std::string DeckLabel(const std::vector<UserAvatarDeckInfo>& decks, const AvatarDeckMB& deck) {
  const auto* record = FindBy(decks, &UserAvatarDeckInfo::deckNo, static_cast<int32_t>(deck.id));
  // The tag's name wins only if the deck's record has a tag id of at least 1 and the master knows
  // that tag. Otherwise the deck's own name is used.
  const AvatarDeckTagMB* tag =
      record && record->avatarDeckTagId >= 1 ? GetMasterOf<AvatarDeckTagMB>().Get(record->avatarDeckTagId) : nullptr;
  return tag ? tag->name : deck.name();
}

// The current choice comes first, then the free tags by sortOrder, then the way back to no tag.
// With tags 1 to 5 in that order, deck 1 holding 3 and deck 2 holding 5, deck 1 gets 3, 1, 2, 4,
// no tag, and an untagged deck gets no tag, 1, 2, 4.
std::vector<AvatarDeckTagMB> DeckTagChoices(const std::vector<UserAvatarDeckInfo>& decks, int32_t deckNo) {
  const auto* record = FindBy(decks, &UserAvatarDeckInfo::deckNo, deckNo);
  // Id 0 stands for no tag, and it carries the deck's own name so that the choice reads as the
  // label the deck would then have.
  AvatarDeckTagMB noTag{.id = 0};
  if (const AvatarDeckMB* deck = GetMasterOf<AvatarDeckMB>().Get(deckNo)) noTag.name = deck->name();
  const AvatarDeckTagMB* own =
      record && record->avatarDeckTagId > 0 ? GetMasterOf<AvatarDeckTagMB>().Get(record->avatarDeckTagId) : nullptr;

  std::vector<AvatarDeckTagMB> choices{own ? *own : noTag};
  std::vector<const AvatarDeckTagMB*> free;
  for (const AvatarDeckTagMB& tag : GetMasterOf<AvatarDeckTagMB>()) {
    // Tags held by any deck are left out, this deck's included, so its own tag is not listed
    // twice.
    if (!FindBy(decks, &UserAvatarDeckInfo::avatarDeckTagId, tag.id)) free.push_back(&tag);
  }
  std::ranges::stable_sort(free, {}, &AvatarDeckTagMB::sortOrder);
  for (const AvatarDeckTagMB* tag : free) choices.push_back(*tag);
  if (own) choices.push_back(noTag);
  return choices;
}

}  // namespace velmora::AvatarEquipmentList
