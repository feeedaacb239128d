/*
 * Turns garden enumerators into display names, a rarity and a confirmation time. Names come from
 * word lists that follow the enumerators' numbers, or from the enumerator's own name, and pass
 * through ConstTextAdapter. The fertilizer setting's description and seconds come from one shared
 * table row, found by ConfirmationOf.
 */
#include "master/enums/garden_extends.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/enum.h"
#include "master/const_text_adapter.h"
#include "master/language.h"

namespace velmora {
namespace {

using ConstTextAdapter::ExchangeNth;

struct Confirmation {
  std::string_view textKey;
  int seconds;
};

const Confirmation& ConfirmationOf(ConfirmedMachFertilizerUseType type) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  // Indexed by the enumerator's number, so the rows must keep the order EveryTime = 0 to Never =
  // 10: MoreThan5Minutes = 2 reads the third row, 300 seconds. Being static, the table outlives
  // the call and the returned reference stays valid.
  static constexpr Confirmation kConfirmations[] = {
      {"[DISPLAY_EVERY_TIME]", 0},
      {"[DISPLAY_MORE_THAN_1_MINUTE]", kMinute},
      {"[DISPLAY_MORE_THAN_5_MINUTES]", 5 * kMinute},
      {"[DISPLAY_MORE_THAN_10_MINUTES]", 10 * kMinute},
      {"[DISPLAY_MORE_THAN_30_MINUTES]", 30 * kMinute},
      {"[DISPLAY_MORE_THAN_1_HOUR]", kHour},
      {"[DISPLAY_MORE_THAN_2_HOURS]", 2 * kHour},
      {"[DISPLAY_MORE_THAN_3_HOURS]", 3 * kHour},
      {"[DISPLAY_MORE_THAN_6_HOURS]", 6 * kHour},
      {"[DISPLAY_MORE_THAN_12_HOURS]", 12 * kHour},
      {"[DISPLAY_NEVER]", 999'999'999},
  };
  // An undefined number, such as 11, would read past the table, so it takes row 0.
  return kConfirmations[IsDefined(type) ? static_cast<int>(type) : 0];
}

}  // namespace

std::string CropCategoryTypeExtends::Name(CropCategoryType category) {
  return ExchangeNth(category, {"野菜", "根菜", "果物", "きのこ"});
}

std::string ObjeCategoryTypeExtends::Name(ObjeCategoryType category) {
  return ExchangeNth(category, {"緑のオブジェ", "黄のオブジェ", "赤のオブジェ", "青のオブジェ", "光のオブジェ"});
}

std::string ObjeCategoryTypeExtends::ColorName(ObjeCategoryType category) {
  return ExchangeNth(category, {"緑", "黄", "赤", "青", "光"});
}

std::string SkillParameterTypeExtends::Name(SkillParameterType parameter) {
  return ExchangeNth(parameter,
                     {"大きさ力", "鮮度力", "知識力(味)", "大きさ評価", "鮮度評価", "味評価", "ラック", "派生確率",
                      "収穫力", "収穫量", "最大水やり回数", "収穫時間", "獲得しずく量", "獲得マナ量"});
}

RarityType FeedEffectTypeExtends::GuaranteedAnimalRarity(FeedEffectType effect) {
  if (!HasGuaranteedAnimalRarity(effect)) {
    throw std::invalid_argument(fmt::format("invalid feedEffectType. {}", EnumName(effect)));
  }
  // The cast works because the guarantees share the numbers 2 to 4 with RarityType:
  // GuaranteedAnimalRaritySR = 3 becomes SR = 3. Without the check above, DayNightReversal = 1
  // would become N.
  return static_cast<RarityType>(effect);
}

std::vector<GardenColorType> GardenColorTypeExtends::GardenColorTypeList() {
  std::vector<GardenColorType> colors = EnumValues<GardenColorType>();
  std::erase(colors, GardenColorType::None);
  return colors;
}

std::string GardenColorTypeExtends::Name(GardenColorType color) {
  return color != GardenColorType::None && IsDefined(color) ? ConstTextAdapter::Exchange(EnumName(color)) : "";
}

std::string ConfirmedMachFertilizerUseTypeExtends::Description(ConfirmedMachFertilizerUseType type) {
  return LookUpText(ConfirmationOf(type).textKey);
}

int ConfirmedMachFertilizerUseTypeExtends::Seconds(ConfirmedMachFertilizerUseType type) {
  return ConfirmationOf(type).seconds;
}

}  // namespace velmora
