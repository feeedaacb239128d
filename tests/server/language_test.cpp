/*
 * Runs a table of options and stored languages through the title's choice of language, each row in
 * a temporary profile of its own so that nothing stored carries over.
 */
#include <gmock/gmock.h>

#include "server/context/application_context.h"
#include "server/context/locale/language_util.h"
#include "tests/support/temporary_profile.h"

namespace velmora {
namespace {

// The title speaks the Japanese edition's language, else the one stored, else the phone's: no option of the run
// chooses another.
TEST(Language, TheTitleTakesTheEditionTheStoredLanguageOrThePhones) {
  // A row holds the run options, the stored language and the expected one. With nothing stored, fr
  // gives CanadianEnglish, while ja wins even over a stored Korean.
  const std::tuple<std::vector<std::string>, InAppLanguage, InAppLanguage> cases[] = {
      {{"--language", "ko"}, InAppLanguage::None, InAppLanguage::Korean},
      {{"--language", "zh-TW"}, InAppLanguage::None, InAppLanguage::TraditionalChinese},
      {{"--language", "fr"}, InAppLanguage::None, InAppLanguage::CanadianEnglish},
      {{"--language", "ko", "--in-app-language", "en"}, InAppLanguage::None, InAppLanguage::Korean},
      {{"--language", "en", "--in-app-language", "ko"},
       InAppLanguage::TraditionalChinese,
       InAppLanguage::TraditionalChinese},
      {{"--language", "ja", "--in-app-language", "ko"}, InAppLanguage::Korean, InAppLanguage::Japanese},
  };
  for (const auto& [options, stored, expected] : cases) {
    const TemporaryProfile profile(options);
    // The context is shared by the rows, so the user's data is cleared before the row's own
    // language is set.
    ApplicationContext::ClearUserData();
    LanguageUtil::SetTempInAppLanguage(stored);
    EXPECT_EQ(LanguageUtil::GetTitleLanguage(), expected) << options.back() << " over " << static_cast<int>(stored);
  }
}

}  // namespace
}  // namespace velmora
