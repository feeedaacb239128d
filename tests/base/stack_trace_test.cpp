#include "base/stack_trace.h"

#include <gmock/gmock.h>

#include "base/strings.h"

namespace velmora {
namespace {

// Each frame is a module's file name and an offset within it, the program's own frames under the program's name.
TEST(StackTrace, NamesTheModuleAndTheOffsetOfEachFrame) {
  const std::vector<std::string> lines = SplitNonEmpty(CurrentStackTrace(), "\n");
  ASSERT_GT(lines.size(), 2u);
  EXPECT_THAT(lines, testing::Each(testing::MatchesRegex("[^/+ ]+\\+0x[0-9A-F]+")));
  EXPECT_THAT(lines, testing::Contains(testing::StartsWith("test_base+0x")));  // This test's body.
}

}  // namespace
}  // namespace velmora
