/*
 * Reads the server's time through the hook on each call.
 */
#include "records/qen_env.h"

#include "base/time_zone.h"
#include "records/records_hooks.h"

namespace velmora::DateUtil {

DateTime Now() { return RecordsHooks().serverNow(); }

// Takes the offset in force at the epoch itself, which may differ from today's.
DateTime LocalEpoch() { return Epoch() + LocalTimeZone::UtcOffset(Epoch()); }

}  // namespace velmora::DateUtil
