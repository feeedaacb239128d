// The sort keys and filters that the list screens cycle through, and the record of an announced animal visit.
#include "services/util/sort_choices.h"
#include "base/lists.h"
#include "prefs/animal.h"
#include "records/records_hooks.h"
#include "records/user/garden.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using SortChoices = InterfaceTest;

TEST_F(SortChoices, APressMovesToTheNextChoiceOfTheScreen) {
  using enum OrderByType;
  EXPECT_EQ(NextInRing(FilterConfig::itemBoxSeedOrderList, category), id);
  EXPECT_EQ(NextInRing(FilterConfig::itemBoxSeedOrderList, count), price);
  // A key outside the list is answered with id, not refused.
  EXPECT_EQ(NextInRing(FilterConfig::itemBoxSeedOrderList, rarely), id) << "rarely is not offered for seeds";
  EXPECT_EQ(NextInRing(FilterConfig::presentHistoryBoxFilterList, FilterByType::All), FilterByType::AvatarEquipment);
  EXPECT_EQ(FilterByTypeExtends::Name(FilterByType::All), Text("[FILTER_NONE]"));
  EXPECT_EQ(OrderByTypeExtends::Name(static_cast<OrderByType>(40)), Text("[SORT_BY_ID]"));
}

TEST_F(SortChoices, AnAnnouncedVisitIsDroppedWhenItEnds) {
  UserAnimalAppearanceHistoryInfo visit;
  visit.animalId = 3;
  visit.appearTime = {2030, 1, 5, 10, 0};
  // Counted in seconds: 10:00 plus 3600 gives the end at 11:00 that is checked below.
  visit.durationTime = 3600;
  const NoticedAnimalInfo noticed = NoticedAnimalInfo::Create(visit);
  EXPECT_EQ(noticed.endDate, DateTime(2030, 1, 5, 11, 0));
  // The end itself counts as over: one tick before 11:00 the visit still stands, and at 11:00 it
  // is dropped.
  for (const auto& [now, isOver] :
       {std::pair(DateTime(2030, 1, 5, 11, 0).AddTicks(-1), false), {DateTime(2030, 1, 5, 11, 0), true}}) {
    // The hook takes its own copy of the time, since it stays set after this pass of the loop.
    RecordsHooks().serverNow = [now] { return now; };
    EXPECT_EQ(noticed.IsDeletedTarget(), isOver) << now.ToString();
  }
  // The server clock still reads 11:00 from the last pass, the time at which the visit above was
  // over.
  EXPECT_FALSE(NoticedAnimalInfo{}.IsDeletedTarget()) << "a visit without an end never ends";
}

}  // namespace
}  // namespace velmora
