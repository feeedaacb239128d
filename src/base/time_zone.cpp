#include "base/time_zone.h"

#include <map>
#include <memory>
#include <mutex>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "base/process_state.h"

namespace velmora::LocalTimeZone {
namespace {

std::mutex zoneMutex;
// The zones once made, by name, kept for the process: making one reads the zones' data.
std::map<std::string, std::unique_ptr<const icu::TimeZone>, std::less<>> zones;
Resettable<std::string> named;

const icu::TimeZone& ZoneNamed(const std::string& name) {
  auto found = zones.find(name);
  if (found == zones.end()) {
    // ICU reads the desktop's zone from TZ or the system's setting, as the C library does.
    std::unique_ptr<const icu::TimeZone> zone(name.empty()
                                                  ? icu::TimeZone::detectHostTimeZone()
                                                  : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    found = zones.emplace(name, std::move(zone)).first;
  }
  return *found->second;
}

}  // namespace

void Use(std::string_view zone) {
  const std::scoped_lock lock(zoneMutex);
  *named = zone;
}

std::string Named() {
  const std::scoped_lock lock(zoneMutex);
  return *named;
}

TimeSpan UtcOffset(DateTime utc) {
  const UDate instant =
      static_cast<UDate>((utc - DateTime::UnixEpoch()).Ticks()) / static_cast<UDate>(kTicksPerMillisecond);
  const std::scoped_lock lock(zoneMutex);
  int32_t raw = 0;
  int32_t daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  ZoneNamed(*named).getOffset(instant, false, raw, daylight, status);
  if (U_FAILURE(status)) return {};
  return TimeSpan::FromMilliseconds(static_cast<double>(raw + daylight));
}

}  // namespace velmora::LocalTimeZone
