// The master tables of materials, the mines that yield them and the prices of the material lab.
#pragma once

#include <string>
#include <vector>

#include "base/describe.h"
#include "master/enums/garden.h"
#include "master/enums/item.h"
#include "master/enums/shop.h"
#include "master/localized.h"
#include "master/master_entry.h"
#include "master/tables/nature.h"

namespace velmora {

struct MaterialMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/material"};

  int64_t id = 0;
  int32_t number = 0;
  int64_t picturebookSheetId = 0;
  LocalizedText name;
  LocalizedText description;
  RarityType rarity{};
  NatureSetMI addNatureSet;  // What one unit adds to an obje in a rank-up.
  int32_t salePrice = 0;
  bool isPermittedPresent = false;
  int32_t presentCost = 0;
  VELMORA_FIELDS(id, number, picturebookSheetId, name, description, rarity, addNatureSet, salePrice, isPermittedPresent,
                 presentCost)
};

// The obje that must stand in the garden, and the progress it needs.
struct MaterialObjeConditionToGenerateMI {
  int64_t ObjeId = 0;  // The key has a capital in the files.
  MaterialObjeConditionToGenerateType type{};
  int64_t value = 0;
  VELMORA_FIELDS(ObjeId, type, value)
};

struct MaterialGenaratePositionMI {
  float x = 0;
  float z = 0;
  VELMORA_FIELDS(x, z)
};

// One way in which a material can be generated.
struct MineMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/mine"};

  int64_t id = 0;
  int32_t objeId = 0;
  int32_t materialId = 0;
  int32_t generateRate = 0;
  MaterialObjeConditionToGenerateMI objeConditionToGenerate;
  bool isBuddyOnly = false;
  bool isCoupleOnly = false;
  std::vector<MaterialGenaratePositionMI> genaratePositionList;
  VELMORA_FIELDS(id, objeId, materialId, generateRate, objeConditionToGenerate, isBuddyOnly, isCoupleOnly,
                 genaratePositionList)
};

// One price tier of the material lab.
struct MaterialPurchaseTableMB {
  static constexpr MasterEntryAttribute kEntry{.path = "master/materialPurchaseTable"};

  int64_t id = 0;
  MaterialPurchaseType groupId{};
  std::string name;
  std::string description;
  ShopItemCurrencyType currencyType{};
  int32_t price = 0;
  int32_t count = 0;  // Applies while fewer purchases than this were made.
  VELMORA_FIELDS(id, groupId, name, description, currencyType, price, count)
};

}  // namespace velmora
