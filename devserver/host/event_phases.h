// When each phase of an event of the master data begins, for the test control that moves the clock into one.
#pragma once

#include <string_view>

#include "base/date_time.h"
#include "devserver/host/control_records.h"

namespace velmora::devserver {

// A moment inside the phase of the row `id` of `table`. Refuses an unknown table or row.
DateTime MomentOfPhase(std::string_view table, int64_t id, EventPhase phase);

}  // namespace velmora::devserver
