// When leaving a pair costs a penalty.
#pragma once

#include "base/date_time.h"

namespace velmora::PairWithdrawUtil {

struct Period {
  DateTime start;
  DateTime end;
};

// The days before a check in which the penalty cannot be waived. Throws std::invalid_argument for a time to come.
Period GetUnignorablePenaltyPeriod(DateTime validationTime);

}  // namespace velmora::PairWithdrawUtil
