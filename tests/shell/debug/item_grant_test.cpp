/*
 * Checks the debug picker that lists items, narrows them and grants the ticked ones. The first
 * test runs the id filter on rows built by hand; the others read rows by kind or name, or drive
 * the open dialog by taps and typed text. Names depend on the in-app language, so it is set before
 * rows are asked for or the dialog opens. The last test replaces the HTTP hook to record the item
 * ids sent, which ties a tick on screen to the grant.
 */
#include "base/format.h"
#include "base/json.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/farm.h"
#include "records/endpoints/develop.h"
#include "server/api/hooks.h"
#include "server/context/locale/language_util.h"
#include "shell/debug/tools/debug_increase_select_item_dialog.h"
#include "shell/debug/tools/debug_increase_select_item_state.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using namespace DebugIncreaseSelectItem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(ItemGrant, TheIdCriterionNarrowsByTextOrByValue) {
  std::vector<SelectableItem> rows;
  // The ids hold 12 at the start (120, 1234), at the end (312) or not at all (5), so that each way
  // of matching keeps a different set.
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
  // By value the bound itself is kept: 12 passes both MoreThan and LessThan.
  EXPECT_THAT(ids("12", MoreThan), ElementsAre(12, 120, 312, 1234));
  EXPECT_THAT(ids("12", LessThan), ElementsAre(5, 12));
  // No id starts with 0 and none is below -3, yet all rows stay: neither criterion narrows the
  // list.
  EXPECT_THAT(ids("0", ForwardMatch), ElementsAre(5, 12, 120, 312, 1234));
  EXPECT_THAT(ids("-3", LessThan), ElementsAre(5, 12, 120, 312, 1234));
  // The sign counts as text here, so +5 does not find the id 5, while the spaces around 120 do not
  // hinder the comparison by value.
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

  // Nothing is ticked yet, so the add button only asks for an item to be chosen.
  Tap("addButton");
  EXPECT_TRUE(Sees("=追加するアイテムを選択してください"));
  Tap("okButton");

  // A space after the digits still leaves a number.
  Type("idInputField", "4 ");
  EXPECT_FALSE(Sees("=数字を入力して下さい"));
  Type("numInputField", "3 ");
  EXPECT_FALSE(Sees("=数字を入力して下さい"));

  // Letters bring up the number message and are not kept in the field, which is checked once the
  // messages are closed.
  Type("idInputField", "abc");
  EXPECT_TRUE(Sees("=数字を入力して下さい"));
  while (Sees("common_dialog/okButton")) Tap("common_dialog/okButton");
  EXPECT_FALSE(Sees("=abc"));

  Tap("=プリセット");
  EXPECT_TRUE(Sees("=コイン(1億個)"));
  EXPECT_TRUE(Sees("=すべて"));
  Shot("item_grant_presets");
}

// Rows show their table's own name column, and the name search reads the name in the in-app language; a stamp's name
// is one text, shown and found as it stands.
TEST_F(ItemGrantDialog, RowsShowTheNameColumnAndAreSearchedInTheAppsLanguage) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  const auto shown = [](ItemType type, int64_t id) {
    const std::vector<SelectableItem> rows = RowsOf(type);
    const auto row = std::ranges::find(rows, id, &SelectableItem::itemId);
    return row == rows.end() ? std::string("(no row)") : row->name;
  };
  const auto found = [](ItemType type, const std::string& text) {
    std::vector<int64_t> ids;
    for (const SelectableItem& each : RowsNamed(text)) {
      // The name search is not bound to one kind; without this test an equal id in another table
      // would count as a find.
      if (each.itemType == type) ids.push_back(each.itemId);
    }
    return ids;
  };
  const auto& seed = GetMasterOf<SeedMB>().Require(10130001);
  // The two texts must differ, or the checks below would contradict each other: the name in the
  // app's language has to find the seed and the base name must not.
  ASSERT_NE(seed.name(), seed.name.Base());
  EXPECT_EQ(shown(ItemType::Seed, seed.id), seed.name.Base());
  EXPECT_THAT(found(ItemType::Seed, seed.name()), Contains(seed.id));
  EXPECT_THAT(found(ItemType::Seed, seed.name.Base()), Not(Contains(seed.id)));

  const auto& stamp = GetMasterOf<StampMB>().Require(101);
  EXPECT_EQ(shown(ItemType::Stamp, stamp.id), stamp.name);
  EXPECT_THAT(found(ItemType::Stamp, stamp.name), Contains(stamp.id));
}

// Cells are reused as the list narrows and as it scrolls: a tick stays with the row that was ticked, shown or not, and
// only that row is granted.
TEST_F(ItemGrantDialog, ATickStaysWithItsRowAsTheListNarrowsOrScrolls) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  const std::vector<SelectableItem> properties = RowsOf(ItemType::Property);
  ASSERT_GT(properties.size(), 20u);
  // An id that begins with 2 could stay listed when 2 is typed, and the narrowed case would then
  // not test a hidden tick.
  ASSERT_FALSE(std::to_string(properties.front().itemId).starts_with("2"));
  std::vector<int64_t> granted;
  // Answers in place of the server: it notes each id in the request body and returns status 200
  // with an empty result.
  ApiHooks().sendHttp = [&granted](const HttpRequest& request) {
    for (const ItemMI& item : FromJson<DevelopIncreaseSelectedItemListApiRequest>(request.body).itemList)
      granted.push_back(item.itemId);
    return Observable<HttpResponse>::Return({HttpRequestState::Finished, 200, R"({"status":1,"result":{}})"});
  };
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"narrowed", [this] { Type("idInputField", "2"); }},
      {"scrolled",
       [this] {
         // Scrolling away and back gives the cells to other rows and then brings the ticked row
         // into view again.
         Wheel("infiniteScroll", -30);
         Advance(1);
         Wheel("infiniteScroll", 30);
         Advance(1);
       }},
  };
  for (const auto& [name, move] : moves) {
    DebugIncreaseSelectItemDialogFactory::Create({}).Subscribe();
    Advance(0.4);
    // The rows' toggles share one name, so the second text picks the toggle of the row that shows
    // this property.
    Tap("selectToggle", "=" + properties.front().name);
    move();
    Shot(Format("item_grant_ticked_{0}", name));
    Tap("addButton");
    Advance(0.4);
    // Exactly one id may arrive: a tick left on a reused cell would send a different or a further
    // one. The vector is emptied afterwards so that the next move starts afresh.
    EXPECT_THAT(granted, ElementsAre(properties.front().itemId)) << name;
    granted.clear();
    while (Sees("common_dialog/okButton")) Tap("common_dialog/okButton");
    Tap("debug_increase_select_item_dialog/closeButton");
    Advance(0.5);
  }
}

}  // namespace
}  // namespace velmora
