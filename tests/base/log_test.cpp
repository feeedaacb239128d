#include "base/log.h"

#include <gmock/gmock.h>

#include "tests/support/log_sink.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

TEST(Log, ASinkMayItselfLog) {
  std::vector<std::string> lines;
  {
    const ScopedLogSink reading([&](LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level == LogLevel::Error) Log("reported");
    });
    LogError("broken");
  }
  EXPECT_THAT(lines, testing::ElementsAre("broken", "reported"));
}

// A test allows an error by a part of it or by a pattern of the whole; what the pattern's stars do not cover must be
// there as it stands, from the first character to the last.
TEST(LoggedErrors, APatternAllowsOnlyWholeErrorsThatFitIt) {
  AllowErrorLike("Connection closed");
  AllowErrorLike("【API_ERROR】[2] Injected\n*");
  AllowErrorLike("The * failed: *s");
  AllowError("waiter");
  const std::pair<const char*, bool> cases[] = {
      {"Connection closed", true},
      {"Unhandled error: Connection closed", false},
      {"Connection closed early", false},
      {"【API_ERROR】[2] Injected\n◆API Endpoint:x", true},
      {"【API_ERROR】[2] Already in a couple\n◆API Endpoint:x", false},
      {"The download failed: 404 Not Founds", true},
      {"The download failed: 404", false},
      {"The failed: s", false},
      {"Unhandled error: API waiter timed out: 30020", true},
  };
  for (const auto& [error, allowed] : cases) EXPECT_EQ(IsErrorAllowed(error), allowed) << error;
  EXPECT_EQ(TimesErrorsWereAllowed().at("The * failed: *s"), 1);
}

}  // namespace
}  // namespace velmora
