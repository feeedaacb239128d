// The refusals of the requests that pay a reward once: one already paid, or one that is not due.
#pragma once

#include "server/api/api_error.h"

namespace velmora::APIConnection {

inline constexpr ApiErrorEntry kRewardReceiptErrors[] = {
    {"Already received", "[REWARD_ALREADY_RECEIVED]"}, {"Not ranked for a reward", "[REWARD_NOT_DUE]"},
    {"Milestone not receivable", "[REWARD_NOT_DUE]"},  {"Not in the result period", "[REWARD_NOT_DUE]"},
    {"Already answered", "[REWARD_ALREADY_RECEIVED]"},
};

}  // namespace velmora::APIConnection
