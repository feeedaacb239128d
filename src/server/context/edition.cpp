#include "server/context/edition.h"

#include "base/format.h"
#include "base/string_util.h"
#include "platform/device/device_info.h"
#include "rules/game_calendar.h"

namespace velmora {

bool AgeVerificationUtil::IsJapaneseVersion() { return !Device::PackageIdentifier().ends_with("foreign"); }

namespace ForeignVersionUtil {

DateTime ConvertDateToLocalIfNeeded(DateTime serverDate) {
  if (AgeVerificationUtil::IsJapaneseVersion()) return serverDate;
  const DateTime utc = serverDate - QenEnv::kUtcOffset;
  return utc + Device::UtcOffset(utc);
}

int32_t GetDateSwitchReferenceMinute() {
  const TimeSpan behindServer = QenEnv::kUtcOffset - Device::UtcOffset();
  return static_cast<int32_t>(behindServer.Ticks() / TimeSpan::FromMinutes(1).Ticks());
}

std::string GetTimeZoneLabel() {
  const TimeSpan offset = AgeVerificationUtil::IsJapaneseVersion() ? QenEnv::kUtcOffset : Device::UtcOffset();
  const int64_t minutes = offset.Ticks() / TimeSpan::FromMinutes(1).Ticks();
  const int64_t whole = minutes < 0 ? -minutes : minutes;
  std::string label = Format("UTC{0}{1}", minutes < 0 ? "-" : "+", whole / 60);
  if (whole % 60 != 0) label += Format(":{0:00}", whole % 60);
  return label;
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
