/*
 * Checks what the master enums tell about their members: display names, the mappings between
 * drops, categories and emblems, the quest category lists and the names of codes. Display names
 * pass through the lookup set by SetTextLookup, which the tests replace by one that returns the
 * key, so that a result shows which key was asked for. Where a word is expected to be missing, the
 * tests read the log as well as the name.
 */
#include <gmock/gmock.h>

#include "base/enum.h"
#include "base/files.h"
#include "base/log.h"
#include "master/enums/api_function_code.h"
#include "master/enums/garden_extends.h"
#include "master/enums/item_extends.h"
#include "master/enums/progress_extends.h"
#include "master/enums/user_extends.h"
#include "master/language.h"
#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

using namespace PropertyTypeExtends;
using testing::ElementsAre;

// Asks for the name of each member and counts those that are not empty. The calls matter as much
// as the count, since they run the lookup and its expectations for every member that has a key.
template <class Enum>
int CountNamed(std::string (*name)(Enum)) {
  return std::ranges::count_if(EnumValues<Enum>(), [&](Enum value) { return !name(value).empty(); });
}

TEST(Enumerations, EveryDisplayNameHasAShippedText) {
  const std::string folder = ExecutableFolder() + "/../content/served/text/";
  const std::string texts = ReadFile(folder + ListFiles(folder).at(0));
  // A line of whatever level fails the test, so a lookup that only logs its trouble is noticed
  // too.
  const ScopedLogSink failing([](LogLevel, std::string_view line) { ADD_FAILURE() << line; });
  SetTextLookup([&](std::string_view key) {
    // The key is searched in the raw text of the file, which is not parsed.
    EXPECT_NE(texts.find(key), texts.npos) << key;
    return std::string(key);
  });
  // The achievement packs and the event's harvest points have no name.
  EXPECT_EQ(CountNamed(PropertyTypeExtends::Name), 60);
  EXPECT_GT(CountNamed(PropertyTypeExtends::Description), 0);
  EXPECT_EQ(CountNamed(CropCategoryTypeExtends::Name), 4);
  EXPECT_EQ(CountNamed(ObjeCategoryTypeExtends::Name), 5);
  EXPECT_EQ(CountNamed(ObjeCategoryTypeExtends::ColorName), 5);
  EXPECT_EQ(CountNamed(SkillParameterTypeExtends::Name), 14);
  EXPECT_EQ(CountNamed(ConfirmedMachFertilizerUseTypeExtends::Description), 11);
  EXPECT_EQ(CountNamed(GenderTypeExtends::Name), 4);
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese}) {
    EXPECT_NE(InAppLanguageExtends::Name(language), "") << EnumName(language);
  }
  // The lookup hands back the key, so the name is the key itself, brackets included.
  EXPECT_EQ(Name(PropertyType::Clover), "[PROPERTY_TYPE_NAME_CLOVER]");
}

// A language without a display name and a quality are named by the exchange of their member's name, and the word table
// holds none of those words: the name comes back as it stands, and the exchange logs the word as not found.
TEST(Enumerations, QualityAndLanguageNamesAreTheirMemberNames) {
  SetTextLookup([](std::string_view key) { return std::string(key); });
  // Runs one name function under a sink of its own, and demands both the bare word as its result
  // and exactly one logged line.
  const auto named = [](std::string_view word, auto name) {
    const std::string missing = std::string("【ConstResourceTextAdapter】Key not found:") + std::string(word);
    // Allowed before the call that logs it, because a test fails on an error that it did not
    // allow.
    AllowError(missing);
    std::vector<std::string> lines;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(name(), word);
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr(missing))) << word;
  };
  named("None", [] { return InAppLanguageExtends::Name(InAppLanguage::None); });
  named("C", [] { return QualityTypeExtends::Name(QualityType::C); });
  named("SS", [] { return QualityTypeExtends::Name(QualityType::SS); });
  named("None", [] { return QualityTypeExtends::Name(QualityType::None); });
  // A number without a member gives an empty name and not an error.
  EXPECT_EQ(QualityTypeExtends::Name(QualityType{7}), "");
  SetTextLookup({});
}

// A garden colour is named by the exchange of its member's English name, and the word table holds no colour: the name
// comes back as it stands, in every language, and the exchange logs the word as not found.
TEST(Enumerations, GardenColourNamesAreTheirEnglishMemberNames) {
  SetTextLookup([](std::string_view key) { return std::string(key); });
  const struct {
    GardenColorType color;
    const char* name;
  } cases[] = {
      {GardenColorType::Red, "Red"}, {GardenColorType::LightNavy, "LightNavy"}, {GardenColorType::Black, "Black"}};
  for (const auto& c : cases) {
    const std::string missing = std::string("【ConstResourceTextAdapter】Key not found:") + c.name;
    AllowError(missing);
    std::vector<std::string> lines;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(GardenColorTypeExtends::Name(c.color), c.name);
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr(missing))) << c.name;
  }
  // The count below goes through all the colours and each logs its own word, so only the part
  // common to these messages is allowed.
  AllowError("【ConstResourceTextAdapter】Key not found:");
  EXPECT_EQ(CountNamed(GardenColorTypeExtends::Name), 24);
  EXPECT_EQ(GardenColorTypeExtends::Name(GardenColorType::None), "");
  SetTextLookup({});
}

TEST(Enumerations, DropsAndEmblemsMapBothWays) {
  // A category and a size make a drop, and the drop leads back to its colour and crop category:
  // Mine and L give DropYellowL, which is Yellow and Root.
  EXPECT_EQ(Drop(ObjeCategoryType::Mine, DropSizeType::L), PropertyType::DropYellowL);
  EXPECT_EQ(DropColor(PropertyType::DropYellowL), DropColorType::Yellow);
  EXPECT_EQ(CropCategory(PropertyType::DropYellowL), CropCategoryType::Root);
  EXPECT_EQ(DropSize(PropertyType::DropLightM), DropSizeType::M);
  // A light drop has a size but belongs to no such category.
  EXPECT_EQ(ObjeCategory(PropertyType::DropLightM), ObjeCategoryType::None);
  EXPECT_EQ(EmblemLevel(PropertyType::EmblemDoubleGold), 6);
  EXPECT_EQ(Emblem(6), PropertyType::EmblemDoubleGold);
  EXPECT_EQ(MoonOrIslandHeart(1), PropertyType::Moon);
  // The moon takes number 1, so the heart's own number is one behind: 5 gives Heart4.
  EXPECT_EQ(MoonOrIslandHeart(5), PropertyType::Heart4);
  // Arguments that have no property, such as emblem 0 or 11, give the zero value and do not throw.
  for (const PropertyType none :
       {Drop(ObjeCategoryType::None, DropSizeType::S), Drop(ObjeCategoryType::Farm, DropSizeType{4}),
        Pipia(ObjeCategoryType::Light), Emblem(0), Emblem(11), CloverOrHeart(6)}) {
    EXPECT_EQ(none, PropertyType{});
  }
}

TEST(Enumerations, QuestCategoriesAreFilteredInOrder) {
  using enum QuestCategory;
  // The order counts here, as ElementsAre compares position by position. With all three flags set,
  // the Velmora categories take the place of Normal and Island.
  EXPECT_THAT(QuestCategoryExtends::GetQuestCategoryList(false, false, false), ElementsAre(Normal, Island));
  EXPECT_THAT(QuestCategoryExtends::GetQuestCategoryList(true, true, true),
              ElementsAre(Velmora, VelmoraDaily, VelmoraEvent));
}

// The code is below zero, so a name table indexed by the value alone would not do.
TEST(Enumerations, ANegativeCodeKeepsItsName) { EXPECT_EQ(EnumName(ApiFunctionCode{-1}), "Test"); }

}  // namespace
}  // namespace velmora
