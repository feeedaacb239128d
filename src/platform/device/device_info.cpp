#include "platform/device/device_info.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/strings.h"
#include "base/time_zone.h"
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

std::string_view LocaleName() {
  if (!Traits().locale.empty()) return Traits().locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Environment(name).empty()) return Environment(name);
  }
  return {};
}

// The desktop's own zone, as TZ names it when the program starts.
const std::optional<std::string> desktopZone = [] {
  const char* zone = std::getenv("TZ");
  return zone && *zone ? std::optional<std::string>(zone) : std::nullopt;
}();

// Local times are reckoned in the phone's zone while one is set, and in the desktop's once it is not.
void ApplyPhoneZone() { LocalTimeZone::Use(Traits().timeZone); }

Language CurrentLanguage() {
  const std::string& code = Traits().language;
  const auto found = std::ranges::find_if(kLanguages, [&](const Language& language) {
    return code.empty() ? language.IsSpokenIn(LocaleName()) : EqualsIgnoreCase(code, language.code);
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

std::string SystemLocale() { return std::string(LocaleName()); }

std::string LocaleCountry() {
  if (!Traits().country.empty()) return Traits().country;
  return IsJapaneseEdition() ? "JP" : "US";
}

std::string TimeZoneId() {
  constexpr std::string_view kZoneFolder = "zoneinfo/";
  ApplyPhoneZone();
  if (!Traits().timeZone.empty()) return Traits().timeZone;
  if (desktopZone) return *desktopZone;
  std::error_code ignored;
  const std::string zoneFile = std::filesystem::read_symlink("/etc/localtime", ignored);
  const size_t folder = zoneFile.find(kZoneFolder);
  return folder == zoneFile.npos ? "UTC" : zoneFile.substr(folder + kZoneFolder.size());
}

TimeSpan UtcOffset(DateTime utc) {
  ApplyPhoneZone();
  return LocalTimeZone::UtcOffset(utc);
}

DateTime LocalNow() { return DateTime::SystemUtcNow() + UtcOffset(); }

std::string PackageIdentifier() { return IsJapaneseEdition() ? "app.velmora" : "app.velmora.foreign"; }

std::string AppVersion() { return Traits().appVersion.empty() ? VELMORA_VERSION : Traits().appVersion; }

}  // namespace velmora::Device
