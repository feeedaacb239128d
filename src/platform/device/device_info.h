// What the device and the installed app say about themselves. On a desktop this is an imagined Android phone, described
// by the "device" section of the settings file and by the --language option.
#pragma once

#include <map>
#include <string>

#include "base/date_time.h"

namespace velmora {

// ShouldAsk is a refusal that may be asked about again; Denied is one for good.
VELMORA_ENUM(PermissionState, int32_t, Denied = 0, Granted = 1, ShouldAsk = 2);
VELMORA_ENUM(AppEdition, int32_t, ByLanguage = 0, Japanese = 1, Foreign = 2);

struct DeviceLocation {
  bool isEnabled = true;
  float latitude = 35.6812f;
  float longitude = 139.7671f;
  float altitude = 40;
  float horizontalAccuracy = 5;
  float verticalAccuracy = 5;
  // When the fix was taken, in seconds since 1 January 1970 UTC; the location service stamps it.
  double timestamp = 0;
  // How long the location service takes from its start to its first fix.
  double secondsToFirstFix = 0.2;
  VELMORA_FIELDS(isEnabled, latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy, timestamp,
                 secondsToFirstFix)
};

struct DeviceTraits {
  // "ja", "en", "ko" or "zh-TW". The option wins over the file; without either, the system's locale decides.
  std::string language;
  // By default one in which the edition may be played.
  std::string country;
  AppEdition edition{};
  // By default the version that was built.
  std::string appVersion;
  std::string model = "Velmora Desktop";
  std::string operatingSystem = "Android OS 14 / API-34";
  int memoryMegabytes = 8192;
  bool isNetworkReachable = true;
  bool limitsAdTracking = false;
  DeviceLocation location;
  // The system's locale, such as "ja_JP.UTF-8", and its time zone, such as "Asia/Tokyo"; by default the desktop's own
  // (its LC_ALL, LC_MESSAGES or LANG, and its TZ or /etc/localtime).
  std::string locale;
  std::string timeZone;
  // The player's answers, by the permission's name. What is not listed is granted.
  std::map<std::string, PermissionState> permissions;
  // What the image picker answers without being shown.
  std::string pickedImage;
  VELMORA_FIELDS(language, country, edition, appVersion, model, operatingSystem, memoryMegabytes, isNetworkReachable,
                 limitsAdTracking, location, locale, timeZone, permissions, pickedImage)
};

namespace Device {

// Read on first use. Tests change it in place.
DeviceTraits& Traits();
// The next use reads the settings and the options again.
void ForgetTraits();

// Stays the same for a profile, also when its preferences are wiped.
std::string UniqueIdentifier();
std::string Model();
std::string OperatingSystem();
int SystemMemoryMegabytes();
bool IsNetworkReachable();

// The language of the phone by its English name without spaces, such as "Japanese", "ChineseSimplified" or
// "ChineseTraditional"; "Unknown" when no locale names one.
std::string SystemLanguage();
// Such as "ja_JP.UTF-8"; empty when the desktop names none.
std::string SystemLocale();
// Such as "JP".
std::string LocaleCountry();
// Such as "Asia/Tokyo".
std::string TimeZoneId();
// Of the time zone at that instant, which matters where there is summer time.
TimeSpan UtcOffset(DateTime utc = DateTime::SystemUtcNow());
// The time on the device's own clock, which need not agree with the server's.
DateTime LocalNow();

// Ends with "foreign" in the foreign edition.
std::string PackageIdentifier();
std::string AppVersion();
// A build with the developer's checks, which also shows the developer's tools.
constexpr bool IsDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

}  // namespace Device
}  // namespace velmora
