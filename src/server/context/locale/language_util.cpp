#include "server/context/locale/language_util.h"

#include "base/process_state.h"
#include "platform/app.h"
#include "platform/device/device_info.h"
#include "prefs/config.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"

namespace velmora::LanguageUtil {
namespace {

constexpr std::pair<std::string_view, InAppLanguage> kLaunchCodes[] = {{"ja", InAppLanguage::Japanese},
                                                                       {"en", InAppLanguage::CanadianEnglish},
                                                                       {"ko", InAppLanguage::Korean},
                                                                       {"zh-TW", InAppLanguage::TraditionalChinese}};

Resettable<bool> isLaunchLanguageForgotten{false};

}  // namespace

InAppLanguage GetInAppLanguage() {
  if (AgeVerificationUtil::IsJapaneseVersion()) return InAppLanguage::Japanese;
  const auto& settings = ApplicationContext::UserData().userOptionSettings;
  return settings ? static_cast<InAppLanguage>(settings->inAppLanguage) : GetTempInAppLanguage();
}

InAppLanguage GetTempInAppLanguage() { return LocalPrefsUtil::Config::TempInAppLanguage.Get(); }

void SetTempInAppLanguage(InAppLanguage language) { LocalPrefsUtil::Config::TempInAppLanguage.Set(language); }

InAppLanguage GetDeviceLanguage() {
  const std::string language = Device::SystemLanguage();
  if (language == "Japanese") return InAppLanguage::Japanese;
  if (language == "Korean") return InAppLanguage::Korean;
  if (language == "ChineseTraditional") return InAppLanguage::TraditionalChinese;
  return InAppLanguage::CanadianEnglish;
}

InAppLanguage GetFirstStartLanguage() {
  return AgeVerificationUtil::IsJapaneseVersion() ? InAppLanguage::Japanese : GetDeviceLanguage();
}

std::optional<InAppLanguage> GetLaunchLanguage() {
  if (isLaunchLanguageForgotten) return std::nullopt;
  const std::optional<std::string> code = Platform::Option("in-app-language");
  if (!code) return std::nullopt;
  for (const auto& [name, language] : kLaunchCodes) {
    if (*code == name) return language;
  }
  return std::nullopt;
}

void ForgetLaunchLanguage() { isLaunchLanguageForgotten = true; }

InAppLanguage GetTitleLanguage() {
  if (AgeVerificationUtil::IsJapaneseVersion()) return InAppLanguage::Japanese;
  if (const std::optional<InAppLanguage> launch = GetLaunchLanguage()) return *launch;
  const InAppLanguage stored = GetTempInAppLanguage();
  return stored == InAppLanguage::None ? GetDeviceLanguage() : stored;
}

}  // namespace velmora::LanguageUtil
