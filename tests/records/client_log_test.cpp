/*
 * Writes log lines with GetAppendedText and reads them back with Explode, both for joined lines
 * with a damaged one between them and for the date that a line takes from the serverNow hook.
 */
#include "records/client_log.h"

#include <gmock/gmock.h>

#include "records/records_hooks.h"

namespace velmora {
namespace {

using namespace ClientLogUtil;

TEST(ClientLog, LinesAreReadBackPastABrokenOne) {
  const std::string activity = GetAppendedText(LogType::UserActivity, VibrationChangeLog{{42}, true});
  const std::string error = GetAppendedText(LogType::Error, ApplicationLog{"two\nlines"});
  EXPECT_TRUE(IsUserActivityLog(activity));
  EXPECT_FALSE(IsUserActivityLog(error));

  // The middle piece is an error line cut after 20 characters. Explode has to drop that piece
  // alone and go on with the next line. The line break inside the error's own text must not add an
  // entry either.
  const std::vector<ClientLog> logs = Explode(activity + "\n" + error.substr(0, 20) + "\n" + error);
  ASSERT_EQ(logs.size(), 2);
  EXPECT_EQ(logs[0].subType, "VibrationChangeLog");
  EXPECT_EQ(logs[0].body, R"({"userId":42,"isEnableVibration":true})");
  EXPECT_EQ(logs[1].type, "Error");
}

// A line is dated by the server's clock in the date-time's default text form, whose hour has no leading zero.
TEST(ClientLog, ALineIsDatedByTheServersClockInTheDefaultTextForm) {
  const std::pair<DateTime, std::string> cases[] = {
      {DateTime(2024, 5, 1, 9, 5, 7), "2024/05/01 9:05:07"},
      {DateTime(2024, 12, 31, 23, 59, 59), "2024/12/31 23:59:59"},
  };
  for (const auto& [now, text] : cases) {
    RecordsHooks().serverNow = [now] { return now; };
    const std::vector<ClientLog> logs = Explode(GetAppendedText(LogType::Log, ApplicationLog{"line"}));
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].time, text);
  }
}

}  // namespace
}  // namespace velmora
