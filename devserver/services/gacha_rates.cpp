/*
 * Turns the weights of a box's pool into percentages and presents them in two forms. ChancesOf
 * computes the shares for both, and NameOf looks up the names. GachaInformationOf groups the items
 * into one table per rarity for the app, while GachaLineupPage sorts them into the rows of an HTML
 * page.
 */
#include "devserver/services/gacha_rates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "base/format.h"
#include "devserver/host/published_files.h"
#include "devserver/services/gacha_draws.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"

namespace velmora::devserver {
namespace {

// The page's title and the heads of its table.
struct LineupTexts {
  const char* title;
  const char* rarity;
  const char* item;
  const char* chance;
};

LineupTexts LineupTextsIn(InAppLanguage language) {
  switch (language) {
    case InAppLanguage::Japanese: return {"提供割合", "レアリティ", "アイテム", "確率"};
    case InAppLanguage::Korean: return {"제공 비율", "등급", "아이템", "확률"};
    case InAppLanguage::TraditionalChinese: return {"提供機率", "稀有度", "道具", "機率"};
    // Languages without texts of their own get the English ones.
    default: return {"Items and rates", "Rarity", "Item", "Chance"};
  }
}

const char* RarityName(RarityType rarity) {
  switch (rarity) {
    case RarityType::UR: return "UR";
    case RarityType::SR: return "SR";
    case RarityType::R: return "R";
    case RarityType::N: return "N";
    default: return "";
  }
}

// Replaces the characters that HTML reads as markup. Each input character is looked at once, so
// the ampersands written here are not escaped again. The bytes of multi-byte UTF-8 characters
// never equal one of the five and pass through unchanged.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    switch (character) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#x27;"; break;
      default: escaped += character;
    }
  }
  return escaped;
}

// Each item of the box's pool, in table order, with its weight's share of the pool's in percent.
struct Chance {
  const GachaBoxContainerMB* entry;
  double percent;
};

// Weights of 3 and 1 give 75 and 25 percent. Negative weights count as 0, as they do in the draw
// itself, and a pool whose weights add up to nothing shows 0 for each entry, not the result of a
// division by zero.
std::vector<Chance> ChancesOf(const GachaBoxMB& box) {
  const auto pool = PoolOf(box.id);
  double total = 0;
  for (const GachaBoxContainerMB* entry : pool) total += std::max(0, entry->gachaItem.chanceWeight);
  std::vector<Chance> chances;
  for (const GachaBoxContainerMB* entry : pool) {
    chances.push_back({entry, total > 0 ? std::max(0, entry->gachaItem.chanceWeight) * 100 / total : 0});
  }
  return chances;
}

// Looks up names for avatar equipment and objes alone. Other kinds, and ids that their table
// lacks, give an empty name.
std::string NameOf(const GachaItemMI& item, InAppLanguage language) {
  if (item.itemType == ItemType::AvatarEquipment) {
    if (const auto* equipment = GetMasterOf<AvatarEquipmentMB>().Get(item.itemId)) return equipment->name.In(language);
  } else if (item.itemType == ItemType::Obje) {
    if (const auto* obje = GetMasterOf<ObjeMB>().Get(item.itemId)) return obje->name.In(language);
  }
  return {};
}

}  // namespace

WebBrowserGetGachaInformationApiResponse GachaInformationOf(const GachaBoxMB& box, InAppLanguage language) {
  WebBrowserGetGachaInformationApiResponse response{.name = box.name.In(language)};
  for (const auto& [entry, percent] : ChancesOf(box)) {
    const GachaItemMI& item = entry->gachaItem;
    // The first item of a rarity creates its table and later ones join it, so a rarity has one
    // table and its items keep the pool's order.
    auto table = std::ranges::find(response.gachaRarityTableList, item.rarity, &GachaRarityTableInfo::rarity);
    if (table == response.gachaRarityTableList.end()) {
      table = response.gachaRarityTableList.insert(response.gachaRarityTableList.end(), {.rarity = item.rarity});
    }
    GachaAppearanceRateInfo rate{
        .itemType = item.itemType,
        .itemId = item.itemId,
        .name = NameOf(item, language),
        .rarity = item.rarity,
        .appearanceRate = static_cast<float>(percent),
        .pickup = std::ranges::any_of(box.pickupItemList, [&](const ItemMI& pick) { return pick.Same(item); }),
        .supplement = entry->supplement};
    // For other kinds, brandId and avatarEquipmentType keep their defaults.
    if (item.itemType == ItemType::AvatarEquipment) {
      if (const auto* equipment = GetMasterOf<AvatarEquipmentMB>().Get(item.itemId)) {
        rate.brandId = equipment->brandId;
        rate.avatarEquipmentType = equipment->type;
      }
    }
    table->sumFloat += rate.appearanceRate;
    table->gachaAppearanceRateList.push_back(std::move(rate));
  }
  // Needed because the tables were created in the order in which the pool first names each rarity.
  std::ranges::sort(response.gachaRarityTableList, std::greater{},
                    [](const GachaRarityTableInfo& table) { return static_cast<int>(table.rarity); });
  for (GachaRarityTableInfo& table : response.gachaRarityTableList) {
    // Rounds the sum, not the single rates: three items at 0.4 percent add up to 1.2 and show as
    // 1, where rounding each first would show 0.
    table.sum = static_cast<int32_t>(std::lround(table.sumFloat));
  }
  return response;
}

std::string GachaLineupPage(const GachaBoxMB& box, InAppLanguage language) {
  std::vector<Chance> chances = ChancesOf(box);
  // Compares rarity first and chance second. The sort is stable, so entries equal in both stay in
  // table order.
  std::ranges::stable_sort(chances, std::greater{}, [](const Chance& chance) {
    return std::pair(static_cast<int>(chance.entry->gachaItem.rarity), chance.percent);
  });
  std::string rows;
  for (const auto& [entry, percent] : chances) {
    const GachaItemMI& item = entry->gachaItem;
    std::string name = NameOf(item, language);
    // A count other than 1 becomes part of the name, such as " x3", so that entries of one item in
    // different amounts can be told apart.
    if (item.num != 1) name += Format(" x{0}", item.num);
    // Two decimals of the exact share, a tie going to the even digit.
    char chance[32];
    // The longest text is "100.00", which fits the buffer with room to spare.
    std::snprintf(chance, sizeof chance, "%.2f", percent);
    rows += Format("<tr><td>{0}</td><td>{1}</td><td align=\"right\">{2}%</td></tr>", RarityName(item.rarity),
                   Escaped(name), chance);
  }
  const LineupTexts texts = LineupTextsIn(language);
  // Only the box's name is escaped at this point. The rows are finished markup whose item names
  // were escaped as they were built, and escaping them again would show the tags as text.
  const std::string body = Format(
      "<h2>{0}</h2><h3>{1}</h3><table width=\"100%\" cellpadding=\"4\"><tr><th>{2}</th><th>{3}</th><th>{4}</th>"
      "</tr>{5}</table>",
      Escaped(box.name.In(language)), texts.title, texts.rarity, texts.item, texts.chance, rows);
  return Format(
      "<!DOCTYPE html>\n<html lang=\"{0}\">\n<head><meta charset=\"utf-8\"></head>\n<body>{1}</body>\n</html>\n",
      Locations::WebFolderOf(language), body);
}

}  // namespace velmora::devserver
