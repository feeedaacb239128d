/*
 * Gives the period that ends at a check's time and reaches back the number of days set in
 * `ConstPair`.
 */
#include "rules/pair_withdraw.h"

#include <stdexcept>

#include "base/format.h"
#include "master/constants/matching.h"
#include "records/qen_env.h"

namespace velmora::PairWithdrawUtil {

Period GetUnignorablePenaltyPeriod(DateTime validationTime) {
  // Read once, so the comparison and the message use the same time. A check at exactly this time
  // passes.
  const DateTime now = QenEnv::Now();
  if (validationTime > now) {
    throw std::invalid_argument(
        Format("Illegal validation time. validationTime: {0:yyyy/MM/dd HH:mm:ss}, now: {1:yyyy/MM/dd HH:mm:ss}",
               validationTime, now));
  }
  return {validationTime.AddDays(-ConstPair::DaysToIgnoreWithdrawPenalty()), validationTime};
}

}  // namespace velmora::PairWithdrawUtil
