#include "base/time_zone.h"

#include <cmath>
#include <ctime>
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
    found = zones.emplace(name, icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name))).first;
  }
  return *found->second;
}

// The desktop's zone is the C library's, from TZ or the system's setting: nothing changes TZ while the program runs,
// so reading it from any thread is safe, and the zones' data of ICU is read only for a zone that is named.
TimeSpan DesktopOffset(DateTime utc) {
  const auto seconds = static_cast<std::time_t>(std::floor((utc - DateTime::UnixEpoch()).TotalSeconds()));
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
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
  if (named->empty()) return DesktopOffset(utc);
  int32_t raw = 0;
  int32_t daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  ZoneNamed(*named).getOffset(instant, false, raw, daylight, status);
  if (U_FAILURE(status)) return {};
  return TimeSpan::FromMilliseconds(static_cast<double>(raw + daylight));
}

}  // namespace velmora::LocalTimeZone
