// The machine's clock, which DateTime::SystemUtcNow reads, as its owner may set it.
#pragma once

#include "base/date_time.h"

namespace velmora::SystemClock {

// From now on the clock reads that much later, or earlier, as after the owner of a phone has set it.
void Move(TimeSpan shift);

}  // namespace velmora::SystemClock
