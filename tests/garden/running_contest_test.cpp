// Which fashion contest the garden's contest button and balloon take as running.
#include <gmock/gmock.h>

#include "master/master_record.h"
#include "master/tables/contest.h"
#include "records/records_hooks.h"
#include "rules/fashion_contest.h"
#include "tests/support/interface_test.h"
#include "tests/support/scoped_value.h"

namespace velmora {
namespace {

class RunningContest : public InterfaceTest {};

// A contest runs from its start, inclusive, to its end, exclusive; one whose end the table leaves unset never runs, and
// the first row in table order that runs is taken.
TEST_F(RunningContest, RunsFromItsStartToJustBeforeItsEnd) {
  const DateTime now(2024, 5, 10, 6, 0);
  const ScopedValue<Hook<DateTime()>> clock(RecordsHooks().serverNow, [now] { return now; });
  const DateTime unset = QenEnv::Epoch();
  const struct {
    std::vector<std::pair<DateTime, DateTime>> periods;
    int64_t running;  // The id, from 1 in table order; 0 for none.
  } cases[] = {
      {{{now, now.AddDays(1)}}, 1},
      {{{now.AddDays(-1), now}}, 0},
      {{{now.AddTicks(1), now.AddDays(1)}}, 0},
      {{{now.AddDays(-1), unset}}, 0},
      {{{unset, unset}}, 0},
      {{{now.AddDays(-1), unset}, {now.AddDays(-1), now.AddDays(1)}}, 2},
      {{{now.AddDays(-2), now.AddDays(2)}, {now.AddDays(-1), now.AddDays(1)}}, 1},
  };
  for (const auto& c : cases) {
    std::vector<FashionContestMB> rows;
    for (const auto& [start, end] : c.periods) {
      rows.push_back({.id = static_cast<int64_t>(rows.size()) + 1});
      rows.back().startDate = start;
      rows.back().endDate = end;
    }
    MasterRecord::SetMasterOf(std::move(rows));
    const FashionContestMB* running = FashionContestUtil::FindVotingContest();
    EXPECT_EQ(running ? running->id : 0, c.running) << c.periods.front().first.ToString("yyyy-MM-dd HH:mm:ss") << " to "
                                                    << c.periods.front().second.ToString("yyyy-MM-dd HH:mm:ss");
  }
}

}  // namespace
}  // namespace velmora
