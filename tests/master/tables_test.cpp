/*
 * Exercises the row types and the master store on a few rows and JSON texts written in the tests
 * themselves, so no content pack is needed. Rows reach the store through SetMasterOf and come back
 * through GetMasterOf, while the JSON cases go through FromJson and, for some, back through
 * ToJson. The given tables, the assets folder and the current language are state of the whole
 * process, so a test sets what it reads and does not count on what another left behind.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "master/all_tables.h"
#include "master/master_record.h"
#include "master/parameters.h"
#include "tests/support/log_sink.h"

namespace velmora {
namespace {

TEST(Tables, EachHasItsOwnPathAndListsAllItsColumns) {
  // Has to be in place before ForEach runs: while it lives, a line logged as TypeOf describes a
  // row type becomes a failure of this test.
  const ScopedLogSink failing([](LogLevel, std::string_view line) { ADD_FAILURE() << line; });
  std::set<std::string_view> paths;
  AllTables::ForEach([&]<class Row> {
    // insert() reports false in second when the path is already there, so two row types that share
    // a path are caught at the later one.
    EXPECT_TRUE(paths.insert(Row::kEntry.path).second) << Row::kEntry.path;
    EXPECT_NE(TypeOf<Row>().FindField("id"), nullptr);
  });
}

TEST(Tables, LookupsKeepFileOrder) {
  // The ids are out of order on purpose: were the rows sorted by id, GetAt(1) would be 7 and not
  // 4.
  MasterRecord::SetMasterOf<CropMB>(
      {{.id = 9, .cropFamily = 1}, {.id = 4, .cropFamily = 2}, {.id = 7, .cropFamily = 2}});
  const auto& crops = GetMasterOf<CropMB>();
  EXPECT_EQ(crops.Get(4), crops.GetAt(1));
  EXPECT_EQ(crops.Find(&CropMB::cropFamily, 2), crops.Get(4));
  EXPECT_THAT(crops.FindAll(&CropMB::cropFamily, 2), testing::ElementsAre(crops.Get(4), crops.Get(7)));
  // A miss is a null pointer from Get and GetAt, here at index 3, the first past the end, while
  // Require throws.
  EXPECT_EQ(crops.Get(5), nullptr);
  EXPECT_EQ(crops.GetAt(crops.Count()), nullptr);
  EXPECT_THROW(crops.Require(5), std::out_of_range);
}

// What a test put in place of a table, and the folder it read, go with the process state, as a fresh process has
// neither; the rows handed out before stay valid.
TEST(Tables, TheResetForgetsGivenRowsAndTheFolder) {
  const TemporaryFolder assets;
  MasterRecord::SetAssetsFolder(assets.path());
  MasterRecord::SetMasterOf<CropMB>({{.id = 9}});
  // Taken before the reset, as afterwards the table is empty and has no row 9 to ask for.
  const CropMB* given = GetMasterOf<CropMB>().Get(9);

  ProcessState::ForgetAll();
  EXPECT_EQ(MasterRecord::AssetsFolder(), "");
  EXPECT_EQ(GetMasterOf<CropMB>().Count(), 0);
  EXPECT_EQ(given->id, 9);
}

TEST(Tables, ALocalizedColumnFallsBackToItsBase) {
  const auto profile = FromJson<ProfileMB>(R"({"title": "base", "titleJAJP": "ja", "titleENCA": null, "titleKOKR": "",
      "titleZHTW": "zh", "choicesList": ["a"], "choicesListENCA": [], "choicesListKOKR": ["k"], "sortOrder": 5})");
  EXPECT_EQ(profile.sortOrder, 5);
  // Language 0 is the base itself. Null (2), empty (3) and a language with no column in this JSON
  // (5) fall back to it; 1 and 4 have their own text.
  for (int language = 0; const char* title : {"base", "ja", "base", "base", "zh", "base"}) {
    SetCurrentLanguage(static_cast<InAppLanguage>(language++));
    EXPECT_EQ(profile.title(), title);
  }
  // For lists, an empty one counts as not worded and falls back too.
  EXPECT_THAT(profile.choicesList.In(InAppLanguage::CanadianEnglish), testing::ElementsAre("a"));
  EXPECT_THAT(profile.choicesList.In(InAppLanguage::Korean), testing::ElementsAre("k"));
}

// These tables have one text for every language: a language column beside it is none of theirs.
TEST(Tables, CoupleLifePetBattleAndInviteTextsHaveNoLanguageColumns) {
  struct Case {
    std::string written;
    std::string kept;
  };
  // Reading and writing again leaves just the columns the row type has, so a language column that
  // it does not know is gone from the result.
  const auto reread = []<class Row>(std::string_view json) { return ToJson(FromJson<Row>(json)); };
  for (const Case& c : {
           Case{reread.operator()<ClosenessMB>(R"({"id":1,"name":"Seed","nameKOKR":"씨앗","rangeMax":50})"),
                R"({"id":1,"name":"Seed","rangeMin":0,"rangeMax":50})"},
           Case{reread.operator()<FixedMessageMB>(R"({"id":1,"type":1,"content":"Verify?","contentJAJP":"確認?"})"),
                R"({"id":1,"type":1,"content":"Verify?"})"},
           Case{reread.operator()<PetBattleMB>(R"({"id":1,"name":"Parade","nameZHTW":"遊行","description":"Walk"})"),
                R"({"id":1,"name":"Parade","description":"Walk",)"},
           Case{reread.operator()<CalendarEventMB>(R"({"id":1,"title":"Birthday","titleENCA":"B","description":"D"})"),
                R"({"id":1,"title":"Birthday","description":"D","isShare":false,)"},
           Case{reread.operator()<InviteEventMB>(R"({"id":1,"title":"Invite","titleJAJP":"招待","description":"D"})"),
                R"({"id":1,"title":"Invite","description":"D","type":0,)"},
       }) {
    EXPECT_THAT(c.written, testing::StartsWith(c.kept));
  }
  // shareText is the last column written, so the closing brace right after it shows that no
  // language column follows.
  EXPECT_THAT(reread.operator()<InviteEventMB>(R"({"id":1,"shareText":"Come","shareTextKOKR":"와"})"),
              testing::EndsWith(R"("shareText":"Come"})"));
}

TEST(Tables, ItemsStackWhateverTheirCount) {
  // Same leaves out num, so 1 and 5 of a crop stack, but another owner, or extendedParameters that
  // are set on one side alone, keep items apart.
  const ItemMI crop{.itemType = ItemType::Crop, .itemId = 1, .num = 1};
  EXPECT_TRUE(crop.Same({.itemType = ItemType::Crop, .itemId = 1, .num = 5}));
  EXPECT_FALSE(crop.Same({.itemType = ItemType::Crop, .itemId = 1, .ownerUserId = 2}));
  EXPECT_FALSE(crop.Same({.itemType = ItemType::Crop, .itemId = 1, .extendedParameters = ""}));
}

TEST(Tables, ADailyWindowMayRunOverMidnight) {
  const auto hoursIn = [](int start, int end) {
    std::vector<int> hours;
    for (int hour = 0; hour < 24; ++hour) {
      // Both ends belong to the window, so 10 to 12 includes 12:00:00. A start after the end
      // wraps: 22 to 2 holds 22, 23, 0, 1 and 2, listed from 0 as the loop counts. Equal ends mean
      // the whole day.
      if (TimeSpanPairMI{{start, 0, 0}, {end, 0, 0}}.InPeriod({hour, 0, 0})) hours.push_back(hour);
    }
    return hours;
  };
  EXPECT_THAT(hoursIn(10, 12), testing::ElementsAre(10, 11, 12));
  EXPECT_THAT(hoursIn(22, 2), testing::ElementsAre(0, 1, 2, 22, 23));
  EXPECT_EQ(hoursIn(5, 5).size(), 24u);
}

TEST(Tables, ScalingTruncatesAndGradesIncludeTheirThreshold) {
  // Halves are cut toward zero: -7 * 0.5 is -3.5 and becomes -3, where rounding down would give
  // -4.
  const NatureSetMI set{7, -7, 30, 40, 50};
  EXPECT_EQ(set * 0.5f, (NatureSetMI{3, -3, 15, 20, 25}));
  EXPECT_EQ(set / 2, set * 0.5f);
  EXPECT_EQ(set.GP(), 90);
  EXPECT_EQ((BaseStatSP{.maxHitPoint = 11, .physicalPower = -7} * 0.5f),
            (BaseStatSP{.maxHitPoint = 5, .physicalPower = -3}));

  // A value takes the grade of the highest threshold it reaches: 10 is already B, 39 is still S,
  // 40 is SS. Below the first threshold, as with 0, it is C.
  const QualitySetMI thresholds{5, 10, 20, 30, 40};
  EXPECT_EQ(thresholds.Quality(0), QualityType::C);
  EXPECT_EQ(thresholds.Quality(10), QualityType::B);
  EXPECT_EQ(thresholds.Quality(39), QualityType::S);
  EXPECT_EQ(thresholds.Quality(40), QualityType::SS);
}

TEST(Tables, MatchingFiltersIgnoreOnlyTheOrderOfTheirConditions) {
  // The conditions may come in another order, but the values within one may not: {1, 2} and {2, 1}
  // differ. A missing condition or a distance set on one side also makes the filters differ.
  const MatchingFilterMI filter{.profileFilterList = {{1, {1, 2}}, {2, {0}}}};
  EXPECT_TRUE(filter.Same({.profileFilterList = {{2, {0}}, {1, {1, 2}}}}));
  EXPECT_FALSE(filter.Same({.profileFilterList = {{1, {2, 1}}, {2, {0}}}}));
  EXPECT_FALSE(filter.Same({.profileFilterList = {{1, {1, 2}}}}));
  EXPECT_FALSE(filter.Same({.profileFilterList = filter.profileFilterList, .maxDistanceKilometers = 10}));
}

}  // namespace
}  // namespace velmora
