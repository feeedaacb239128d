/*
 * Checks that the unignorable penalty period starts three days before the time it is given, and
 * that a time one tick past the hooked server clock throws.
 */
#include "rules/pair_withdraw.h"

#include <gmock/gmock.h>

#include "records/qen_env.h"
#include "records/records_hooks.h"

namespace velmora {
namespace {

TEST(PairWithdrawUtil, LooksBackFromATimeThatHasCome) {
  const DateTime now(2024, 5, 10, 12);
  RecordsHooks().serverNow = [now] { return now; };
  EXPECT_EQ(PairWithdrawUtil::GetUnignorablePenaltyPeriod(now).start, DateTime(2024, 5, 7, 12));
  EXPECT_THROW(PairWithdrawUtil::GetUnignorablePenaltyPeriod(now.AddTicks(1)), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
