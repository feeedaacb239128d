#include <chrono>
#include <thread>

#include "base/scheduler.h"
#include "platform/automation.h"
#include "tests/driver/ui_test.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// The wait for events between frames ends as soon as a thread has posted its result, rather than at its time limit:
// a start takes up a few such results, each on the way to the title.
TEST_F(UiTest, AResultPostedByAThreadEndsTheWaitForEvents) {
  constexpr auto kLimit = 3s;
  for (int round = 0; round < 3; ++round) {
    std::chrono::steady_clock::time_point postedAt;
    bool isTakenUp = false;
    std::thread worker([&] {
      std::this_thread::sleep_for(20ms);
      postedAt = std::chrono::steady_clock::now();
      PostToMainThread([&] { isTakenUp = true; });
    });
    const auto end = std::chrono::steady_clock::now() + kLimit;
    while (!Scheduler::HasBackgroundWork() && std::chrono::steady_clock::now() < end) Automation::AwaitEvents(kLimit);
    const auto wokenAt = std::chrono::steady_clock::now();
    worker.join();
    Scheduler::RunPosted();
    EXPECT_TRUE(isTakenUp);
    EXPECT_LT(wokenAt - postedAt, 1s) << "in round " << round;
  }
}

}  // namespace
}  // namespace velmora
