// The server's clock, which all game logic reads: wall time in UTC+9, without a zone.
#pragma once

#include "base/date_time.h"

namespace velmora {

namespace DateUtil {

// The server's time, as RecordsHooks().serverNow tells it.
DateTime Now();

constexpr DateTime Epoch() { return DateTime::UnixEpoch(); }
// The same instant on the device's wall clock.
DateTime LocalEpoch();

}  // namespace DateUtil

namespace QenEnv {

inline constexpr TimeSpan kUtcOffset = TimeSpan::FromHours(9);

// Stands for a date that is not set.
constexpr DateTime Epoch() { return DateUtil::Epoch() + kUtcOffset; }
inline DateTime Now() { return DateUtil::Now(); }

}  // namespace QenEnv

}  // namespace velmora
