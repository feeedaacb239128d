#include "context/locale/language_util.h"

#include "context/application_context.h"
#include "context/edition.h"
#include "platform/device/device_info.h"
#include "prefs/config.h"

namespace velmora::LanguageUtil {

InAppLanguage GetInAppLanguage() {
  if (AgeVerificationUtil::IsJapaneseVersion()) return InAppLanguage::Japanese;
  const auto& settings = ApplicationContext::UserData().userOptionSettings;
  const auto chosen = settings ? static_cast<InAppLanguage>(settings->inAppLanguage) : InAppLanguage::None;
  return chosen != InAppLanguage::None ? chosen : GetTempInAppLanguage();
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

}  // namespace velmora::LanguageUtil
