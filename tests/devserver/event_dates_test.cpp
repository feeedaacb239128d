#include <gtest/gtest.h>

#include "base/compression.h"
#include "base/format.h"
#include "base/json.h"
#include "devserver/host/published_files.h"
#include "rules/game_calendar.h"
#include "tests/support/dev_server.h"

namespace velmora {
namespace {

using devserver::EventPhase;

// The dates of the first row of a published table.
JsonValue FirstRowOf(DevServer& server, std::string_view table) {
  const auto answer = server.Get(Format("{0}{1}.acp", devserver::Locations::kMaster, table));
  return FromJson<JsonValue>(GzipDecompress(answer.body))["BookList"].items().at(0);
}

DateTime DateIn(const JsonValue& row, const char* column) { return DateTime::Parse(row[column].AsString()); }

// The content's event dates count from the day the database was made, whatever the clock says later or a restart.
TEST(EventDates, CountFromTheDayTheDatabaseWasMadeAndEachPhaseCanBeReached) {
  const DateTime made(2031, 5, 1, 10, 0);
  DevServer server({.clock = made});
  // The content starts the events the game day before.
  const DateTime start = DateTimeExtends::GetStartOfDay(made).AddDays(-1);
  const JsonValue event = FirstRowOf(server, "collectionEvent");
  EXPECT_EQ(DateIn(event, "startDate"), start);
  EXPECT_EQ(DateIn(FirstRowOf(server, "rushEvent"), "startDate"), start);

  server.MoveClock(TimeSpan::FromDays(30));
  server.Stop();
  server.Start();
  EXPECT_EQ(DateIn(FirstRowOf(server, "collectionEvent"), "startDate"), start);

  struct Case {
    EventPhase phase;
    const char* from;
    const char* to;
  };
  for (const auto& [phase, from, to] :
       {Case{EventPhase::Running, "startDate", "endDate"}, Case{EventPhase::Aggregation, "endDate", "aggregateDate"},
        Case{EventPhase::Result, "aggregateDate", "expireDate"}}) {
    const DateTime now = server.SetEventPhase("collectionEvent", 1, phase);
    EXPECT_LE(DateIn(event, from), now) << EnumName(phase);
    EXPECT_LT(now, DateIn(event, to)) << EnumName(phase);
  }
  EXPECT_LT(server.SetEventPhase("collectionEvent", 1, EventPhase::Entry), DateIn(event, "startDate"));
  EXPECT_GT(server.SetEventPhase("collectionEvent", 1, EventPhase::Ended), DateIn(event, "expireDate"));
  EXPECT_ANY_THROW(server.SetEventPhase("collectionEvent", 99, EventPhase::Running));
}

}  // namespace
}  // namespace velmora
