// Before every test of a program, what the code keeps for the whole process is put back as a fresh process has it
// (base/process_state.h), so that a program passes whole as well as one test at a time.

#include <gmock/gmock.h>

#include "base/process_state.h"

namespace velmora {
namespace {

class ForgetBetweenTests : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { ProcessState::ForgetAll(); }
};

// gtest owns the listener once it is appended.
[[maybe_unused]] const bool kAppended = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ForgetBetweenTests);
  return true;
}();

}  // namespace
}  // namespace velmora
