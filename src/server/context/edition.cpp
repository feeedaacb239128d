/*
 * Tells the edition from the end of the package identifier and fits dates and terms to it. Server
 * dates pass unchanged in the Japanese edition; elsewhere they go through UTC to the device's
 * time, and term texts convert both ends before formatting.
 */
#include "server/context/edition.h"

#include "base/string_util.h"
#include "platform/device/device_info.h"
#include "rules/game_calendar.h"

namespace velmora {

bool AgeVerificationUtil::IsJapaneseVersion() { return !Device::PackageIdentifier().ends_with("foreign"); }

namespace ForeignVersionUtil {

DateTime ConvertDateToLocalIfNeeded(DateTime serverDate) {
  if (AgeVerificationUtil::IsJapaneseVersion()) return serverDate;
  const DateTime utc = serverDate - QenEnv::kUtcOffset;
  // Takes the offset for that instant, so a date beyond a daylight saving change gets its own.
  return utc + Device::UtcOffset(utc);
}

int32_t GetDateSwitchReferenceMinute() {
  // With the server at UTC+9 and the device at UTC-5 this is 14 hours, giving 840; a device east
  // of the server gives a negative number.
  const TimeSpan behindServer = QenEnv::kUtcOffset - Device::UtcOffset();
  return static_cast<int32_t>(behindServer.Ticks() / TimeSpan::FromMinutes(1).Ticks());
}

bool IsDateSwitchReferenceSetByDeveloper(int32_t dateSwitchReferenceMinute) {
  // Zero or less never counts as a developer's shift, in either edition.
  if (dateSwitchReferenceMinute <= 0) return false;
  return AgeVerificationUtil::IsJapaneseVersion() || dateSwitchReferenceMinute != GetDateSwitchReferenceMinute();
}

DateTime GetLocalRefreshTime() { return ConvertDateToLocalIfNeeded(DateTimeExtends::GetStartOfNextDay(QenEnv::Now())); }

std::string GetTermTextWithEndTime(DateTime startDate, DateTime endDate) {
  return StringUtil::GetTermTextUpToMinutes(ConvertDateToLocalIfNeeded(startDate), ConvertDateToLocalIfNeeded(endDate),
                                            !AgeVerificationUtil::IsJapaneseVersion());
}

std::string GetTermText(DateTime startDate, DateTime endDate) {
  if (AgeVerificationUtil::IsJapaneseVersion()) return StringUtil::GetTermTextUpToDays(startDate, endDate);
  return StringUtil::GetTermTextUpToMinutes(ConvertDateToLocalIfNeeded(startDate), ConvertDateToLocalIfNeeded(endDate),
                                            true);
}

}  // namespace ForeignVersionUtil

}  // namespace velmora
