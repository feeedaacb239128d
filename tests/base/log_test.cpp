#include "base/log.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(Log, ASinkMayItselfLog) {
  std::vector<std::string> lines;
  const LogSink before = SetLogSink([&](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::Error) Log("reported");
  });
  LogError("broken");
  SetLogSink(before);
  EXPECT_THAT(lines, testing::ElementsAre("broken", "reported"));
}

}  // namespace
}  // namespace velmora
