#include "platform/device/device_info.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "platform/app.h"

namespace velmora::Device {
namespace {

struct Language {
  std::string_view code;
  // How the system's locale may begin.
  std::array<std::string_view, 3> locales;
  std::string_view name;

  bool IsSpokenIn(std::string_view systemLocale) const {
    return std::ranges::any_of(
        locales, [&](std::string_view locale) { return !locale.empty() && systemLocale.starts_with(locale); });
  }
};

// Chinese in simplified characters is not one of them: it is read in English.
constexpr Language kEnglish{"en", {"en"}, "English"};
constexpr Language kLanguages[] = {{"ja", {"ja"}, "Japanese"},
                                   kEnglish,
                                   {"ko", {"ko"}, "Korean"},
                                   {"zh-TW", {"zh_TW", "zh_HK", "zh_MO"}, "ChineseTraditional"}};

struct ProfileSettings {
  DeviceTraits device;
  VELMORA_FIELDS(device)
};

Resettable<std::optional<DeviceTraits>> traits;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string_view SystemLocale() {
  if (!Traits().locale.empty()) return Traits().locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Environment(name).empty()) return Environment(name);
  }
  return {};
}

// The C library reckons local times in the zone that TZ names, for the whole process. The phone's own zone is put
// there while it is set, and the desktop's back once it is not, at the latest when the process state is forgotten.
std::mutex zoneMutex;
std::string appliedZone;
const std::optional<std::string> desktopZone = [] {
  const char* zone = std::getenv("TZ");
  return zone ? std::optional<std::string>(zone) : std::nullopt;
}();

void ApplyZone(const std::string& zone) {
  const std::scoped_lock lock(zoneMutex);
  if (zone == appliedZone) return;
  if (!zone.empty()) {
    setenv("TZ", zone.c_str(), 1);
  } else if (desktopZone) {
    setenv("TZ", desktopZone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  appliedZone = zone;
}

const ForgetWithProcess kDesktopZoneBack([] { ApplyZone(""); });

void ApplyPhoneZone() { ApplyZone(Traits().timeZone); }

Language CurrentLanguage() {
  const std::string& code = Traits().language;
  const auto found = std::ranges::find_if(kLanguages, [&](const Language& language) {
    return code.empty() ? language.IsSpokenIn(SystemLocale()) : EqualsIgnoreCase(code, language.code);
  });
  return found == std::end(kLanguages) ? kEnglish : *found;
}

bool IsJapaneseEdition() {
  if (Traits().edition == AppEdition::ByLanguage) return CurrentLanguage().code == "ja";
  return Traits().edition == AppEdition::Japanese;
}

DeviceTraits ReadTraits() {
  const auto json = TryReadFile(Platform::Option("settings").value_or(Platform::ProfileFolder() + "/settings.json"));
  try {
    return json ? FromJson<ProfileSettings>(*json).device : DeviceTraits{};
  } catch (const JsonError& error) {
    LogError(Format("The device settings are ignored: {0}", error.what()));
    return {};
  }
}

}  // namespace

DeviceTraits& Traits() {
  if (traits->has_value()) return **traits;
  traits = ReadTraits();
  if (const auto language = Platform::Option("language")) (*traits)->language = *language;
  return **traits;
}

void ForgetTraits() { traits->reset(); }

std::string UniqueIdentifier() {
  const std::string path = Platform::ProfileFolder() + "/device/identifier";
  std::string identifier = TryReadFile(path).value_or("");
  if (identifier.empty()) {
    identifier = NewGuid();
    WriteFileAtomically(path, identifier);
  }
  return identifier;
}

std::string Model() { return Traits().model; }

std::string OperatingSystem() { return Traits().operatingSystem; }

int SystemMemoryMegabytes() { return Traits().memoryMegabytes; }

bool IsNetworkReachable() { return Traits().isNetworkReachable; }

std::string SystemLanguage() { return std::string(CurrentLanguage().name); }

std::string LocaleCountry() {
  if (!Traits().country.empty()) return Traits().country;
  return IsJapaneseEdition() ? "JP" : "US";
}

std::string TimeZoneId() {
  constexpr std::string_view kZoneFolder = "zoneinfo/";
  ApplyPhoneZone();
  if (!Environment("TZ").empty()) return std::string(Environment("TZ"));
  std::error_code ignored;
  const std::string zoneFile = std::filesystem::read_symlink("/etc/localtime", ignored);
  const size_t folder = zoneFile.find(kZoneFolder);
  return folder == zoneFile.npos ? "UTC" : zoneFile.substr(folder + kZoneFolder.size());
}

TimeSpan UtcOffset(DateTime utc) {
  const std::time_t instant = (utc - DateTime::UnixEpoch()).Ticks() / kTicksPerSecond;
  ApplyPhoneZone();
  std::tm local{};
  localtime_r(&instant, &local);
  return TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

DateTime LocalNow() { return DateTime::SystemUtcNow() + UtcOffset(); }

std::string PackageIdentifier() { return IsJapaneseEdition() ? "app.velmora" : "app.velmora.foreign"; }

std::string AppVersion() { return Traits().appVersion.empty() ? VELMORA_VERSION : Traits().appVersion; }

}  // namespace velmora::Device
