/*
 * Opens the catalogue dialogs over hand-made user data and a list of box items, then reads the
 * rendered rows and header back by widget name. Item ids are looked up in the master tables, so
 * the tests mix ids that have a row with 987654, which has none. User data must be filled before a
 * dialog is created, and time must be advanced before anything is looked up or tapped. The last
 * test opens the revival detail instead and follows the answer it sends when closed.
 */
#include "features/gacha/gacha_catalog_dialog.h"
#include "features/gacha/gacha_revival_detail_dialog.h"

#include "base/format.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "platform/ui/controls.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

class GachaCatalog : public InterfaceTest {
 protected:
  // Starts each test from default-constructed user records. GoogleTest builds a new fixture for
  // each test, so this runs before every test body, and a test adds just the possessions it needs.
  GachaCatalog() {
    UserData().userDetail.emplace();
    UserData().user.emplace();
  }
  // The texts stay in the order in which Look returns them, so comparing them with an expected
  // list checks the order of the rows as well as their content.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Sighting& seen : Look("avatar_equipment_detail_scroll_item/itemName")) names.push_back(seen.text);
    return names;
  }
};

TEST_F(GachaCatalog, ListsTheBoxsEquipmentBestFirstAndCountsWhatIsOwned) {
  std::vector<const AvatarEquipmentMB*> rows;
  for (const int64_t id : {2007, 1008, 3006, 2009}) rows.push_back(GetMasterOf<AvatarEquipmentMB>().Get(id));
  // A missing row would be a null pointer here. The assertion ends the test before the loops below
  // dereference the rows.
  ASSERT_EQ(std::ranges::count(rows, nullptr), 0);
  // One record serves as a template: push_back copies it, so changing its fields afterwards leaves
  // the entries already stored as they were.
  UserAvatarEquipmentInfo owned;
  owned.avatarEquipmentId = 2007;
  owned.num = 1;
  UserData().userAvatarEquipmentList.push_back(owned);
  owned.avatarEquipmentId = 1008;
  owned.num = 0;  // Given away.
  UserData().userAvatarEquipmentList.push_back(owned);
  owned.avatarEquipmentId = 987654;  // Listed by the box, but without a master row: neither listed nor counted.
  owned.num = 1;
  UserData().userAvatarEquipmentList.push_back(owned);

  std::vector<ItemMI> items;
  for (const auto* row : rows) items.push_back({.itemType = ItemType::AvatarEquipment, .itemId = row->id});
  items.push_back({.itemType = ItemType::AvatarEquipment, .itemId = 987654});  // No such row.
  GachaCatalogDialogFactory::Create({.gachaBox = {.id = 1}, .gachaItemList = items}).Subscribe();
  Advance(0.6);
  // Five items go in and four have a master row, which gives the 4. Of the three possessions only
  // 2007 has both a row and a number above zero, which gives the 1.
  EXPECT_EQ(TextOf("possesNumText"), Format("1/4{0}", Text("[ITEM]")));

  // Builds the expected order independently of the dialog: higher grade first, and the lower id
  // first where grades are equal.
  std::ranges::sort(
      rows, [](const auto* a, const auto* b) { return a->grade != b->grade ? a->grade > b->grade : a->id < b->id; });
  std::vector<std::string> expected;
  for (const auto* row : rows) expected.push_back(row->name());
  EXPECT_EQ(Names(), expected);
  // Without a partner there is nobody to ask.
  EXPECT_FALSE(Sees("coaxPresentButton"));
  Shot("gacha_catalog");
}

TEST_F(GachaCatalog, AnObjeCountsAsOwnedOnlyOnceItHasALevel) {
  UserObjeInfo obje;
  // This one has a number but no level. With 300002 at level 1 it makes the header read 1 of 2, so
  // a count based on num would show 2 of 2.
  obje.objeId = 300001;
  obje.num = 1;
  obje.level = 0;
  UserData().userObjeList.push_back(obje);
  obje.objeId = 300002;
  obje.level = 1;
  UserData().userObjeList.push_back(obje);
  // Still carries num 1 and level 1 from the entry before, so only the absent master row keeps it
  // out of the count.
  obje.objeId = 987654;  // No such row.
  UserData().userObjeList.push_back(obje);
  GachaCatalogDialogFactory::Create({.gachaBox = {.id = 11},
                                     .gachaItemList = {{.itemType = ItemType::Obje, .itemId = 300001},
                                                       {.itemType = ItemType::Obje, .itemId = 300002},
                                                       {.itemType = ItemType::Obje, .itemId = 987654}}})
      .Subscribe();
  Advance(0.6);
  EXPECT_EQ(TextOf("possesNumText"), Format("1/2{0}", Text("[ITEM]")));
}

// Ids that the master does not know are neither listed nor counted: the header reads 0 of 0 over an empty list, in
// either mode, with no note in it.
TEST_F(GachaCatalog, ABoxOfUnknownIdsShowsNoneOfNoneAndAnEmptyList) {
  for (const ItemType type : {ItemType::AvatarEquipment, ItemType::Obje}) {
    GachaCatalogDialogFactory::Create({.gachaBox = {.id = 1}, .gachaItemList = {{.itemType = type, .itemId = 987654}}})
        .Subscribe();
    Advance(0.6);
    EXPECT_EQ(TextOf("possesNumText"), Format("0/0{0}", Text("[ITEM]"))) << static_cast<int>(type);
    EXPECT_FALSE(Sees("[GACHA_CATALOG_EMPTY]")) << static_cast<int>(type);
    // The dialog is closed before the next item type is tried, so the second round reads the
    // header of its own dialog.
    Tap("gacha_catalog_dialog/closeButton");
    Advance(0.6);
  }
}

// With a partner to ask, a row offers the two requests and nothing more, and they stay within the row.
TEST_F(GachaCatalog, WithAPartnerARowHoldsJustItsTwoRequests) {
  // This garden entry, with its shareUserId set, is what supplies the partner; the rest of the
  // user data is as the fixture leaves it.
  UserData().userGardenList.push_back({.id = 2, .shareUserId = 9});
  std::vector<ItemMI> items;
  for (const int64_t id : {2007, 1008, 3006}) items.push_back({.itemType = ItemType::AvatarEquipment, .itemId = id});
  GachaCatalogDialogFactory::Create({.gachaBox = {.id = 1}, .gachaItemList = items}).Subscribe();
  Advance(0.6);
  auto icons = Look("gacha_catalog_avatar_equipment_scroll_item/iconItem");
  auto wears = Look("gacha_catalog_avatar_equipment_scroll_item/coaxWearButton");
  // Sorted from top to bottom, so that the same index means the same row in both lists.
  for (auto* seen : {&icons, &wears}) std::ranges::sort(*seen, {}, [](const Sighting& s) { return s.rect.y; });
  ASSERT_EQ(icons.size(), 3u);
  ASSERT_EQ(wears.size(), 3u);
  EXPECT_EQ(Look("gacha_catalog_avatar_equipment_scroll_item/coaxPresentButton").size(), 3u);
  EXPECT_FALSE(Sees("gacha_catalog_avatar_equipment_scroll_item/gachaPointTradeButton"));
  // Compares the bottom of a row's button with the top of the next row's icon. Three rows give two
  // comparisons, as the last row has nothing below it.
  for (size_t row = 0; row + 1 < wears.size(); ++row) {
    EXPECT_LT(wears[row].rect.y + wears[row].rect.height, icons[row + 1].rect.y) << "row " << row;
  }
  // Where the requests leave the stars' line too little room, the possession goes under it, whole, inside its pill.
  auto words = Look("gacha_catalog_avatar_equipment_scroll_item/possessStatusText");
  auto pills = Look("gacha_catalog_avatar_equipment_scroll_item/possessStatusPanel");
  ASSERT_EQ(words.size(), 3u);
  ASSERT_EQ(pills.size(), 3u);
  for (auto* seen : {&words, &pills}) std::ranges::sort(*seen, {}, [](const Sighting& s) { return s.rect.y; });
  for (size_t row = 0; row < words.size(); ++row) {
    EXPECT_GE(words[row].rect.x, pills[row].rect.x) << "row " << row;
    EXPECT_LE(words[row].rect.x + words[row].rect.width, pills[row].rect.x + pills[row].rect.width) << "row " << row;
    // The pill's right edge must lie strictly left of the wear button of the same row; merely
    // touching it fails.
    EXPECT_LT(pills[row].rect.x + pills[row].rect.width, wears[row].rect.x) << "row " << row;
  }
  Shot("gacha_catalog_coax");
}

// Closing a past box's catalogue revives nothing.
TEST_F(GachaCatalog, ClosingARevivalDetailAnswersNo) {
  // Stays empty until the dialog answers, which tells a closing without any answer apart from an
  // answer of no.
  std::optional<GachaRevivalDetailDialogResponse> answer;
  GachaRevivalDetailDialogFactory::Create({{.gachaBox = {.id = 1}}})
      .Subscribe([&answer](const GachaRevivalDetailDialogResponse& response) { answer = response; });
  Advance(0.6);
  Tap("gacha_revival_detail_dialog/closeButton");
  Advance(0.6);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->IsYes());
}

}  // namespace
}  // namespace velmora
