/*
 * Answers questions about a property (its name, description, drop kind, emblem level or the garden
 * it serves) from constant tables instead of arithmetic on enumerator numbers, which are not
 * contiguous within a family. Texts are found by Worded, and drops by KindOf, which gives the
 * whole row of a drop. Nth and NumberOf convert between a place in a list and a property, so the
 * order of those lists carries meaning. A lookup that finds nothing gives an empty text or a zero
 * value rather than throwing.
 */
#include "master/enums/item_extends.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/enum.h"
#include "master/const_text_adapter.h"
#include "master/language.h"

namespace velmora {

namespace PropertyTypeExtends {
namespace {

using enum PropertyType;

// One text shared by all the listed properties, so that variants such as the drop sizes need a
// single row.
struct Wording {
  std::vector<PropertyType> types;
  std::string_view text;
};

// Filled during static initialization, so Name must not be called from the initializer of a static
// in another source file. A property without a row, such as CollectionEventHarvestPoint or an
// achievement pack, has an empty Name.
const std::vector<Wording> kNameWords{
    {{Coin}, "コイン"},
    {{Ruby}, "ルビー"},
    {{Sapphire}, "サファイヤ"},
    {{Exp}, "経験値"},
    {{Clover}, "スター"},
    {{Heart1, Heart2, Heart3, Heart4, HeartX}, "ハート"},
    {{Rainbow}, "夢の資材"},
    {{DropGreenS, DropGreenM, DropGreenL}, "緑のしずく"},
    {{DropYellowS, DropYellowM, DropYellowL}, "黄のしずく"},
    {{DropRedS, DropRedM, DropRedL}, "赤のしずく"},
    {{DropBlueS, DropBlueM, DropBlueL}, "青のしずく"},
    {{DropLightS, DropLightM, DropLightL}, "光のしずく"},
    {{Mana}, "マナ"},
    {{MatchingCard}, "マッチングカード"},
    {{BuildingMaterial}, "職人のしおり"},
    {{BoostTicket}, "ブーストチケット"},
    {{EmblemBronze}, "ブロンズエンブレム"},
    {{EmblemDoubleBronze}, "ダブルブロンズエンブレム"},
    {{EmblemSilver}, "シルバーエンブレム"},
    {{EmblemDoubleSilver}, "ダブルシルバーエンブレム"},
    {{EmblemGold}, "ゴールドエンブレム"},
    {{EmblemDoubleGold}, "ダブルゴールドエンブレム"},
    {{EmblemPlatinum}, "プラチナエンブレム"},
    {{EmblemDoublePlatinum}, "ダブルプラチナエンブレム"},
    {{EmblemRainbow}, "レインボーエンブレム"},
    {{EmblemDoubleRainbow}, "ダブルレインボーエンブレム"},
    {{PipiaGreen}, "緑のピピア"},
    {{PipiaYellow}, "黄のピピア"},
    {{PipiaRed}, "赤のピピア"},
    {{PipiaBlue}, "青のピピア"},
    {{PipiaLight}, "光のピピア"},
    {{ShilverScroll}, "銀の設計図"},
    {{GoldScroll}, "金の設計図"},
    {{PetToken}, "クローバー"},
    {{GachaTicketPlus}, "特殊ガチャチケット"},
    {{Moon}, "ムーン"},
    {{SuperMatchingCard}, "SPマッチングカード"},
    {{MatchingBoostTicket}, "マッチングブースター"},
    {{MessageReadCheckTicket}, "既読レンズ"},
    {{CoinBox}, "コインバッグ"},
    {{GachaRevivalItem}, "思い出の砂時計"},
    {{OshamasBoostTicket1}, "Ptブーストチケット(大)"},
    {{OshamasBoostTicket2}, "Ptブーストチケット(中)"},
    {{OshamasBoostTicket3}, "Ptブーストチケット(小)"},
    {{RoyalToken2}, "銀のアバターピース"},
    {{RoyalToken3}, "金のアバターピース"},
};

// Grouped differently from the names: drops share a row by size here, but by colour above. The
// emblems, Moon and the light drops are among the properties without a row, and their Description
// is empty.
const std::vector<Wording> kDescriptionKeys{
    {{Coin}, "[PROPERTY_TYPE_DESCRIPTION_COIN]"},
    {{Ruby, Sapphire}, "[PROPERTY_TYPE_DESCRIPTION_GEM]"},
    {{Exp}, "[PROPERTY_TYPE_DESCRIPTION_EXP]"},
    {{Clover}, "[PROPERTY_TYPE_DESCRIPTION_CLOVER]"},
    {{Heart1, Heart2, Heart3, Heart4, HeartX}, "[PROPERTY_TYPE_DESCRIPTION_HEART]"},
    {{Rainbow}, "[PROPERTY_TYPE_DESCRIPTION_RAINBOW]"},
    {{DropGreenS, DropYellowS, DropRedS, DropBlueS}, "[PROPERTY_TYPE_DESCRIPTION_DROP_S]"},
    {{DropGreenM, DropYellowM, DropRedM, DropBlueM}, "[PROPERTY_TYPE_DESCRIPTION_DROP_M]"},
    {{DropGreenL, DropYellowL, DropRedL, DropBlueL}, "[PROPERTY_TYPE_DESCRIPTION_DROP_L]"},
    {{Mana}, "[PROPERTY_TYPE_DESCRIPTION_MANA]"},
    {{MatchingCard}, "[PROPERTY_TYPE_DESCRIPTION_MATCHING_CARD]"},
    {{BuildingMaterial}, "[PROPERTY_TYPE_DESCRIPTION_BUILDING_MATERIAL]"},
    {{BoostTicket}, "[PROPERTY_TYPE_DESCRIPTION_BOOST_TICKET]"},
    {{PipiaGreen, PipiaYellow, PipiaRed, PipiaBlue}, "[PROPERTY_TYPE_DESCRIPTION_PIPIA]"},
    {{OshamasBoostTicket1, OshamasBoostTicket2, OshamasBoostTicket3},
     "[PROPERTY_TYPE_DESCRIPTION_OSHAMAS_BOOST_TICKET]"},
    {{RoyalToken2, RoyalToken3}, "[PROPERTY_TYPE_DESCRIPTION_ROYAL_TOKEN]"},
};

// One colour of drop. The sizes stand in the order S, M, L, so a place counted from 1 equals the
// DropSizeType number. A default-made kind has category None, which KindOf uses to say "not a
// drop".
struct DropKind {
  ObjeCategoryType category{};
  DropColorType color{};
  std::array<PropertyType, 3> sizes{};
};

// Category and colour are both stored because their numbers differ: Mine = 2 goes with Yellow = 4,
// and Special = 4 with Blue = 2. Casting one to the other would swap yellow and blue.
constexpr DropKind kDrops[] = {
    {ObjeCategoryType::Farm, DropColorType::Green, {DropGreenS, DropGreenM, DropGreenL}},
    {ObjeCategoryType::Mine, DropColorType::Yellow, {DropYellowS, DropYellowM, DropYellowL}},
    {ObjeCategoryType::Space, DropColorType::Red, {DropRedS, DropRedM, DropRedL}},
    {ObjeCategoryType::Special, DropColorType::Blue, {DropBlueS, DropBlueM, DropBlueL}},
    {ObjeCategoryType::Light, DropColorType::Light, {DropLightS, DropLightM, DropLightL}},
};

// In the order of ObjeCategoryType from Farm = 1 to Special = 4, as Pipia uses the category's
// number as the place. PipiaLight is left out, so Light = 5 finds nothing.
constexpr PropertyType kPipias[] = {PipiaGreen, PipiaYellow, PipiaRed, PipiaBlue};
// From the lowest level to the highest; the place is the emblem level, 1 to 10. The enumerator
// numbers do not run in this order: EmblemGold is 31 and EmblemDoubleGold 42.
constexpr PropertyType kEmblems[] = {EmblemBronze,  EmblemDoubleBronze, EmblemSilver,   EmblemDoubleSilver,
                                     EmblemGold,    EmblemDoubleGold,   EmblemPlatinum, EmblemDoublePlatinum,
                                     EmblemRainbow, EmblemDoubleRainbow};
// The place is the pack's number. The enumerators jump from 53 to 59 after the third pack, so the
// number cannot be had by subtraction.
constexpr PropertyType kAchievementPacks[] = {AchievementPack1, AchievementPack2,  AchievementPack3, AchievementPack4,
                                              AchievementPack5, AchievementPack6,  AchievementPack7, AchievementPack8,
                                              AchievementPack9, AchievementPack10, AchievementPack11};
// The place is the garden id: 1 gives Clover, 2 gives Heart1 and 5 gives Heart4.
constexpr PropertyType kTaskProperties[] = {Clover, Heart1, Heart2, Heart3, Heart4};

// These two count from 1, as sizes, categories, levels and gardens do.
PropertyType Nth(std::span<const PropertyType> types, int64_t number) {
  // The range is checked before the number is used as an index, so callers may pass any id or cast
  // enumerator. The fallback is 0, a number that no PropertyType member has.
  return number >= 1 && number <= std::ssize(types) ? types[number - 1] : PropertyType{};
}

// The reverse of Nth. An absent type gives 0, so a result above 0 also serves as a membership
// test.
int NumberOf(std::span<const PropertyType> types, PropertyType type) {
  const auto found = std::ranges::find(types, type);
  return found == types.end() ? 0 : static_cast<int>(found - types.begin()) + 1;
}

// The first row that lists the type wins. The translation is passed in so that one search serves
// word exchange, key lookup and plain copying; it runs only on a match.
std::string Worded(const std::vector<Wording>& wordings, PropertyType type,
                   std::string (*translate)(std::string_view)) {
  for (const Wording& wording : wordings) {
    if (NumberOf(wording.types, type) > 0) return translate(wording.text);
  }
  return {};
}

DropKind KindOf(PropertyType drop) {
  for (const DropKind& kind : kDrops) {
    if (NumberOf(kind.sizes, drop) > 0) return kind;
  }
  return {};
}

}  // namespace

std::string Name(PropertyType type) { return Worded(kNameWords, type, ConstTextAdapter::Exchange); }

std::string Description(PropertyType type) { return Worded(kDescriptionKeys, type, LookUpText); }

// Gives Japanese text without translating it, and tells apart members that share a word in
// kNameWords. The switch comes first so that its texts win: PetToken would otherwise take the word
// from its row there.
std::string MemberDescription(PropertyType type) {
  switch (type) {
    case Heart1: return "ハート(1)";
    case Heart2: return "ハート(2)";
    case Heart3: return "ハート(3)";
    case Heart4: return "ハート(4)";
    case HeartX: return "ハート(タスクの報酬に表示するまとめ役。所持はしない)";
    case PipiaLight: return "光のピピア(存在しない)";
    case PetToken: return "ペットトークン";
    case CollectionEventHarvestPoint: return "コレクションイベント収穫ポイント";
    default: break;
  }
  // Packs have no row in kNameWords, so they are numbered here: AchievementPack4 = 59 is fourth in
  // the list and ends in 4.
  if (const int pack = NumberOf(kAchievementPacks, type); pack > 0) return "達成パック" + std::to_string(pack);
  const std::string word = Worded(kNameWords, type, [](std::string_view text) { return std::string(text); });
  const DropKind kind = KindOf(type);
  // Anything that is not a drop ends here, with an empty text if it has no name row.
  if (kind.category == ObjeCategoryType::None) return word;
  const int size = NumberOf(kind.sizes, type);
  // Only M and L get a suffix; S keeps the bare word. DropRedL is third in its row and becomes
  // "赤のしずく(大)".
  return size == 2 ? word + "(中)" : size == 3 ? word + "(大)" : word;
}

// The cast relies on crop and obje categories sharing the numbers 1 to 4: DropRedM gives Space =
// 3, hence Fruit = 3. A light drop or a non-drop gives 0, which is no crop category.
CropCategoryType CropCategory(PropertyType drop) { return static_cast<CropCategoryType>(ObjeCategory(drop)); }

ObjeCategoryType ObjeCategory(PropertyType drop) {
  const ObjeCategoryType category = KindOf(drop).category;
  // Light has no crop counterpart, so it is reported as None, the same answer as for a property
  // that is not a drop. DropSize and DropColor still recognise light drops.
  return category == ObjeCategoryType::Light ? ObjeCategoryType::None : category;
}

DropSizeType DropSize(PropertyType drop) {
  const DropKind kind = KindOf(drop);
  // The category must be tested first: a default-made kind holds three zero properties, so
  // NumberOf would find a zero property there and answer 1, size S.
  return kind.category == ObjeCategoryType::None ? DropSizeType{}
                                                 : static_cast<DropSizeType>(NumberOf(kind.sizes, drop));
}

DropColorType DropColor(PropertyType drop) { return KindOf(drop).color; }

// Finds the row by category, then the size by its number: Space with L gives DropRedL. Light works
// here, although ObjeCategory does not give it back. None, or a size outside 1 to 3, gives the
// zero property.
PropertyType Drop(ObjeCategoryType category, DropSizeType size) {
  const auto* kind = std::ranges::find(kDrops, category, &DropKind::category);
  return kind == std::end(kDrops) ? PropertyType{} : Nth(kind->sizes, static_cast<int>(size));
}

PropertyType Pipia(ObjeCategoryType category) { return Nth(kPipias, static_cast<int>(category)); }

// Gives 0 for a property that is not an emblem, and Emblem(0) is the zero property. For real
// emblems the two undo each other: EmblemDoubleGold is level 6, and level 6 is EmblemDoubleGold.
int EmblemLevel(PropertyType emblem) { return NumberOf(kEmblems, emblem); }

PropertyType Emblem(int emblemLevel) { return Nth(kEmblems, emblemLevel); }

PropertyType CloverOrHeart(int64_t gardenId) { return Nth(kTaskProperties, gardenId); }

// HeartX is not counted, although it shares the name and description of the hearts.
bool IsHeart(PropertyType type) {
  using enum PropertyType;
  return type == Heart1 || type == Heart2 || type == Heart3 || type == Heart4;
}

// Only garden 1 differs on the island, with Moon in place of Clover; gardens 2 to 5 use the same
// hearts in both cases.
PropertyType MoonOrIslandHeart(int64_t gardenId) { return gardenId == 1 ? Moon : CloverOrHeart(gardenId); }

PropertyType GetRequiredPropertyTypeToTaskClear(int64_t gardenId, bool isIsland) {
  return isIsland ? MoonOrIslandHeart(gardenId) : CloverOrHeart(gardenId);
}

// Repeats the members of kAchievementPacks in the same order; a new pack has to be added to both
// lists.
std::vector<PropertyType> AchievementPackPropertyList() {
  return {AchievementPack1, AchievementPack2, AchievementPack3, AchievementPack4,  AchievementPack5, AchievementPack6,
          AchievementPack7, AchievementPack8, AchievementPack9, AchievementPack10, AchievementPack11};
}

}  // namespace PropertyTypeExtends

// Every item type is listed and there is no default, so a compiler that warns about unhandled
// enumerators can point out a new one. Types without a picture book category fall through to the
// zero value.
PicturebookCategoryType ItemTypeExtends::ToPicturebookCategoryType(ItemType type) {
  switch (type) {
    case ItemType::Crop: return PicturebookCategoryType::Crop;
    case ItemType::Material: return PicturebookCategoryType::Material;
    case ItemType::Obje: return PicturebookCategoryType::Obje;
    case ItemType::AvatarEquipment: return PicturebookCategoryType::AvatarEquipment;
    case ItemType::Currency:
    case ItemType::Property:
    case ItemType::Seed:
    case ItemType::Fertilizer:
    case ItemType::GachaTicket:
    case ItemType::Stamp:
    case ItemType::Ribbon:
    case ItemType::VoteTicket:
    case ItemType::RoyalPass: break;
  }
  return {};
}

std::string QualityTypeExtends::Name(QualityType quality) {
  // The name is looked up only for a defined member; an undefined number, such as 5, gives an
  // empty text.
  return IsDefined(quality) ? ConstTextAdapter::Exchange(EnumName(quality)) : "";
}

}  // namespace velmora
