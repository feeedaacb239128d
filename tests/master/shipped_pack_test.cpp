// Checks the content pack that the build has made against the row types and against itself.
#include <gmock/gmock.h>

#include "base/files.h"

#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "base/compression.h"
#include "base/crypto.h"
#include "base/format.h"
#include "base/json.h"
#include "master/all_tables.h"
#include "master/constants/battle.h"
#include "master/constants/event.h"
#include "master/constants/garden.h"
#include "master/constants/matching.h"
#include "master/constants/obje.h"
#include "master/constants/shop.h"
#include "master/constants/system.h"
#include "master/constants/user.h"
#include "master/localized.h"
#include "master/tables/contest.h"
#include "master/tables/gacha.h"
#include "master/tables/item_text.h"
#include "master/tables/shop.h"
#include "master/tables/tutorial.h"
#include "tests/support/shipped_master.h"

namespace velmora {
namespace {

using NameMap = std::map<std::string, std::string, std::less<>>;

// The table that a column's ids point into, by the column's name or by "Record.column". Zero always means none.
const NameMap kTableOfColumn = {
    {"achievementPackQuestIdList", "achievementPackQuest"},
    {"actionId", "action"},
    {"baseActionId", "action"},
    {"responseActionId", "action"},
    {"areaId", "area"},
    {"areaIdList", "area"},
    {"areaIdToOpen", "area"},
    {"initialOpenAreaIdList", "area"},
    {"targetAreaId", "area"},
    {"avatarEquipmentId", "avatarEquipment"},
    {"battleAreaId", "battleArea"},
    {"battleAvatarDeckId", "battleAvatarDeck"},
    {"battleFemaleAvatarDeckId", "battleAvatarDeck"},
    {"battleMaleAvatarDeckId", "battleAvatarDeck"},
    {"battleStageIdToOpen", "battleStage"},
    {"HintMB.targetId", "battleStage"},
    {"brandId", "brand"},
    {"mainBrandId", "brand"},
    {"pickUpBrandIdList", "brand"},
    {"subEffectiveBrandIdList", "brand"},
    {"chargeBonusId", "chargeBonus"},
    {"conditionId", "condition"},
    {"orConditionIdList", "condition"},
    {"countryId", "country"},
    {"cropId", "crop"},
    {"cropFamily", "cropFamily"},
    {"itemIdToTaskClear", "currency"},
    {"decorationId", "decoration"},
    {"elementId", "element"},
    {"elementIdList", "element"},
    {"targetElementIdList", "element"},
    {"fashionContestId", "fashionContest"},
    {"targetFeedIdList", "feed"},
    {"gachaBoxId", "gachaBox"},
    {"gachaBoxDetailIdList", "gachaBoxDetail"},
    {"initialLuskenCollaborationQuestIdList", "LuskenCollaborationQuest"},
    {"materialId", "material"},
    {"objeId", "obje"},
    {"ObjeId", "obje"},
    {"baseObjeId", "obje"},
    {"placedObjeId", "obje"},
    {"picturebookSheetId", "picturebookSheet"},
    {"profileId", "profile"},
    {"childPurposeTypeIdList", "purposeType"},
    {"parentPurposeTypeIdList", "purposeType"},
    {"QuestMB.idListToOpen", "quest"},
    {"ignoreQuestIdList", "quest"},
    {"initialQuestIdList", "quest"},
    {"seedId", "seed"},
    {"seedIdList", "seed"},
    {"shopItemId", "shopItem"},
    {"specialItemSetId", "shopItem"},
    {"firstShopItemIdList", "shopItem"},
    {"secondOrLaterShopItemIdList", "shopItem"},
    {"skillId", "skill"},
    {"stampCategory", "stampCategory"},
    {"TaskMB.idListToOpen", "task"},
    {"taskId", "task"},
    {"targetTaskId", "task"},
    {"taskIdToOpen", "task"},
    {"taskIdToDialogPresented", "task"},
    {"openTaskId", "task"},
    {"openObjeTaskId", "task"},
    {"matchingOpenTaskId", "task"},
    {"restartTutorialId", "tutorial"},
    {"registerResidenceTutorialId", "tutorial"},
};

// Used where a column's table hangs on the itemType beside it. A type with no entry here, such as
// GachaTicket, gets an empty table name, so its itemId goes unchecked.
const std::map<ItemType, std::string> kTableOfItem = {
    {ItemType::Property, "currency"},
    {ItemType::Seed, "seed"},
    {ItemType::Crop, "crop"},
    {ItemType::Fertilizer, "fertilizer"},
    {ItemType::Obje, "obje"},
    {ItemType::Material, "material"},
    {ItemType::AvatarEquipment, "avatarEquipment"},
    {ItemType::Stamp, "stamp"},
    {ItemType::Ribbon, "ribbon"},
};

// Does for PicturebookMB.targetId what the map above does for itemId, with the row's category as
// the key: under Crop a targetId of 12 must be the id of a crop row, under Animal that of an
// animal row.
const std::map<PicturebookCategoryType, std::string> kTableOfPicturebook = {
    {PicturebookCategoryType::Crop, "crop"},
    {PicturebookCategoryType::Material, "material"},
    {PicturebookCategoryType::Animal, "animal"},
    {PicturebookCategoryType::Obje, "obje"},
    {PicturebookCategoryType::AvatarEquipment, "avatarEquipment"},
};

// Serves both the maps keyed by name and those keyed by an enum. A missing key gives an empty
// string instead of an exception, and Check reads that empty string as "this column holds no ids".
template <class Map, class Key>
std::string Lookup(const Map& tables, const Key& key) {
  const auto found = tables.find(key);
  return found == tables.end() ? "" : found->second;
}

// Empty for a column that holds no ids.
std::string TableOf(const TypeInfo& type, const JsonValue& record, const std::string& column) {
  // The number in a record's "type" column belongs to a different enum in each row type, so a
  // match needs the type's name as well as the number.
  const auto kindIs = [&](std::string_view name, auto value) {
    return record["type"].AsInteger() == int(value) && type.name == name;
  };
  // The cases that need more than the column's name come before the general maps. Here the sibling
  // itemType picks the table, so the same itemId of 5 may mean a seed in one record and a ribbon
  // in the next.
  if (column == "itemId") return Lookup(kTableOfItem, ItemType(record["itemType"].AsInteger()));
  if (column == "targetId" && type.name == "PicturebookMB") {
    return Lookup(kTableOfPicturebook, PicturebookCategoryType(record["category"].AsInteger()));
  }
  // The column "value" is a task's id just for this kind of condition. For other kinds it falls
  // through to the maps, which do not list it, and so passes as a plain number.
  if (column == "value" && kindIs("ShopItemConditionToOpenMI", ShopItemConditionToOpenType::TaskProgress))
    return "task";
  if (column == "value1" && kindIs("ConditionToEvolutionMI", ConditionToEvolutionType::PlacedObje)) return "obje";
  // The deck's slots are found by their ending, so a new slot column is covered without an entry
  // above. The match is case-sensitive, which keeps the row's own "id" out of it, and actionId
  // goes on to the general map, where it points into the action table.
  if (type.name == "BattleAvatarDeckMB" && column.ends_with("Id") && column != "actionId") return "avatarEquipment";
  // The qualified name is tried first, so idListToOpen leads to quest in QuestMB and to task in
  // TaskMB. In another record type the bare name has no entry, and its numbers are not taken for
  // ids.
  const std::string table = Lookup(kTableOfColumn, std::string(type.name) + "." + column);
  return table.empty() ? Lookup(kTableOfColumn, column) : table;
}

// The tables as the master store reads them, with their event dates resolved; the rest as the build made it.
std::string Served(const std::string& path) {
  // The prefix also takes in "master/master-catalog.mct", so the catalogue is read from the same
  // folder as the tables it lists, while paths under art/ and web/ go to the build's served folder
  // beside the executable.
  const bool isTable = path.starts_with("master/");
  return (isTable ? MasterRecord::AssetsFolder() : ExecutableFolder() + "/../content/served") + "/" + path;
}

// Parses into a generic JsonValue and not into row types, so that columns a row type does not know
// are still there for CheckRecord to report.
JsonValue ReadZipped(const std::string& path) { return FromJson<JsonValue>(GzipDecompress(ReadFile(Served(path)))); }

// Keeps the raw JSON of the tables beside the type of their rows, so that a test can hold the two
// against each other, while other tests read typed rows through GetMasterOf. GoogleTest builds a
// new fixture for each test, so the tables are read afresh every time and a test cannot spoil them
// for the next.
class ShippedPack : public testing::Test {
 protected:
  struct Table {
    // Borrowed, not owned: it points at what TypeOf returned, which therefore has to outlive the
    // fixture.
    const TypeInfo* type;
    JsonValue rows;
    // The ids of the rows, gathered once so that the many reference checks need no search through
    // the JSON.
    std::set<int64_t> ids;
  };

  // UseShippedMaster has to come before the reads, as Served asks MasterRecord for its folder at
  // the moment of each call. All tables are read before a test body starts, so a row may refer to
  // a table that comes later in AllTables.
  void SetUp() override {
    UseShippedMaster();
    AllTables::ForEach([this]<class Row>() { Read(std::string(Row::kEntry.path), TypeOf<Row>()); });
  }

  // A table name that is not in _tables makes at() throw, so a misspelt name in the maps above
  // fails the test instead of skipping the check. A missing row is a non-fatal failure: the walk
  // goes on and reports the other dangling ids too.
  void ExpectRow(const std::string& table, int64_t id, const std::string& where) {
    EXPECT_TRUE(_tables.at(table).ids.contains(id)) << where << ": there is no " << table << " " << id;
  }

  // Walks a value together with its declared type. Optionals are unwrapped, records go to
  // CheckRecord, which calls back here for their columns, and lists hand their idTable down to
  // their items: an areaIdList of [3, 0, 5] looks up areas 3 and 5 and passes over the zero.
  void Check(const TypeInfo& type, const JsonValue& value, const std::string& idTable, const std::string& where) {
    if (type.kind == TypeKind::Optional) return Check(type.container.element(), value, idTable, where);
    if (type.kind == TypeKind::Record) return CheckRecord(type, value, where);
    // This line and the next run for lists and single values alike. That works as long as items()
    // yields nothing for a number and AsInteger() yields zero for a list.
    for (const JsonValue& item : value.items()) Check(type.container.element(), item, idTable, where);
    if (!idTable.empty() && value.AsInteger() != 0) ExpectRow(idTable, value.AsInteger(), where);
  }

  // Keyed by the path without its folder, so "master/crop" is found as "crop". The names in the
  // lookup maps and in the tests have to match this form, upper and lower case included.
  std::map<std::string, Table> _tables;

 private:
  // Takes the path without its extension and adds ".acp" for the file. The key starts after the
  // first slash; for a path without one, npos + 1 wraps to 0 and the whole path becomes the key.
  void Read(const std::string& path, const TypeInfo& type) {
    Table& table = _tables[path.substr(path.find('/') + 1)] = {&type, ReadZipped(path + ".acp")["BookList"], {}};
    for (const JsonValue& row : table.rows.items()) table.ids.insert(row["id"].AsInteger());
  }

  // Goes by the columns that the JSON has, not by the fields of the type. A column unknown to the
  // type is therefore a failure, while a field that the row leaves out is not reported here.
  void CheckRecord(const TypeInfo& type, const JsonValue& record, const std::string& where) {
    for (const JsonValue::Member& member : record.members()) {
      const auto field = std::ranges::find(type.fields, member.key, &FieldInfo::key);
      if (field == type.fields.end()) {
        ADD_FAILURE() << where << ": " << type.name << " has no column " << member.key;
        // Without a field there is no type to walk the value by, so the rest of this column is
        // skipped and the next one is checked.
        continue;
      }
      // TableOf needs the whole record, since a sibling column may decide the table. The place
      // grows by a name at each level, as in "shopItem 12.itemList.itemId"; positions within a
      // list are not part of it.
      Check(field->type(), member.value, TableOf(type, record, member.key), where + "." + member.key);
    }
  }
};

// Two passes over the same tables: the typed load through the store must not throw, then the raw
// rows are walked for unknown columns and ids without a row. A row as a whole is no id, so the
// walk starts with an empty idTable.
TEST_F(ShippedPack, EveryTableLoadsWithKnownColumnsAndNoDanglingId) {
  AllTables::ForEach([]<class Row>() { EXPECT_NO_THROW(GetMasterOf<Row>()) << Row::kEntry.path; });
  for (const auto& [name, table] : _tables) {
    for (const JsonValue& row : table.rows.items()) Check(*table.type, row, "", name + " " + ToJson(row["id"]));
  }
}

// The columns of a row type that come in every language: their base and one column for each language.
std::vector<std::string> LocalizedColumns(const TypeInfo& type) {
  const auto has = [&](const std::string& key) {
    return std::ranges::find(type.fields, key, &FieldInfo::key) != type.fields.end();
  };
  std::vector<std::string> columns;
  for (const FieldInfo& field : type.fields) {
    const std::string base(field.key);
    // One suffixed partner is enough to mark a column as localized. Index 1 is used because the
    // forms that carry a language start there, index 0 being the base. A suffixed column is not
    // listed itself, as no field bears its name with a second suffix.
    if (has(base + std::string(LocalizedText::kKeySuffixes[1]))) columns.push_back(base);
  }
  return columns;
}

// A row that words such a column at all words it in every language, also where its source gave one plain text.
TEST_F(ShippedPack, EveryLocalizedColumnIsWordedInEveryLanguage) {
  // Compares the written JSON, so it can be asked of a column of text or of a list alike. An
  // absent column, a null and an empty text are blank; an empty list is not.
  const auto isBlank = [](const JsonValue* form) { return !form || form->IsNull() || ToJson(*form) == R"("")"; };
  for (const auto& [name, table] : _tables) {
    for (const std::string& column : LocalizedColumns(*table.type)) {
      for (const JsonValue& row : table.rows.items()) {
        // The base decides whether a row is worded at all; when it is blank, the language columns
        // of that row are not looked at.
        if (isBlank(row.Find(column))) continue;
        for (const std::string_view suffix : LocalizedText::kKeySuffixes | std::views::drop(1)) {
          EXPECT_FALSE(isBlank(row.Find(column + std::string(suffix))))
              << name << " " << ToJson(row["id"]) << " " << column << suffix;
        }
      }
    }
  }
}

// The equal counts together with a matching hash for each table leave no room for an extra entry.
// The hash is taken over the file's bytes as they are stored, still compressed, so packing a table
// again can change it even when its rows stay the same.
TEST_F(ShippedPack, TheCatalogueListsExactlyTheTables) {
  const JsonValue entries = ReadZipped("master/master-catalog.mct")["entryMap"];
  EXPECT_EQ(entries.members().size(), _tables.size());
  for (const auto& [name, table] : _tables) {
    const std::string path = "master/" + name + ".acp";
    EXPECT_EQ(entries[path]["hash"].AsString(), Md5Hex(ReadFile(Served(path)))) << path;
  }
}

// Calls ExpectRow directly and not through Check, so zero is no "none" here: a constant of 0 would
// need a row with the id 0. A constant that names a row has to be added to this list by hand to be
// covered.
TEST_F(ShippedPack, HasTheRowsThatConstantsName) {
  const std::map<std::string, std::vector<int64_t>> named = {
      {"task",
       {ConstItemBox::OpenTaskId(), ConstPresent::PresentOpenTaskId(), ConstShop::OpenTaskId(),
        ConstGacha::ObjeGachaOpenTaskId(), ConstMatching::OpenTaskId(), ConstGPRanking::OpenTaskId(),
        ConstCollectionEvent::OpenTaskId(), ConstBattle::OpenTaskId(),
        ConstMaterialLab::GenerateAllMaterialOpenTaskId(), ConstHouse::OpenTaskId(), ConstAnimal::OpenTaskId(),
        ConstAnimal::FeedEffectGuaranteedAnimalRarityUROpenTaskId(), ConstCoax::OpenTaskId(),
        ConstPair::OfferableTaskIdOfCouple(), ConstSettings::SkipRewardDialogConfirmTaskId()}},
      {"seed", {ConstTutorial::SeedId()}},
      {"obje", {ConstTutorial::MineGenerateObjeId(), ConstTutorial::AnimalFeedObjeId()}},
      {"fertilizer", {ConstFertilizer::MachFertilizerId()}},
      {"condition", {ConstFertilizer::MySetOpenConditionId(), ConstShop::CostTextSizeChangeConditionId()}},
      {"profile",
       {ConstUserProfile::PurposeProfileId(), ConstProfile::ResidenceId(), ConstFashionContest::FirstProfileId(),
        ConstFashionContest::SecondProfileId(), ConstFashionContest::ThirdProfileId()}},
  };
  for (const auto& [table, ids] : named) {
    for (const int64_t id : ids) ExpectRow(table, id, "constants");
  }
}

// Turns each id of a table into file names under art/. A table may stand here more than once: obje
// 12 needs both IconImage/Obje/12/Icon/first.svg and Garden/Object/Obje/12_final.svg.
TEST_F(ShippedPack, EveryRowHasItsPictures) {
  const std::pair<std::string, std::string> pictures[] = {
      {"animal", "IconImage/Animal/{}.svg"},
      {"animal", "Garden/Object/Animal/{}.json"},
      {"area", "Image/Area/AreaImage/{}.svg"},
      {"crop", "IconImage/Crop/{}.svg"},
      {"crop", "Garden/Object/Crop/{}/3.svg"},
      {"currency", "IconImage/Property/{}.svg"},
      {"decoration", "IconImage/Decoration/{}.svg"},
      {"element", "Garden/Object/ElementAnimation/{}.json"},
      {"feed", "IconImage/Feed/{}.svg"},
      {"fertilizer", "IconImage/Fertilizer/{}.svg"},
      {"material", "IconImage/Material/{}.svg"},
      {"obje", "IconImage/Obje/{}/Icon/first.svg"},
      {"obje", "Garden/Object/Obje/{}_final.svg"},
      {"pet", "IconImage/Pet/{}.svg"},
      {"ribbon", "IconImage/Ribbon/{}.svg"},
      {"seed", "IconImage/Seed/{}.svg"},
      {"stamp", "IconImage/Stamp/{}.svg"},
      {"task", "IconImage/Task/{}.svg"},
  };
  for (const auto& [table, pattern] : pictures) {
    for (const int64_t id : _tables.at(table).ids) {
      // Replaces the first "{}" alone, so a pattern holds the id once. A pattern with no "{}"
      // would make replace() throw, as the position it gets is then npos.
      const std::string picture = std::string(pattern).replace(pattern.find("{}"), 2, std::to_string(id));
      EXPECT_TRUE(FileExists(Served("art/" + picture))) << picture;
    }
  }
}

// An event's "How to play" opens the page its row names, so each event names one that is shipped in every language.
TEST_F(ShippedPack, EveryEventNamesAHowToPlayPageInEveryLanguage) {
  for (const char* table : {"rushEvent", "collectionEvent", "oshamas"}) {
    for (const JsonValue& row : _tables.at(table).rows.items()) {
      const JsonValue* page = row.Find("playDescriptionUrl");
      // An absent column and a null one both become an empty name, so the next line catches
      // either.
      const std::string name = page && !page->IsNull() ? page->AsString() : std::string();
      // An assertion that ends the test, since without a name there is no path to look for; events
      // after this one are then not checked.
      ASSERT_FALSE(name.empty()) << table << " " << ToJson(row["id"]);
      for (const char* language : {"ja", "en", "ko", "zh-TW"}) {
        EXPECT_TRUE(FileExists(Served(Format("web/{0}/{1}.html", language, name)))) << language << " " << name;
      }
    }
  }
}

// Royal tokens and gacha tickets come only as rewards of events, so what the detail of each tells names, in every
// language, an event whose rewards hold it.
TEST_F(ShippedPack, TheDetailOfWhatOnlyEventsGiveNamesAnEventThatGivesIt) {
  // Properties share one item type and are told apart by id. For other types the type alone
  // decides, so the 0 given with GachaTicket below is never compared.
  const auto isIt = [](const ItemMI& reward, ItemType type, int64_t id) {
    return reward.itemType == type && (type != ItemType::Property || reward.itemId == id);
  };
  // An event gives an item if one of its three reward lists has a step that holds it. The inner
  // lambda takes steps of whatever type, as long as they have a rewardItemList.
  const auto gives = [&](const OshamasMB& event, ItemType type, int64_t id) {
    const auto inList = [&](const auto& steps) {
      return std::ranges::any_of(steps, [&](const auto& step) {
        return std::ranges::any_of(step.rewardItemList, [&](const ItemMI& reward) { return isIt(reward, type, id); });
      });
    };
    return inList(event.milestoneRewardItemListForEachPointList) ||
           inList(event.royalMilestoneRewardItemListForEachPointList) ||
           inList(event.rankingRewardItemListForEachRankList);
  };
  const std::pair<ItemType, int64_t> items[] = {{ItemType::Property, static_cast<int64_t>(PropertyType::RoyalToken2)},
                                                {ItemType::Property, static_cast<int64_t>(PropertyType::RoyalToken3)},
                                                {ItemType::GachaTicket, 0}};
  for (const auto& [type, id] : items) {
    int rows = 0;
    for (const ItemDescriptionMB& row : GetMasterOf<ItemDescriptionMB>().GetAll()) {
      if (row.itemType != type || (type == ItemType::Property && row.itemId != id)) continue;
      ++rows;
      // One and the same event must give the item and be named in all the languages. A text that
      // names one event in Japanese and another in Korean does not pass, even if both give the
      // item.
      const bool isNamed = std::ranges::any_of(GetMasterOf<OshamasMB>().GetAll(), [&](const OshamasMB& event) {
        if (!gives(event, type, id)) return false;
        // Starts at 1 because form 0 is the base. The same index picks the same language in the
        // description and in the event's name, so a Korean text is searched for the Korean name.
        for (size_t language = 1; language < row.description.forms.size(); ++language) {
          if (row.description.forms[language].find(event.name.forms[language]) == std::string::npos) return false;
        }
        return true;
      });
      EXPECT_TRUE(isNamed) << "itemDescription " << row.id;
    }
    // Without a row for the item the loop above would have checked nothing and passed, so at least
    // one is required.
    EXPECT_GT(rows, 0) << static_cast<int>(type) << " " << id;
  }
}

// The vote event's boost tickets differ in price by what they give, so what the shop and the item's detail say of each
// name both its points and how many times they come.
TEST_F(ShippedPack, EachBoostTicketOnSaleSaysItsPointsAndItsTimes) {
  // The expected numbers come from the constants, so when a ticket's points or times change there,
  // the wording in the tables has to change with them.
  const struct {
    PropertyType ticket;
    int points, times;
  } tickets[] = {
      {PropertyType::OshamasBoostTicket1, ConstOshamas::BoostEffectTicket1Point(),
       ConstOshamas::BoostEffectTicket1ActivationCount()},
      {PropertyType::OshamasBoostTicket2, ConstOshamas::BoostEffectTicket2Point(),
       ConstOshamas::BoostEffectTicket2ActivationCount()},
      {PropertyType::OshamasBoostTicket3, ConstOshamas::BoostEffectTicket3Point(),
       ConstOshamas::BoostEffectTicket3ActivationCount()},
  };
  for (const auto& [ticket, points, times] : tickets) {
    int rows = 0;
    for (const ShopItemMB& row : GetMasterOf<ShopItemMB>().GetAll()) {
      // Counts an offer of this ticket by itself; a bundle that holds it among other items is
      // passed over.
      if (row.itemList.size() != 1 || row.itemList[0].itemType != ItemType::Property ||
          row.itemList[0].itemId != static_cast<int64_t>(ticket)) {
        continue;
      }
      ++rows;
      for (const std::string& wording : row.description.forms | std::views::drop(1)) {
        EXPECT_THAT(wording, testing::HasSubstr(std::to_string(points))) << "shopItem " << row.id;
        EXPECT_THAT(wording, testing::HasSubstr(std::to_string(times))) << "shopItem " << row.id;
      }
    }
    // The same demand on the item's own detail. These rows do not add to the count, so the check
    // below is about the shop alone: a ticket without an offer fails, one without a detail row
    // does not.
    for (const ItemDescriptionMB& row : GetMasterOf<ItemDescriptionMB>().GetAll()) {
      if (row.itemType != ItemType::Property || row.itemId != static_cast<int64_t>(ticket)) continue;
      for (const std::string& wording : row.description.forms | std::views::drop(1)) {
        EXPECT_THAT(wording, testing::HasSubstr(std::to_string(points))) << "itemDescription " << row.id;
        EXPECT_THAT(wording, testing::HasSubstr(std::to_string(times))) << "itemDescription " << row.id;
      }
    }
    EXPECT_GT(rows, 0) << static_cast<int>(ticket);
  }
}

// A draw's confirmation is its option's own text, so that text is what tells the player the price.
TEST_F(ShippedPack, EveryDrawAsksWithItsPrice) {
  for (const GachaBoxDetailMB& option : GetMasterOf<GachaBoxDetailMB>().GetAll()) {
    if (option.requiredItem.num < 2) continue;  // "with a ticket" names a price of one.
    for (const std::string& wording : option.display.forms | std::views::drop(1)) {
      // The number is searched for as plain digits, so a price of 1500 has to be written "1500" in
      // every language; "1,500" would not match.
      EXPECT_THAT(wording, testing::HasSubstr(std::to_string(option.requiredItem.num))) << "option " << option.id;
    }
  }
}

// The tutorial plays its rows in table order and resumes at the row it stopped at, so the table must keep to the
// order of ids, and every category to one block of ids that ends with its save.
TEST_F(ShippedPack, TheTutorialRunsInOrderOfIdAndEveryCategoryEndsWithItsSave) {
  // The tutorial's pictures are looked for in the builtin content and not through Served, so a
  // picture that lies only in the served art folder does not count.
  const std::string builtin = ExecutableFolder() + "/../content/builtin";
  // Each row overwrites the entry of its category, so after the loop an entry points at the
  // category's last row in table order, which is the one with its highest id when the order holds.
  std::map<TutorialCategoryType, const TutorialMB*> lastOf;
  int64_t previous = 0;
  for (const TutorialMB& row : GetMasterOf<TutorialMB>()) {
    // Strictly greater, so a repeated id fails as well as a falling one, and starting from 0 the
    // first id must be positive.
    EXPECT_GT(row.id, previous) << row.id;
    previous = row.id;
    // The millions of an id are its category: 3000250 / 1000000 is 3, so that row must have
    // category 3. With rising ids this also keeps a category's rows together, with no other
    // category between them.
    EXPECT_EQ(row.id / 1000000, static_cast<int64_t>(row.categoryNumber)) << row.id;
    // A step resumes at itself; in the welcome, one whose dialog a restart has closed resumes at a step of the welcome
    // that needs none, as the welcome starts up whatever its progress.
    const auto startUp = static_cast<TutorialCategoryType>(ConstTutorial::StartUpCategoryNumber());
    if (row.categoryNumber == startUp) {
      EXPECT_EQ(row.restartTutorialId / 1000000, row.id / 1000000) << row.id;
    } else {
      EXPECT_EQ(row.restartTutorialId, row.id) << "resumes at itself: " << row.id;
    }
    lastOf[row.categoryNumber] = &row;
    // Both kinds of tap guide take their picture from the TapGuideField folder, SentenceWithUnmask
    // from Unmask. Rows of other types need no picture.
    const bool isGuide =
        row.type == TutorialType::TapGuideField || row.type == TutorialType::WaitHarvestWithTapGuideField;
    if (isGuide || row.type == TutorialType::SentenceWithUnmask) {
      const std::string picture =
          Format("{0}/art/Tutorial/{1}/{2}.svg", builtin, isGuide ? "TapGuideField" : "Unmask", row.targetName);
      EXPECT_TRUE(FileExists(picture)) << row.id << ": " << picture;
    }
    for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                         InAppLanguage::TraditionalChinese}) {
      // The placeholder for the partner's name may stand only in rows marked isLove; for the
      // others each listed language is searched.
      if (!row.isLove) EXPECT_EQ(row.sentence.In(language).find("<pairUserName>"), std::string::npos) << row.id;
    }
  }
  // The loop below sees just the categories that have rows, so these two, which constants name,
  // are asked for separately; otherwise a missing one would go unnoticed.
  EXPECT_TRUE(lastOf.contains(static_cast<TutorialCategoryType>(ConstTutorial::StartUpCategoryNumber())));
  EXPECT_TRUE(lastOf.contains(static_cast<TutorialCategoryType>(ConstTutorial::MatchingCategoryNumber())));
  for (const auto& [category, last] : lastOf) EXPECT_EQ(last->type, TutorialType::Save) << last->id;
}

}  // namespace
}  // namespace velmora
