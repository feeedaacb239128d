/*
 * Checks the parts of the debug tools that work on plain data, without opening a dialog: entry
 * order, gathering from a registry, the overlay's frame rate and hide gesture, and the list
 * search. Action sets are built by the registry's makers, joined into one list by
 * TestActionDataSet, ordered by MenuOrder and cut down to one category by EntriesOf. Keys turns
 * such a list into its labels, so a wrong order shows as readable text.
 */
#include "shell/debug/tools/debug_menu.h"

#include <gmock/gmock.h>

#include "shell/debug/tools/debug_item.h"
#include "shell/debug/tools/debug_list_dialog.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// An entry without a label reads as an empty string, so it still takes up its place in the
// compared list.
std::vector<std::string> Keys(const std::vector<std::shared_ptr<ActionDataSet>>& entries) {
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry->key.value_or(""));
  return keys;
}

std::shared_ptr<ActionDataSet> Keyed(DebugCategory category, std::string key, Key code, int32_t sortOrder = 0) {
  auto entry = MakeEntry(category, std::move(key), {}, sortOrder);
  entry->assignKeyCode = code;
  return entry;
}

TEST(DebugMenu, CategoriesAreNumberedAndNamedWithoutNone) {
  const auto all = DebugCategoryExtends::All();
  // 22 categories cannot fill the numbers 1 to 23, so the numbering has a gap and an id does not
  // give a place in this list.
  ASSERT_EQ(all.size(), 22u);
  EXPECT_EQ(DebugCategoryExtends::GetDebugCategoryId(all.front()), 1);
  EXPECT_EQ(DebugCategoryExtends::GetDebugCategoryDescription(all.front()), "デバッグ機能");
  EXPECT_EQ(DebugCategoryExtends::GetDebugCategoryId(all.back()), 23);
  EXPECT_TRUE(std::ranges::is_sorted(all));
  EXPECT_EQ(DebugCategoryExtends::GetDebugCategoryDescription(DebugCategory::Lusken), "クイルハーバー連携");
  EXPECT_EQ(DebugCategoryExtends::GetDebugCategoryId(DebugCategory::RushEvent), 23);
  EXPECT_EQ(DebugCategoryExtends::GetDebugCategoryDescription(DebugCategory::None), "None");
}

TEST(DebugMenu, AnEntryOfThreeMembersHasNoKeyAndSortsAtZero) {
  const auto entry = MakeEntry(DebugCategory::Develop, "x", [] {});
  EXPECT_FALSE(entry->assignKeyCode);
  EXPECT_EQ(entry->sortOrder, 0);
}

TEST(DebugMenu, ACategoryListsHigherSortOrdersFirstAndKeyCodesOnlyBreakTies) {
  using enum DebugCategory;
  const std::vector<std::shared_ptr<ActionDataSet>> gathered = {
      MakeEntry(Debug, "zero a", {}),          MakeEntry(Debug, "thirteen", {}, 13),
      MakeEntry(Develop, "elsewhere", {}, 50), Keyed(Debug, "escape", Key::Escape),
      MakeEntry(Debug, "zero b", {}),          Keyed(Debug, "return", Key::Return),
      MakeEntry(Debug, "ninety-nine", {}, 99), Keyed(Debug, "keyed high", Key::Return, 13),
      MakeEntry(None, "nowhere", {}, 100),
  };
  const auto menu = MenuOrder(gathered);
  // Entries with a key code come first, ordered by that code, and the rest stay as gathered. Sort
  // orders play no part at this step: "thirteen" remains behind "zero a".
  EXPECT_THAT(Keys(menu), ElementsAre("return", "keyed high", "escape", "zero a", "thirteen", "elsewhere", "zero b",
                                      "ninety-nine", "nowhere"));
  // Within a category the sort order falls, and equal ones keep their menu order: at 13 "keyed
  // high" precedes "thirteen", at 0 "return" and "escape" precede "zero a".
  EXPECT_THAT(Keys(EntriesOf(menu, Debug)),
              ElementsAre("ninety-nine", "keyed high", "thirteen", "return", "escape", "zero a", "zero b"));
  EXPECT_THAT(Keys(EntriesOf(menu, Gacha)), testing::IsEmpty());
}

// Shares the label "same" with SecondSet, so a gathering that dropped duplicates would show, as
// would one that left out the None category.
struct FirstSet : ITestAction {
  std::vector<std::shared_ptr<ActionDataSet>> GetActionDataSetList() override {
    return {MakeEntry(DebugCategory::Develop, "same", {}), MakeEntry(DebugCategory::None, "first b", {})};
  }
};
struct SecondSet : ITestAction {
  std::vector<std::shared_ptr<ActionDataSet>> GetActionDataSetList() override {
    return {MakeEntry(DebugCategory::Develop, "same", {})};
  }
};

TEST(DebugMenu, GatheringConcatenatesFreshSetsInRegistrationOrderAndSkipsThoseNotBuilt) {
  // The makers are plain functions, so they count in a static, which each run of the test starts again.
  static int made;
  made = 0;
  const TestActionRegistration registry[] = {
      {"First",
       []() -> std::unique_ptr<ITestAction> {
         ++made;
         return std::make_unique<FirstSet>();
       }},
      {"NotBuilt"},
      {"Second",
       []() -> std::unique_ptr<ITestAction> {
         ++made;
         return std::make_unique<SecondSet>();
       }},
  };
  const TestActionDataSet gathering(registry);
  EXPECT_THAT(Keys(gathering.GetActionDataSetListFromSubClasses()), ElementsAre("same", "first b", "same"));
  // A second gathering has to call both makers again: two makers over two calls give 4.
  gathering.GetActionDataSetListFromSubClasses();
  EXPECT_EQ(made, 4);
}

TEST(DebugMenu, TheRegistryHoldsEveryActionSetInOrder) {
  const auto registry = TestActionRegistry();
  ASSERT_EQ(registry.size(), 58u);
  EXPECT_EQ(registry.front().name, "AddressableTestActionDataSet");
  EXPECT_EQ(registry[34].name, "LocalPrefsTestActionDataSet");
  EXPECT_EQ(registry[50].name, "WebViewTestActionDataSet");
  EXPECT_EQ(registry.back().name, "ObservableSequentialWorkerTestActionDataSet");
  // The local settings' entry comes after the developer set's, as registered.
  const auto develop =
      Keys(EntriesOf(MenuOrder(TestActionDataSet().GetActionDataSetListFromSubClasses()), DebugCategory::Develop));
  // Place of a label among the Develop entries; a label not found gives the list's size.
  const auto at = [&](std::string_view key) { return std::ranges::find(develop, key) - develop.begin(); };
  EXPECT_LT(at("UIアニメーション調整"), at("LocalPrefs閲覧ダイアログ"));
  EXPECT_LT(at("LocalPrefs閲覧ダイアログ"), at("ユーザーデータ閲覧ダイアログ"));
}

TEST(DebugOverlay, ReadsOutTheMeanOfTheLastTwoWindows) {
  DebugFpsMeter meter;
  std::vector<std::string> readOuts;
  double now = 0;
  // Feeds evenly spaced frames at the given rate, starting where the previous run ended so that
  // the clock never steps back.
  const auto run = [&](int framesPerSecond, double seconds) {
    const double start = now;
    for (int i = 1; i <= framesPerSecond * seconds; ++i) {
      now = start + static_cast<double>(i) / framesPerSecond;
      if (auto text = meter.Frame(now)) readOuts.push_back(*text);
    }
  };
  run(60, 1.0);
  run(40, 0.5);
  // One read-out comes per half second. The first window is averaged with 0, as nothing precedes
  // it: (0 + 60) / 2 = 30. Then (60 + 60) / 2 = 60. The last half second holds 20 frames, a rate
  // of 40, so (60 + 40) / 2 = 50.
  EXPECT_THAT(readOuts, ElementsAre("FPS:30.00", "FPS:60.00", "FPS:50.00"));
}

// The limit runs from tap to tap, not from the first one: 0.5, 9.5, 18.5 spans 18 seconds but
// hides. A gap of 11 seconds starts the count again, so 11.5 is a first tap and 13.5 the third.
TEST(DebugOverlay, ThreeTapsEachWithinTenSecondsOfTheLastHideIt) {
  const struct {
    std::vector<double> taps;
    bool hides;
  } cases[] = {{{0.5, 9.5, 18.5}, true}, {{0.5, 11.5, 12.5}, false}, {{0.5, 11.5, 12.5, 13.5}, true}};
  for (const auto& [taps, hides] : cases) {
    DebugHideTaps counter;
    bool hidden = false;
    // Each tap overwrites the answer, so the one judged is that of the last tap.
    for (const double tap : taps) hidden = counter.Count(tap);
    EXPECT_EQ(hidden, hides) << taps.size();
  }
}

TEST(DebugList, SearchesTitlesThenDescriptions) {
  const std::vector<DebugListDataSet> rows = {
      {.title = "Apple", .description = "red", .id = 1},
      {.title = std::nullopt, .description = "green apple", .id = 2},
      {.title = "Pear", .description = std::nullopt, .id = 3},
  };
  const auto ids = [&](std::string_view text) {
    std::vector<int64_t> found;
    for (const auto& row : FilterDebugList(rows, text)) found.push_back(row.id);
    return found;
  };
  EXPECT_THAT(ids(""), ElementsAre(1, 2, 3));
  EXPECT_THAT(ids("pple"), ElementsAre(1, 2));
  // Case matters: "apple" misses the title "Apple" and finds only the description "green apple",
  // while "pple" finds both.
  EXPECT_THAT(ids("apple"), ElementsAre(2));
  EXPECT_THAT(ids("red"), ElementsAre(1));
  EXPECT_THAT(ids("plum"), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
