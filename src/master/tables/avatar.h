// The master tables of what a user wears, performs and collects.
#pragma once

#include <string>
#include <vector>

#include "base/describe.h"
#include "master/enums/avatar.h"
#include "master/enums/event.h"
#include "master/enums/item.h"
#include "master/localized.h"
#include "master/master_entry.h"

namespace velmora {

// One colour variant of an avatar item.
struct AvatarEquipmentColorMI {
  // One text for every language, unlike the name of the item that lists the colour.
  std::string name;
  std::string code;  // As "#f7e7d7".
  VELMORA_FIELDS(name, code)
};

// Loaded in the first batch. This table and AvatarEquipmentColorMB are the only two in this header
// that set isBattleHashTarget, which is false by default.
struct AvatarEquipmentMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/avatarEquipment", .isBattleHashTarget = true};

  int64_t id = 0;
  LocalizedText name;
  int32_t brandId = 0;
  int32_t grade = 0;
  AvatarEquipmentType type{};
  AvatarGenderType genderType{};
  int64_t animationKeyId = 0;
  AvatarDefaultType defaultType{};
  bool isPermittedPresent = false;
  int32_t presentCost = 0;
  // The variants that belong to this item alone. They have no ids, so one can be told from another
  // only by its content or its place in the list.
  std::vector<AvatarEquipmentColorMI> colorList;
  bool isAvatarPart = false;
  std::string imagePath;
  std::string thumbnailPath;
  int64_t gachaBoxId = 0;
  int32_t number = 0;
  std::string url;
  VELMORA_FIELDS(id, name, brandId, grade, type, genderType, animationKeyId, defaultType, isPermittedPresent,
                 presentCost, colorList, isAvatarPart, imagePath, thumbnailPath, gachaBoxId, number, url)
};

// A table of its own, not to be confused with AvatarEquipmentColorMI, which has no id and lives
// inside an equipment row.
struct AvatarEquipmentColorMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/avatarEquipmentColor", .isBattleHashTarget = true};

  int64_t id = 0;
  AvatarEquipmentColorType type{};
  std::string color;
  float gradationHue = 0;
  float gradationMultiplier = 0;
  VELMORA_FIELDS(id, type, color, gradationHue, gradationMultiplier)
};

// In neither load batch, so unless something loads it earlier, its file is read at the first
// lookup, on the calling thread. The same goes for the deck tags, ribbons, stamp categories and
// stamps below.
struct BrandMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/brand"};

  int64_t id = 0;
  LocalizedText name;
  int32_t point = 0;
  int64_t picturebookSheetId = 0;
  VELMORA_FIELDS(id, name, point, picturebookSheetId)
};

// A slot for a saved outfit. The id is the deck number.
struct AvatarDeckMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/avatarDeck"};

  int64_t id = 0;
  LocalizedText name;
  int32_t sortOrder = 0;
  VELMORA_FIELDS(id, name, sortOrder)
};

// A label that replaces a deck's default name: one text, the same in every language.
struct AvatarDeckTagMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/avatarDeckTag"};

  // Numbered apart from AvatarDeckMB: ids are unique only within a table, so a tag and a deck may
  // share one.
  int64_t id = 0;
  std::string name;
  int32_t sortOrder = 0;
  VELMORA_FIELDS(id, name, sortOrder)
};

struct ActionMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/action"};

  int64_t id = 0;
  std::string animationName;
  LocalizedText name;
  ActionType type{};
  VELMORA_FIELDS(id, animationName, name, type)
};

// An action and the partner's answer to it.
struct ActionChainMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/actionChain"};

  int64_t id = 0;
  LocalizedText name;
  // This and the response are ids of ActionMB rows. Both tables are in the second batch, so until
  // that has loaded, following a chain may read either file on the spot.
  int64_t baseActionId = 0;
  int64_t responseActionId = 0;
  int32_t responseLimitTime = 0;  // Seconds.
  float distance = 0;
  VELMORA_FIELDS(id, name, baseActionId, responseActionId, responseLimitTime, distance)
};

struct EmblemMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/emblem"};

  int64_t id = 0;
  LocalizedText name;
  int32_t level = 0;
  // Type, id and number belong together: ids are unique only within a table, so `itemId` says
  // nothing without the type.
  ItemType itemType{};
  int64_t itemId = 0;
  int32_t num = 0;
  VELMORA_FIELDS(id, name, level, itemType, itemId, num)
};

// Both texts fall back to the base column separately, so a ribbon with only its name translated
// shows a translated name above a base description.
struct RibbonMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/ribbon"};

  int64_t id = 0;
  LocalizedText name;
  LocalizedText description;
  int32_t grade = 0;
  RibbonCategoryType categoryType{};
  VELMORA_FIELDS(id, name, description, grade, categoryType)
};

struct StampCategoryMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/stampCategory"};

  int64_t id = 0;
  std::string name;
  VELMORA_FIELDS(id, name)
};

// A chat stamp. Its name is one text, the same in every language.
struct StampMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/stamp"};

  int64_t id = 0;
  // Holds an id, as its type shows, though the name does not end in Id like the other references
  // here.
  int64_t stampCategory = 0;
  std::string name;
  bool isFree = false;
  VELMORA_FIELDS(id, stampCategory, name, isFree)
};

}  // namespace velmora
