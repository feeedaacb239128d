/*
 * Picks a language from the edition, the user's settings, the stored temporary choice and the
 * device. GetInAppLanguage and GetTitleLanguage both check the edition first, so no stored value
 * overrides it there.
 */
#include "server/context/locale/language_util.h"

#include "platform/device/device_info.h"
#include "prefs/config.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"

namespace velmora::LanguageUtil {

InAppLanguage GetInAppLanguage() {
  if (AgeVerificationUtil::IsJapaneseVersion()) return InAppLanguage::Japanese;
  const auto& settings = ApplicationContext::UserData().userOptionSettings;
  // The temporary language can be None here, as only GetTitleLanguage falls back on the device.
  return settings ? static_cast<InAppLanguage>(settings->inAppLanguage) : GetTempInAppLanguage();
}

InAppLanguage GetTempInAppLanguage() { return LocalPrefsUtil::Config::TempInAppLanguage.Get(); }

void SetTempInAppLanguage(InAppLanguage language) { LocalPrefsUtil::Config::TempInAppLanguage.Set(language); }

InAppLanguage GetDeviceLanguage() {
  const std::string language = Device::SystemLanguage();
  if (language == "Japanese") return InAppLanguage::Japanese;
  if (language == "Korean") return InAppLanguage::Korean;
  if (language == "ChineseTraditional") return InAppLanguage::TraditionalChinese;
  // Any other system language, English included, ends here.
  return InAppLanguage::CanadianEnglish;
}

InAppLanguage GetTitleLanguage() {
  if (AgeVerificationUtil::IsJapaneseVersion()) return InAppLanguage::Japanese;
  const InAppLanguage stored = GetTempInAppLanguage();
  return stored == InAppLanguage::None ? GetDeviceLanguage() : stored;
}

}  // namespace velmora::LanguageUtil
