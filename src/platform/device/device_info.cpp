/*
 * Answers what the app asks about its phone from a set of traits, and falls back on the desktop's
 * environment for a locale, language or time zone that the traits leave empty. Traits() reads them
 * from the settings on first use and keeps them until ForgetTraits, so the command line's options
 * have to be set before that first call. The language can decide the edition, which in turn
 * decides the package identifier and the default country.
 */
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

  bool IsSpokenIn(std::string_view systemLocale) const {
    // Places of the array that a language does not fill are empty, and every string starts with an
    // empty one. Without the test for that, the first language in the list would match any locale.
    return std::ranges::any_of(
        locales, [&](std::string_view locale) { return !locale.empty() && systemLocale.starts_with(locale); });
  }
};

// Chinese in simplified characters is not one of them: it is read in English.
constexpr Language kEnglish{"en", {"en"}};
constexpr Language kLanguages[] = {{"ja", {"ja"}}, kEnglish, {"ko", {"ko"}}, {"zh-TW", {"zh_TW", "zh_HK", "zh_MO"}}};

struct ProfileSettings {
  DeviceTraits device;
  VELMORA_FIELDS(device)
};

Resettable<std::optional<DeviceTraits>> traits;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The view points into the traits or the environment, so it has to be used or copied before either
// changes.
std::string_view LocaleName() {
  if (!Traits().locale.empty()) return Traits().locale;
  // The order in which POSIX ranks them; one that is set but empty is passed over like one that is
  // not set.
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

// The system's language by its English name without spaces, as the server is told it. Chinese is named by its
// script, which the region tells: the app reads only the traditional one in Chinese.
std::string NameOfSystemLanguage(std::string_view tag) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"bn", "Bengali"},
      {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},
      {"en", "English"},   {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},
      {"fi", "Finnish"},   {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},
      {"hi", "Hindi"},     {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
      {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
      {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},
      {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},
      {"sl", "Slovenian"}, {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
  };
  // Cuts pt_BR.UTF-8 down to pt, and zh-Hant-HK to zh with Hant-HK left over to tell the script.
  const size_t languageEnd = tag.find_first_of("_-.@");
  const std::string language = ToLower(tag.substr(0, languageEnd));
  if (language == "zh") {
    const std::string rest = languageEnd == tag.npos ? "" : ToUpper(tag.substr(languageEnd + 1));
    const bool isTraditional =
        rest.starts_with("TW") || rest.starts_with("HK") || rest.starts_with("MO") || rest.starts_with("HANT");
    const bool isSimplified = rest.starts_with("CN") || rest.starts_with("SG") || rest.starts_with("HANS");
    // A bare zh, or one with any other region, names no script and stays plain Chinese.
    return isTraditional ? "ChineseTraditional" : isSimplified ? "ChineseSimplified" : "Chinese";
  }
  // Whole codes are compared, so fil is not taken for fi. A locale such as C.UTF-8 is in no pair
  // and becomes Unknown.
  const auto found = std::ranges::find(kNames, language, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(kNames) ? "Unknown" : std::string(found->second);
}

Language CurrentLanguage() {
  const std::string& code = Traits().language;
  const auto found = std::ranges::find_if(kLanguages, [&](const Language& language) {
    // Once a language is set, the locale is not consulted: fr gives English even on a Japanese
    // desktop.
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
    // A missing file gives the default traits without a word, a malformed one gives them with an
    // entry in the log.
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
  // Applied after the file's traits are stored, so the option wins over the file. A bare
  // "--language" empties the language, which leaves the choice to the locale.
  if (const auto language = Platform::Option("language")) (*traits)->language = *language;
  return **traits;
}

// Destroys the value that Traits() hands out by reference, so no such reference may be kept across
// this call. The next Traits() reads the file and applies the option again, and changes made in
// memory are gone.
void ForgetTraits() { traits->reset(); }

std::string UniqueIdentifier() {
  const std::string path = Platform::ProfileFolder() + "/device/identifier";
  std::string identifier = TryReadFile(path).value_or("");
  // An empty file counts as none. The identifier is written once and read back from then on, so it
  // lasts as long as the profile folder and differs between profiles.
  if (identifier.empty()) {
    identifier = NewGuid();
    WriteFileAtomically(path, identifier);
  }
  return identifier;
}

std::string Model() { return Traits().model; }

std::string OperatingSystem() { return Traits().operatingSystem; }

int SystemMemoryMegabytes() { return Traits().memoryMegabytes; }

// Reports the trait and probes nothing, so being offline can be acted out by changing it.
bool IsNetworkReachable() { return Traits().isNetworkReachable; }

std::string SystemLanguage() {
  return NameOfSystemLanguage(Traits().language.empty() ? LocaleName() : std::string_view(Traits().language));
}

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
  // A link to /usr/share/zoneinfo/Asia/Tokyo yields Asia/Tokyo. Where the file is no link, the
  // error is ignored, the path stays empty and the answer is UTC.
  const std::string zoneFile = std::filesystem::read_symlink("/etc/localtime", ignored);
  const size_t folder = zoneFile.find(kZoneFolder);
  return folder == zoneFile.npos ? "UTC" : zoneFile.substr(folder + kZoneFolder.size());
}

TimeSpan UtcOffset(DateTime utc) {
  // Done on every call, so a zone that has changed in the traits counts at once.
  ApplyPhoneZone();
  return LocalTimeZone::UtcOffset(utc);
}

DateTime LocalNow() { return DateTime::SystemUtcNow() + UtcOffset(); }

std::string PackageIdentifier() { return IsJapaneseEdition() ? "app.velmora" : "app.velmora.foreign"; }

// An empty trait stands for the version that the app was built with.
std::string AppVersion() { return Traits().appVersion.empty() ? VELMORA_VERSION : Traits().appVersion; }

}  // namespace velmora::Device
