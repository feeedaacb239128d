// The zone that local times are reckoned in, for the whole process: the phone's once the device has named one, and the
// desktop's until then and again after each reset of the process state. It is kept here rather than in the C
// library's TZ, whose change while another thread reads local time is a race.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace velmora::LocalTimeZone {

// An IANA name such as "Asia/Tokyo"; the empty name stands for the desktop's zone.
void Use(std::string_view zone);
// The zone named last, or the empty name while the desktop's is in use.
std::string Named();
// How far the zone's wall clocks stand ahead of UTC at that instant; an unknown zone counts as UTC.
TimeSpan UtcOffset(DateTime utc);

}  // namespace velmora::LocalTimeZone
