#include "server/context/locale/language_util.h"
#include "shell/debug/tools/debug_increase_select_item_dialog.h"
#include "shell/debug/tools/debug_increase_select_item_state.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using namespace DebugIncreaseSelectItem;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ItemGrant, TheIdCriterionNarrowsByTextOrByValue) {
  std::vector<SelectableItem> rows;
  for (const int64_t id : {5, 12, 120, 312, 1234}) {
    SelectableItem row;
    row.itemId = id;
    rows.push_back(row);
  }
  const auto ids = [&](const std::string& criterion, SearchSettingType setting) {
    std::vector<int64_t> kept;
    for (const size_t index : Narrow(rows, criterion, setting)) kept.push_back(rows[index].itemId);
    return kept;
  };
  using enum SearchSettingType;
  EXPECT_THAT(ids("12", ForwardMatch), ElementsAre(12, 120, 1234));
  EXPECT_THAT(ids("12", PartialMatch), ElementsAre(12, 120, 312, 1234));
  EXPECT_THAT(ids("12", BackwardMatch), ElementsAre(12, 312));
  EXPECT_THAT(ids("12", MoreThan), ElementsAre(12, 120, 312, 1234));
  EXPECT_THAT(ids("12", LessThan), ElementsAre(5, 12));
  EXPECT_THAT(ids("0", ForwardMatch), ElementsAre(5, 12, 120, 312, 1234));
  EXPECT_THAT(ids("-3", LessThan), ElementsAre(5, 12, 120, 312, 1234));
  EXPECT_THAT(ids("+5", ForwardMatch), IsEmpty());
  EXPECT_THAT(ids(" 120 ", MoreThan), ElementsAre(120, 312, 1234));
}

class ItemGrantDialog : public InterfaceTest {};

TEST_F(ItemGrantDialog, PropertiesAreListedOnlyWhereTheirOwnLabelIsTheirName) {
  const auto listed = [] {
    std::vector<int64_t> ids;
    for (const SelectableItem& row : RowsOf(ItemType::Property)) ids.push_back(row.itemId);
    return ids;
  };
  const auto has = [](const std::vector<int64_t>& ids, PropertyType type) {
    return std::ranges::find(ids, static_cast<int64_t>(type)) != ids.end();
  };
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  const std::vector<int64_t> japanese = listed();
  using enum PropertyType;
  for (const PropertyType kept : {Coin, Clover, DropGreenS, DropLightS, PipiaBlue, GachaTicketPlus, RoyalToken3}) {
    EXPECT_TRUE(has(japanese, kept)) << static_cast<int64_t>(kept);
  }
  for (const PropertyType left : {Ruby, Heart1, Heart4, HeartX, DropGreenM, DropBlueL, DropLightM, PipiaLight, PetToken,
                                  AchievementPack1, CollectionEventHarvestPoint}) {
    EXPECT_FALSE(has(japanese, left)) << static_cast<int64_t>(left);
  }
  // In another language no display name is the kind's own label.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
  EXPECT_THAT(listed(), IsEmpty());
  for (const SelectableItem& row : RowsNamed("Coin")) EXPECT_NE(row.itemType, ItemType::Property) << row.name;
}

TEST_F(ItemGrantDialog, OpensOnTheIdSearchOfPropertiesAndListsPresets) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  const std::vector<SelectableItem> properties = RowsOf(ItemType::Property);
  ASSERT_FALSE(properties.empty());
  for (const SelectableItem& row : properties) {
    EXPECT_NE(row.itemId, static_cast<int64_t>(PropertyType::Ruby));
    EXPECT_NE(row.itemId, static_cast<int64_t>(PropertyType::Sapphire));
  }
  EXPECT_THAT(RowsOf(ItemType::RoyalPass), IsEmpty());

  DebugIncreaseSelectItemDialogFactory::Create({}).Subscribe();
  Advance(0.4);
  EXPECT_EQ(TextOf("searchTypeToggleButton"), "ID検索");
  EXPECT_EQ(TextOf("numInputField"), "1");
  EXPECT_TRUE(Sees("=" + properties.front().name));
  Shot("item_grant_search");

  Tap("addButton");
  EXPECT_TRUE(Sees("=追加するアイテムを選択してください"));
  Tap("okButton");

  // A space after the digits still leaves a number.
  Type("idInputField", "4 ");
  EXPECT_FALSE(Sees("=数字を入力して下さい"));
  Type("numInputField", "3 ");
  EXPECT_FALSE(Sees("=数字を入力して下さい"));

  Type("idInputField", "abc");
  EXPECT_TRUE(Sees("=数字を入力して下さい"));
  while (Sees("common_dialog/okButton")) Tap("common_dialog/okButton");
  EXPECT_FALSE(Sees("=abc"));

  Tap("=プリセット");
  EXPECT_TRUE(Sees("=コイン(1億個)"));
  EXPECT_TRUE(Sees("=すべて"));
  Shot("item_grant_presets");
}

}  // namespace
}  // namespace velmora
