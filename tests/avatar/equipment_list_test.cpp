// Which owned equipment the dress-up window lists, in which order, and which tags a deck is offered.
#include "avatar/ui/avatar_equipment_list.h"

#include <gmock/gmock.h>

#include "master/language.h"
#include "master/master_record.h"
#include "services/util/text_util.h"
#include "tests/support/languages.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using testing::ElementsAre;
namespace List = AvatarEquipmentList;

// Calls the list rules directly with owned records made by hand, so no window is needed. Grades,
// brands and names come from the shipped tables, and the expected lists have to follow when those
// rows change.
class EquipmentList : public testing::Test {
 protected:
  EquipmentList() { UseShippedMaster(); }

  // Owned records in the order given, each a day later than the one before.
  static std::vector<UserAvatarEquipmentInfo> Own(const std::vector<int64_t>& ids,
                                                  std::vector<ItemFavoriteType> marks = {}) {
    // The position in the argument decides the age: the last id is the newest. Record ids start at
    // 100 and are unrelated to the equipment ids, so that mixing the two up shows in the results.
    std::vector<UserAvatarEquipmentInfo> owned;
    for (size_t i = 0; i < ids.size(); ++i) {
      UserAvatarEquipmentInfo record;
      record.id = 100 + static_cast<int64_t>(i);
      record.avatarEquipmentId = ids[i];
      record.num = 1;
      record.modifyAt = DateTime(2026, 1, 1).AddDays(static_cast<double>(i));
      // The marks may be fewer than the ids. Items beyond them, and those marked None, get no
      // favourite type.
      if (i < marks.size() && marks[i] != ItemFavoriteType::None) record.itemFavoriteTypeList = {marks[i]};
      owned.push_back(record);
    }
    return owned;
  }

  static std::vector<int64_t> Ids(const std::vector<const AvatarEquipmentMB*>& rows) {
    std::vector<int64_t> ids;
    for (const AvatarEquipmentMB* row : rows) ids.push_back(row->id);
    return ids;
  }
};

// 2001 and 2006 are given to every new user and have no brand; 2007 brand 2 grade 2, 2008 brand 4 grade 4,
// 2009 brand 2 grade 3, 2010 brand 4 grade 3, 2013 brand 3 grade 5.
TEST_F(EquipmentList, FiltersByEveryCriterionThatIsOnAndKeepsTheUnbranded) {
  // The ids are passed in falling order while the expected lists rise, so the filter has to put
  // its result in order by id. The marks fall on 2013 and 2009.
  const auto owned = Own({2013, 2010, 2009, 2008, 2007, 2006, 2001},
                         {ItemFavoriteType::Heart, ItemFavoriteType::None, ItemFavoriteType::Heart});
  struct Case {
    List::Filter filter;
    std::vector<int64_t> listed;
  };
  // An empty criterion lets everything through, and those that are set must all match. For grade 3
  // with brand 2, items 2009 and 2010 have the grade but only 2009 the brand; 2001 and 2006 are
  // listed in every case.
  const std::vector<Case> cases = {
      {{}, {2001, 2006, 2007, 2008, 2009, 2010, 2013}},       {{.grades = {3}}, {2001, 2006, 2009, 2010}},
      {{.grades = {3}, .brandIds = {2}}, {2001, 2006, 2009}}, {{.brandIds = {4}}, {2001, 2006, 2008, 2010}},
      {{.favoriteTypes = {2}}, {2001, 2006, 2009, 2013}},     {{.favoriteTypes = {1}, .grades = {5}}, {2001, 2006}},
  };
  // The two ways of filtering have to agree here because each item has a single record with a
  // count above zero. The next test shows where they part.
  for (const bool isOptimized : {true, false}) {
    for (const Case& each : cases) {
      EXPECT_EQ(Ids(List::Filtered(owned, each.filter, isOptimized)), each.listed) << isOptimized;
    }
  }
}

TEST_F(EquipmentList, ACountOfZeroHidesAnItemAndTheLegacyFilterLooksOnlyAtTheFirstRecord) {
  // Item 2007 has two records, the first with a count of 0 and the last with 1. The optimized
  // filter finds the last and lists the item once, while the other stops at the first and drops
  // it.
  auto owned = Own({2007, 2008, 2007});
  owned[0].num = 0;
  EXPECT_EQ(Ids(List::Filtered(owned, {}, true)), (std::vector<int64_t>{2007, 2008}));
  EXPECT_EQ(Ids(List::Filtered(owned, {}, false)), (std::vector<int64_t>{2008}));
}

TEST_F(EquipmentList, SortsByTheKeyThenByIdAndLeavesInitialItemsLast) {
  const auto owned = Own({2010, 2001, 2009, 2006, 2013, 2008, 2007});
  // Each call starts from a freshly filtered list, because Sort changes the rows in place. The
  // owned records are passed along since the time of getting an item is stored there and not in
  // its table row.
  const auto sorted = [&](OrderByType order, bool isAscending) {
    auto rows = List::Filtered(owned, {});
    List::Sort(rows, order, isAscending, owned);
    return Ids(rows);
  };
  // Grades: 2007 2, 2009 3, 2010 3, 2008 4, 2013 5; equal grades by id both ways.
  EXPECT_THAT(sorted(OrderByType::grade, true), ElementsAre(2007, 2009, 2010, 2008, 2013, 2001, 2006));
  // Falling order turns the grades round but not the ties: 2009 still stands before 2010, both of
  // grade 3.
  EXPECT_THAT(sorted(OrderByType::grade, false), ElementsAre(2013, 2008, 2009, 2010, 2007, 2001, 2006));
  // Brands: 2007 2, 2009 2, 2013 3, 2008 4, 2010 4.
  EXPECT_THAT(sorted(OrderByType::brand, true), ElementsAre(2007, 2009, 2013, 2008, 2010, 2001, 2006));
  // Newest first, by position in the list above: 2007 came last and 2010 first. Item 2006 is newer
  // than 2001, yet the initial items stay at the end in the order of their ids.
  EXPECT_THAT(sorted(OrderByType::getTime, false), ElementsAre(2007, 2008, 2013, 2009, 2010, 2001, 2006));
  // Here the id is the key itself, so it does fall, except among the two initial items.
  EXPECT_THAT(sorted(OrderByType::id, false), ElementsAre(2013, 2010, 2009, 2008, 2007, 2001, 2006));
}

TEST_F(EquipmentList, ASlotListsWhatMatchesTheWordAndCanBeEmptiedOnlyWithoutDefaults) {
  // Tops and head accessories are mixed in one list, and ForSlot has to pick out its own type.
  const auto rows = List::Filtered(Own({2001, 2007, 2008, 7001, 7002}), {});
  std::vector<int64_t> tops, hats, knit, none;
  for (const auto& row : List::ForSlot(rows, AvatarEquipmentType::Tops)) tops.push_back(row.id);
  for (const auto& row : List::ForSlot(rows, AvatarEquipmentType::HeadAccessory)) hats.push_back(row.id);
  for (const auto& row : List::ForSlot(rows, AvatarEquipmentType::Tops, "Knit")) knit.push_back(row.id);
  // The word is matched with regard to case, so "knit" finds nothing where "Knit" finds 2007.
  for (const auto& row : List::ForSlot(rows, AvatarEquipmentType::Tops, "knit")) none.push_back(row.id);
  EXPECT_THAT(tops, ElementsAre(2001, 2007, 2008));
  // The closing row with id 0 stands for wearing nothing. Tops have no such row, not even when the
  // search finds nothing.
  EXPECT_THAT(hats, ElementsAre(7001, 7002, 0));
  EXPECT_THAT(knit, ElementsAre(2007));
  EXPECT_THAT(none, ElementsAre());
}

TEST_F(EquipmentList, ATagBelongsToOneDeckAndTheDefaultNameFreesIt) {
  std::vector<UserAvatarDeckInfo> decks(3);
  // The decks are numbered from 1, and the second one holds tag 2.
  for (int32_t n = 0; n < 3; ++n) decks[n].deckNo = n + 1;
  decks[1].avatarDeckTagId = 2;
  const auto idsFor = [&](int32_t deckNo) {
    std::vector<int64_t> ids;
    for (const AvatarDeckTagMB& tag : List::DeckTagChoices(decks, deckNo)) ids.push_back(tag.id);
    return ids;
  };
  // Tag 2 is missing because another deck has it. The deck's present choice comes first, which is
  // 0 for a deck without a tag.
  EXPECT_THAT(idsFor(1), ElementsAre(0, 1, 3, 4, 5));
  // The deck's own tag leads, the free ones follow, and the row with id 0 closes the list.
  // Choosing that row gives the tag up, which is why it bears the deck's own name.
  EXPECT_THAT(idsFor(2), ElementsAre(2, 1, 3, 4, 5, 0));
  EXPECT_EQ(List::DeckTagChoices(decks, 2).back().name, GetMasterOf<AvatarDeckMB>().Require(2).name());
  EXPECT_EQ(List::DeckLabel(decks, GetMasterOf<AvatarDeckMB>().Require(2)),
            GetMasterOf<AvatarDeckTagMB>().Require(2).name);
  EXPECT_EQ(List::DeckLabel(decks, GetMasterOf<AvatarDeckMB>().Require(1)),
            GetMasterOf<AvatarDeckMB>().Require(1).name());
  // Items 2007 and 2009 share brand 2, which is listed once. The brands come in rising order, not
  // in the order of the records.
  EXPECT_THAT(List::OwnedBrandIds(Own({2013, 2001, 2007, 2009})), ElementsAre(1, 2, 3));
}

// A tag is the one text the table holds, for every reader; a deck without one goes by its own name, translated.
TEST_F(EquipmentList, ADeckIsLabelledByItsTagAsStoredOrByItsNameInTheReadersLanguage) {
  std::vector<UserAvatarDeckInfo> decks(2);
  decks[0].deckNo = 1;
  decks[1].deckNo = 2;
  decks[1].avatarDeckTagId = 2;
  const AvatarDeckMB& first = GetMasterOf<AvatarDeckMB>().Require(1);
  const AvatarDeckMB& second = GetMasterOf<AvatarDeckMB>().Require(2);
  const struct {
    InAppLanguage language;
    const char* firstDeck;
  } cases[] = {{InAppLanguage::Japanese, "コーデ1"},
               {InAppLanguage::Korean, "코디 1"},
               {InAppLanguage::CanadianEnglish, "Outfit 1"}};
  for (const auto& each : cases) {
    SetCurrentLanguage(each.language);
    // The tag's text has to be the same in each language. The message names the language's case by
    // its deck name, since the expected text would not tell which round failed.
    EXPECT_EQ(List::DeckLabel(decks, second), "Date") << each.firstDeck;
    EXPECT_EQ(List::DeckLabel(decks, first), each.firstDeck);
  }
  // The language is shared by the whole process, so it is set back for the tests that follow.
  SetCurrentLanguage(InAppLanguage::None);
}

}  // namespace
}  // namespace velmora
