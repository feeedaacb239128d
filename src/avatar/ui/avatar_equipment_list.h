// Which of the player's avatar equipment a list shows, and in which order: the stored filter, the sort orders and the
// search of the dress-up window, and the tags that a deck may take.
#pragma once

#include <string_view>
#include <vector>

#include "master/tables/avatar.h"
#include "records/user/avatar.h"
#include "records/user/item.h"
#include "services/util/sort_choices.h"

namespace velmora::AvatarEquipmentList {

// The brand of equipment that has none. Such equipment passes every filter and is offered in no brand filter.
inline constexpr int32_t kNoBrandId = 1;

// An empty list switches its criterion off.
struct Filter {
  std::vector<int64_t> favoriteTypes;
  std::vector<int> grades;
  std::vector<int64_t> brandIds;

  bool IsActive() const { return !favoriteTypes.empty() || !grades.empty() || !brandIds.empty(); }
  // The dress-up window's, as stored on the device.
  static Filter Stored();
};

// The owned rows that pass, in master order. `IsOptimized` indexes the owned records once; the other form looks at the
// first record of each row only, as the constant "AvatarIsEnabledOptimizedAvatarEquipmentFilter" chooses.
std::vector<const AvatarEquipmentMB*> Filtered(const std::vector<UserAvatarEquipmentInfo>& owned, const Filter& filter,
                                               bool isOptimized = true);

// Initial equipment keeps its order at the end; the rest follows the key, then the id ascending in either direction.
void Sort(std::vector<const AvatarEquipmentMB*>& list, OrderByType order, bool isAscending,
          const std::vector<UserAvatarEquipmentInfo>& owned);

// The rows of one slot whose base name holds `word`, case and all, and the remove entry (id 0) when the slot has no
// default equipment and so may stay empty.
std::vector<AvatarEquipmentMB> ForSlot(const std::vector<const AvatarEquipmentMB*>& list, AvatarEquipmentType type,
                                       std::string_view word = {});
bool HasDefaultEquipment(AvatarEquipmentType type);

// The distinct brands of what the player owns, in master order, the unbranded included.
std::vector<int64_t> OwnedBrandIds(const std::vector<UserAvatarEquipmentInfo>& owned);

// The first owned record of an equipment, whatever its count; null for none.
const UserAvatarEquipmentInfo* FindOwned(const std::vector<UserAvatarEquipmentInfo>& owned, int64_t avatarEquipmentId);

// The tags that the deck `deckNo` may take: its own or the no-tag choice first, then every tag that no deck carries,
// and last the no-tag choice when the deck has a tag. The no-tag choice has id 0 and the deck's default name.
std::vector<AvatarDeckTagMB> DeckTagChoices(const std::vector<UserAvatarDeckInfo>& decks, int32_t deckNo);
// The tag's name, or the deck's default name.
std::string DeckLabel(const std::vector<UserAvatarDeckInfo>& decks, const AvatarDeckMB& deck);
std::vector<const AvatarDeckMB*> DecksInOrder();

}  // namespace velmora::AvatarEquipmentList
