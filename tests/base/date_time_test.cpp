/*
 * Checks that a TimeSpan made from a number of units holds the right count of ticks, 100
 * nanoseconds each, within fixed limits.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

// About 4.6 million days. Two spans at this limit add up to 8 quintillion ticks, which still fits
// in int64_t.
constexpr int64_t kLimit = 4'000'000'000'000'000'000;

TEST(TimeSpan, AMultipleIsRoundedHalfAwayFromZeroAndSaturates) {
  // A millisecond is 10,000 ticks, so 0.00005 of one is half a tick and becomes 1, while 0.00004
  // becomes 0. NaN ends at the positive limit.
  const struct {
    TimeSpan span;
    int64_t ticks;
  } cases[] = {
      {TimeSpan::FromSeconds(1.5), 15'000'000},
      {TimeSpan::FromSeconds(-1.5), -15'000'000},
      {TimeSpan::FromMilliseconds(0.00005), 1},
      {TimeSpan::FromMilliseconds(-0.00005), -1},
      {TimeSpan::FromMilliseconds(0.00004), 0},
      // Whole units are counted exactly, however many.
      {TimeSpan::FromSeconds(1'700'000'123), 17'000'001'230'000'000},
      {TimeSpan::FromDays(4'629'000.25), 3'999'456'216'000'000'000},
      {TimeSpan::FromDays(1e300), kLimit},
      {TimeSpan::FromDays(-1e300), -kLimit},
      {TimeSpan::FromHours(std::numeric_limits<double>::infinity()), kLimit},
      {TimeSpan::FromHours(std::nan("")), kLimit},
      {TimeSpan::FromSeconds(1) * 2.5, 25'000'000},
  };
  for (const auto& each : cases) EXPECT_EQ(each.span.Ticks(), each.ticks);
}

// Built with optimisation, long double arithmetic inlined into a loop once gave each turn the result of another.
TEST(TimeSpan, MultiplesInALoopAreEachTheirOwn) {
  const TimeSpan second = TimeSpan::FromSeconds(1);
  for (int doublings = 0; doublings < 8; ++doublings) {
    EXPECT_EQ((second * (1 << doublings)).Ticks(), kTicksPerSecond << doublings) << doublings;
    // The minute caps only the last two turns, 64 and 128 seconds.
    EXPECT_EQ(std::min(second * (1 << doublings), TimeSpan::FromMinutes(1)).Ticks(),
              std::min(kTicksPerSecond << doublings, 60 * kTicksPerSecond))
        << doublings;
  }
}

}  // namespace
}  // namespace velmora
