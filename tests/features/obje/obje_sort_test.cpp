/*
 * Calls the obje sorting and filtering directly, with small hand-made records and real master
 * rows, and compares the resulting ids. Sorting, listing owned rows first, filtering and the
 * stored filter settings each have a case. The interface fixture is used for its master data and
 * preferences; no window is opened.
 */
#include "features/obje/obje_sort.h"

#include <gtest/gtest.h>

#include "base/lists.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "server/context/application_context.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

// Level, grade and lock are the values these cases sort and filter by; rank, build and natures
// stay at their defaults.
UserObjeInfo Obje(int64_t id, int64_t objeId, int level, int grade, bool isLocked = false) {
  UserObjeInfo obje;
  obje.id = id;
  obje.objeId = objeId;
  obje.num = 1;
  obje.level = level;
  obje.grade = grade;
  obje.isLocked = isLocked;
  return obje;
}

std::vector<int64_t> Ids(const std::vector<UserObjeInfo>& records) { return Map(records, &UserObjeInfo::id); }

class ObjeSorting : public InterfaceTest {};

// At level, records 1 and 3 tie on 5, and 3 comes before 1 in both directions because 300003 is
// below 300009. The direction therefore turns only the key, not the fallback.
TEST_F(ObjeSorting, EachOrderHasItsKeyAndFallsBackOnTheMasterId) {
  // 300001 farm, 300003 mine, 300009 light.
  const std::vector<UserObjeInfo> records = {Obje(1, 300009, 5, 2), Obje(2, 300001, 9, 2), Obje(3, 300003, 5, 1)};
  const struct {
    OrderByType order;
    bool isAscending;
    std::vector<int64_t> ids;
  } cases[] = {
      {OrderByType::level, false, {2, 3, 1}},  // Equal levels by master id.
      {OrderByType::level, true, {3, 1, 2}},         {OrderByType::grade, true, {3, 2, 1}},
      {OrderByType::id, false, {2, 1, 3}},            // Grade, then the category ascending.
      {OrderByType::objeCategory, false, {2, 3, 1}},  // Runs against the setting: farm first.
      {OrderByType::objeCategory, true, {1, 3, 2}},
  };
  for (const auto& [order, isAscending, ids] : cases) {
    EXPECT_EQ(Ids(ObjeSort::SortUserObjeList(records, order, isAscending)), ids)
        << OrderByTypeExtends::Name(order) << isAscending;
  }
}

TEST_F(ObjeSorting, OwnedRowsComeFirstAndTheSelectListKeepsItsHead) {
  const std::vector<ObjeMB>& all = GetMasterOf<ObjeMB>().GetAll();
  // Takes the first six master rows, so the table must hold at least that many.
  const std::vector<ObjeMB> rows(all.begin(), all.begin() + 6);
  const std::vector<UserObjeInfo> owned = {Obje(1, rows[4].id, 3, 1), Obje(2, rows[2].id, 7, 1)};
  // The owned rows lead by level, 7 before 3, which puts index 2 before index 4. The rest keep
  // their order: 0, 1, 3, 5.
  const std::vector<ObjeMB> sorted = ObjeSort::GetSortedObjeList(rows, owned, OrderByType::level, false);
  EXPECT_EQ(Map(sorted, &ObjeMB::id),
            (std::vector<int64_t>{rows[2].id, rows[4].id, rows[0].id, rows[1].id, rows[3].id, rows[5].id}));

  const UserObjeInfo current = Obje(9, 300001, 1, 1);
  // The list gains an entry with the id 0 at its head, followed by the current obje 9. Only the
  // others are sorted, here level 3 before level 7.
  const auto select = ObjeSort::GetSortedUserObjeList({owned[0], current, owned[1]}, current, OrderByType::level, true);
  EXPECT_EQ(Ids(select), (std::vector<int64_t>{0, 9, 1, 2}));
}

TEST_F(ObjeSorting, AnActiveFilterKeepsOnlyOwnedRowsThatPassEveryTest) {
  const std::vector<ObjeMB> rows = {GetMasterOf<ObjeMB>().Require(300001), GetMasterOf<ObjeMB>().Require(300003),
                                    GetMasterOf<ObjeMB>().Require(300009)};
  // 300009 is left unowned: it passes while no filter is active and drops out as soon as one is.
  const std::vector<UserObjeInfo> owned = {Obje(1, 300001, 2, 1, true), Obje(2, 300003, 2, 1)};
  // Lock state 1 does not count as a filter, so all three rows stay. The unknown enhance value 9
  // lets both owned rows through, yet it makes the filter active and so removes the unowned one.
  const struct {
    ObjeSort::Filter filter;
    std::vector<int64_t> ids;
  } cases[] = {
      {{}, {300001, 300003, 300009}},
      {{.lockState = 1}, {300001, 300003, 300009}},
      {{.lockState = 2}, {300001}},
      {{.lockState = 3}, {300003}},
      {{.categoryList = {2}}, {300003}},
      {{.categoryList = {1, 5}}, {300001}},
      {{.enhanceList = {9}}, {300001, 300003}},  // An unknown value always holds.
  };
  for (const auto& [filter, ids] : cases) {
    EXPECT_EQ(Map(ObjeSort::GetFilteredObjeList(filter, rows, owned), &ObjeMB::id), ids);
  }
}

TEST_F(ObjeSorting, TheStoredFilterAndItsReset) {
  // Box and Select keep separate settings, so saving for the box must leave the select filter
  // inactive.
  ObjeSort::Save(ObjeFilterTargetType::Box,
                 {.categoryList = {1, 3}, .enhanceList = {2}, .lockState = 2, .isResetFilter = true});
  EXPECT_EQ(LocalPrefsUtil::Sort::ObjeBoxFilteredCategoryList.Get(), (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(ObjeSort::IsFilterActive(ObjeSort::Load(ObjeFilterTargetType::Box)));
  EXPECT_FALSE(ObjeSort::IsFilterActive(ObjeSort::Load(ObjeFilterTargetType::Select)));
  ObjeSort::ResetFilterSetting(ObjeFilterTargetType::Box);
  const ObjeSort::Filter reset = ObjeSort::Load(ObjeFilterTargetType::Box);
  EXPECT_FALSE(ObjeSort::IsFilterActive(reset));
  // The neutral lock state is 1, not 0.
  EXPECT_EQ(reset.lockState, 1);
  // The flag was saved as true and is still true after the reset, unlike the lists and the lock
  // state, which go back to neutral.
  EXPECT_TRUE(reset.isResetFilter);
}

}  // namespace
}  // namespace velmora
