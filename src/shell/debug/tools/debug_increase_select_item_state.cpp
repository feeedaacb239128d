/*
 * Builds the rows that the item grant can list and narrows them by id. Rows come from three
 * sources: the property enum, the master tables, and single fixed rows for tickets. `RowsOf` lists
 * one type and `RowsNamed` searches names across the properties and tables, both through the same
 * helpers, with an empty text standing for no name filter. `Narrow` then returns positions instead
 * of copies, so the caller's rows keep their ticks.
 */
#include "shell/debug/tools/debug_increase_select_item_state.h"

#include <charconv>

#include "base/enum.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"

namespace velmora::DebugIncreaseSelectItem {
namespace {

// Above the plain brand lie the avatar parts that can be worn on their own.
constexpr int32_t kLowestGrantedBrand = 2;

SelectableItem Row(ItemType type, int64_t id, std::string name, int32_t categoryNum = 0) {
  SelectableItem row;
  row.itemType = type;
  row.itemId = id;
  row.name = std::move(name);
  row.categoryNum = categoryNum;
  return row;
}

// Ruby and sapphire are bought, not granted. Only a kind whose own label is its display name is listed: the sized
// hearts and drops, the kinds no player holds, and every kind in a language other than Japanese are left out.
std::vector<SelectableItem> PropertyRows(const std::string& part = {}) {
  std::vector<SelectableItem> rows;
  for (const PropertyType type : EnumValues<PropertyType>()) {
    if (type == PropertyType::Ruby || type == PropertyType::Sapphire) continue;
    const std::string name = PropertyTypeExtends::Name(type);
    if (name.empty() || name != PropertyTypeExtends::MemberDescription(type)) continue;
    // The default empty `part` is found at position 0 of any name, so it filters nothing.
    if (name.find(part) == std::string::npos) continue;
    rows.push_back(Row(ItemType::Property, static_cast<int64_t>(type), name));
  }
  return rows;
}

// A row shows the table's own name column. The name search reads the name in the in-app language; a stamp's name has
// only its one column.
const std::string& Column(const LocalizedText& name) { return name.Base(); }
const std::string& Column(const std::string& name) { return name; }
const std::string& Searched(const LocalizedText& name) { return name(); }
const std::string& Searched(const std::string& name) { return name; }

// Filters and displays by different texts: `Searched` decides whether a row matches, `Column`
// gives the name it shows. In another in-app language a match may therefore not be visible in the
// listed name.
template <class MB, class Keep>
void AddRows(std::vector<SelectableItem>& rows, ItemType type, const std::string& part, Keep keep) {
  for (const MB& row : GetMasterOf<MB>()) {
    if (!keep(row) || Searched(row.name).find(part) == std::string::npos) continue;
    int32_t category = 0;
    // The presence of `brandId` marks the tables whose `type` is used as the category. For the
    // others this line is discarded at compile time, so they need no `type` column, and the
    // category stays 0.
    if constexpr (requires { row.brandId; }) category = static_cast<int32_t>(row.type);
    rows.push_back(Row(type, row.id, Column(row.name), category));
  }
}

constexpr auto kEvery = [](const auto&) { return true; };
constexpr auto kMovableObje = [](const ObjeMB& row) { return row.genre != ObjeGenreType::Default; };
// Brand 2 is the first one kept; a part of brand 1 is left out.
constexpr auto kWearable = [](const AvatarEquipmentMB& row) { return row.brandId >= kLowestGrantedBrand; };

// Without a default case, a compiler that warns about unhandled enum values can point here when an
// item type is added. The types at the end add no rows.
void AddTableRows(std::vector<SelectableItem>& rows, ItemType type, const std::string& part) {
  switch (type) {
    case ItemType::Seed: return AddRows<SeedMB>(rows, type, part, kEvery);
    case ItemType::Crop: return AddRows<CropMB>(rows, type, part, kEvery);
    case ItemType::Fertilizer: return AddRows<FertilizerMB>(rows, type, part, kEvery);
    case ItemType::Obje: return AddRows<ObjeMB>(rows, type, part, kMovableObje);
    case ItemType::Material: return AddRows<MaterialMB>(rows, type, part, kEvery);
    case ItemType::AvatarEquipment: return AddRows<AvatarEquipmentMB>(rows, type, part, kWearable);
    case ItemType::Stamp: return AddRows<StampMB>(rows, type, part, kEvery);
    case ItemType::Ribbon: return AddRows<RibbonMB>(rows, type, part, kEvery);
    case ItemType::Currency:
    case ItemType::Property:
    case ItemType::GachaTicket:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: return;
  }
}

// The first three settings compare the id as text, the last two as a number. For criterion "12",
// the prefix test keeps 120, the substring test 5127 and the suffix test 312. Both numeric bounds
// are inclusive, so 12 itself passes either one.
bool Keeps(const SelectableItem& row, const std::string& criterion, int64_t number, SearchSettingType setting) {
  const std::string id = std::to_string(row.itemId);
  switch (setting) {
    case SearchSettingType::ForwardMatch: return id.starts_with(criterion);
    case SearchSettingType::PartialMatch: return id.find(criterion) != std::string::npos;
    case SearchSettingType::BackwardMatch: return id.ends_with(criterion);
    case SearchSettingType::MoreThan: return row.itemId >= number;
    case SearchSettingType::LessThan: return row.itemId <= number;
  }
  return true;
}

}  // namespace

// The dropdown uses an index into this list as its choice, and the dialog starts with the first
// entry's type. The list is a function-local static, so the returned reference stays valid.
const std::vector<std::pair<ItemType, std::string>>& SearchItemTypes() {
  static const std::vector<std::pair<ItemType, std::string>> types = {
      {ItemType::Property, "資産"},
      {ItemType::Seed, "種"},
      {ItemType::Crop, "作物"},
      {ItemType::Fertilizer, "肥料"},
      {ItemType::Obje, "オブジェ"},
      {ItemType::Material, "素材"},
      {ItemType::AvatarEquipment, "アバター装備"},
      {ItemType::GachaTicket, "アバターチケット"},
      {ItemType::Stamp, "スタンプ"},
      {ItemType::Ribbon, "リボン"},
      {ItemType::VoteTicket, "投票チケット"},
      {ItemType::RoyalPass, "ロイヤルパス"},
  };
  return types;
}

const std::vector<std::string>& SearchSettingLabels() {
  // In the order of `SearchSettingType`, because the dialog casts the chosen index to it.
  static const std::vector<std::string> labels = {"前方一致", "部分一致", "後方一致", "以上", "以下"};
  return labels;
}

std::vector<SelectableItem> RowsOf(ItemType itemType) {
  switch (itemType) {
    case ItemType::Property: return PropertyRows();
    // The two tickets are not read from a table: each is one fixed row with id 0. A name search
    // does not go through here, so it does not find them.
    case ItemType::GachaTicket: return {Row(ItemType::GachaTicket, 0, "GachaTicket")};
    case ItemType::VoteTicket: return {Row(ItemType::VoteTicket, 0, "投票チケット")};
    case ItemType::Seed:
    case ItemType::Crop:
    case ItemType::Fertilizer:
    case ItemType::Obje:
    case ItemType::Material:
    case ItemType::AvatarEquipment:
    case ItemType::Stamp:
    case ItemType::Ribbon: {
      std::vector<SelectableItem> rows;
      AddTableRows(rows, itemType, {});
      return rows;
    }
    case ItemType::Currency:
    // Both types give an empty list.
    case ItemType::RoyalPass: break;
  }
  return {};
}

// An empty name would return all grantable rows of these sources; the dialog handles that case
// before it calls.
std::vector<SelectableItem> RowsNamed(const std::string& name) {
  std::vector<SelectableItem> rows = PropertyRows(name);
  for (const ItemType type : {ItemType::Seed, ItemType::Crop, ItemType::Fertilizer, ItemType::Obje, ItemType::Material,
                              ItemType::AvatarEquipment, ItemType::Stamp, ItemType::Ribbon}) {
    AddTableRows(rows, type, name);
  }
  return rows;
}

std::optional<int64_t> ParseWhole(const std::string& text) {
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  // `from_chars` accepts a leading minus but not a plus, so the plus is removed first: " +42 "
  // gives 42.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The parse must reach the end of the text, otherwise "12a" would count as 12. A value too large
  // for 64 bits sets `error` and also gives nothing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::vector<size_t> Narrow(const std::vector<SelectableItem>& rows, const std::string& criterion,
                           SearchSettingType setting) {
  const std::optional<int64_t> number = ParseWhole(criterion);
  std::vector<size_t> kept;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The order of the tests matters: `number` is read only once it is known to hold a value. An
    // empty criterion, "0" and "-5" all keep every row, whatever the setting.
    if (!number || *number <= 0 || Keeps(rows[i], criterion, *number, setting)) kept.push_back(i);
  }
  return kept;
}

}  // namespace velmora::DebugIncreaseSelectItem
