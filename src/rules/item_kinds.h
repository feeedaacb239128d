// Every kind of item in one row: the record that holds it, how a holding is counted, where its name and its icon
// come from. The app and the development server both read this table, so a new kind is added here and the switches
// over kinds, which have no default, name what else it needs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "records/user/user_data.h"

namespace velmora {

struct NameAndDescription {
  std::string name;
  std::string description;
};

// How a player's holdings of a kind add up to the count of one item.
enum class ItemCounting : uint8_t {
  ById,          // The first holding of the item's id.
  CurrencyPart,  // The free or the paid part by the id (`ItemUtil::OrbItemId`), both for any other id.
  AllUnexpired,  // Every holding whose end date is still ahead, whatever the id.
  AllOfKind,     // Every holding of the kind, whatever the id.
  NotHeld,       // The user data lists no holdings of the kind: always 0.
};

// Where the picture of an item's icon comes from. The interface resolves it to an address.
enum class ItemPicture : uint8_t {
  KindIcon,        // The icon of the kind for the id.
  GardenHeart,     // The icon of the kind, except that a heart takes the colour of the garden it belongs to.
  ObjeFirstBuild,  // The obje's own picture at its first build.
  Fixed,           // The picture at the row's `pictureAddress`, whatever the id.
  None,            // Nothing is drawn.
};

// The rule, and what applies it to the user data; no function for a kind that is not held.
struct ItemCount {
  ItemCounting rule = ItemCounting::NotHeld;
  int (*held)(const UserDataInfo& data, int64_t itemId, DateTime now) = nullptr;
};

struct ItemKind {
  ItemType type{};
  // A new holding of the kind for an item reference, with the reference's owner and count; null for a kind that no
  // record holds.
  UserItemPtr (*makeHolding)(const ItemMI& item) = nullptr;
  ItemCount count;
  NameAndDescription (*words)(int64_t itemId) = nullptr;
  ItemPicture picture = ItemPicture::None;
  std::string_view pictureAddress;
  // Whether the kind has an icon of its own where an item is drawn by its kind and id alone; the currency's icon
  // stands in for the others.
  bool hasKindIcon = false;
  // From the item's master row; 0 for a kind whose rows have no such column.
  int32_t (*grade)(int64_t itemId) = nullptr;
  int32_t (*presentCost)(int64_t itemId) = nullptr;
};

namespace ItemKinds {

// One row for each value of `ItemType`, in the order of the values.
std::span<const ItemKind> All();
// The row of a kind. A value outside the enumeration, as a newer server may send, gets a row of nothing: no holding,
// no count, no name, no picture, as None has.
const ItemKind& Of(ItemType type);

}  // namespace ItemKinds

}  // namespace velmora
