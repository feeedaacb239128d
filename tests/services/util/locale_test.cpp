#include "base/enum.h"
#include "master/language.h"
#include "platform/graphics/bitmap.h"
#include "platform/net/web_request.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/localed_text_resource.h"
#include "server/context/locale/text.h"
#include "tests/support/interface_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Locale : public InterfaceTest {
 protected:
  // Gives the error, if there is one.
  std::string Download(std::map<std::string, std::string> files) {
    std::string error;
    LocaledTextResource::InitObservable([&](const std::string& name) {
      requests.push_back(name);
      return files.contains(name) ? Observable<std::string>::Return(files[name])
                                  : Observable<std::string>::Throw(WebRequestError("Not found", 404));
    }).Subscribe([] {}, [&](std::exception_ptr thrown) { error = ErrorMessage(thrown); });
    return error;
  }

  std::vector<std::string> requests;
};

TEST_F(Locale, TheEditionWinsOverTheUsersSettingAndThatOverTheTemporaryLanguage) {
  EXPECT_EQ(Text("[GARDEN_NAME]", "Mio"), "Garden with Mio");
  // The settings decide once they are known, even when they name no language.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  ApplicationContext::UserData().userOptionSettings.emplace().inAppLanguage = 0;
  EXPECT_EQ(CurrentLanguage(), InAppLanguage::None);
  ApplicationContext::UserData().userOptionSettings->inAppLanguage = 3;
  EXPECT_EQ(Text("[YES]"), "예");
  EXPECT_EQ(CurrentLanguage(), InAppLanguage::Korean);
  Device::Traits().edition = AppEdition::Japanese;
  EXPECT_EQ(Text("[YES]"), "はい");

  AllowError("【LANGUAGE】Key not found:[NO_SUCH_KEY]");
  EXPECT_EQ(Text("[NO_SUCH_KEY]", 1), "[NO_SUCH_KEY]");
}

TEST_F(Locale, TheLanguagesDownloadedTableLiesOverTheDownloadedEnglishOne) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(Download({{"text_resource.json", R"({"[YES]": "Sure", "[FRESH]": "Fresh"})"},
                      {"text_resource_ko_kr.json", "\xEF\xBB\xBF{\"[YES]\": \"네\"}"}}),
            "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json", "text_resource_ko_kr.json"));
  EXPECT_EQ(Text("[YES]"), "네");
  EXPECT_EQ(Text("[FRESH]"), "Fresh");
  // Neither download has it: the shipped table no longer answers.
  AllowError("【LANGUAGE】Key not found:[NO]");
  EXPECT_EQ(Text("[NO]"), "[NO]");

  EXPECT_NE(Download({{"text_resource.json", "[1]"}}), "");
  EXPECT_EQ(Text("[YES]"), "네");

  // Fetched again, the English table is the base: a key the Korean one lacks reads in English.
  EXPECT_EQ(
      Download({{"text_resource.json", R"({"[YES]": "Sure"})"}, {"text_resource_ko_kr.json", R"({"[NO]": "싫어"})"}}),
      "");
  EXPECT_EQ(Text("[NO]"), "싫어");
  EXPECT_EQ(Text("[YES]"), "Sure");
  AllowError("【LANGUAGE】Key not found:[FRESH]");
  EXPECT_EQ(Text("[FRESH]"), "[FRESH]");
}

TEST_F(Locale, InEnglishTheOneDownloadedTableIsTheWholeTable) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
  EXPECT_EQ(Download({{"text_resource.json", R"({"[YES]": "Sure", "[FRESH]": "Fresh"})"}}), "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json"));
  EXPECT_EQ(Text("[YES]"), "Sure");
  EXPECT_EQ(Text("[FRESH]"), "Fresh");
  AllowError("【LANGUAGE】Key not found:[NO]");
  EXPECT_EQ(Text("[NO]"), "[NO]");
}

// English is asked for first, and once more for its own table by any other language, None included.
TEST_F(Locale, EachLanguageAsksForTheEnglishTableThenItsOwn) {
  const std::pair<InAppLanguage, std::vector<std::string>> cases[] = {
      {InAppLanguage::CanadianEnglish, {"text_resource.json"}},
      {InAppLanguage::None, {"text_resource.json", "text_resource.json"}},
      {InAppLanguage::Korean, {"text_resource.json", "text_resource_ko_kr.json"}},
      {InAppLanguage::TraditionalChinese, {"text_resource.json", "text_resource_zh_tw.json"}},
  };
  for (const auto& [language, asked] : cases) {
    SCOPED_TRACE(EnumName(language));
    LanguageUtil::SetTempInAppLanguage(language);
    requests.clear();
    EXPECT_EQ(
        Download(
            {{"text_resource.json", "{}"}, {"text_resource_ko_kr.json", "{}"}, {"text_resource_zh_tw.json", "{}"}}),
        "");
    EXPECT_EQ(requests, asked);
  }
}

// The player's settings arrive, or change, after a download: its texts stay until the next one.
TEST_F(Locale, ADownloadedTableStaysWhenTheLanguageChanges) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(
      Download({{"text_resource.json", R"({"[YES]": "Sure"})"}, {"text_resource_ko_kr.json", R"({"[YES]": "네"})"}}),
      "");
  ApplicationContext::UserData().userOptionSettings.emplace().inAppLanguage =
      static_cast<uint8_t>(InAppLanguage::Japanese);
  EXPECT_EQ(CurrentLanguage(), InAppLanguage::Japanese);
  EXPECT_EQ(Text("[YES]"), "네");

  // Back at the title the shipped table of the language in force is current again.
  LocaledTextResource::Init();
  EXPECT_EQ(Text("[YES]"), "はい");
}

// Shown as the table holds it: the paired form stands for whichever the word takes.
TEST_F(Locale, AKoreanTextIsShownAsItsTableHoldsIt) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(
      Download({{"text_resource.json", "{}"}, {"text_resource_ko_kr.json", R"({"[MISSING]": "{0}이(가) 부족해요."})"}}),
      "");
  EXPECT_EQ(Text("[MISSING]", "오브"), "오브이(가) 부족해요.");
}

TEST_F(Locale, ATableReadAheadServesItsOwnLanguageAlone) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  LocaledTextResource::ReadAhead();
  LocaledTextResource::Init();
  EXPECT_EQ(Text("[YES]"), "예");

  LocaledTextResource::ReadAhead();
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  LocaledTextResource::Init();
  EXPECT_EQ(Text("[YES]"), "はい");
}

TEST_F(Locale, ATableThatCannotBeFetchedLeavesTheBuiltInOneOrFailsAnotherLanguage) {
  // In English a missing base leaves no table, so the shipped one speaks.
  EXPECT_EQ(Download({}), "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json"));
  EXPECT_EQ(Text("[YES]"), "Yes");

  // Any other language fails when either of its tables is missing, and the table in force stays.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(
      Download({{"text_resource.json", R"({"[YES]": "Sure"})"}, {"text_resource_ko_kr.json", R"({"[YES]": "네"})"}}),
      "");
  const std::map<std::string, std::string> missing[] = {{}, {{"text_resource.json", R"({"[YES]": "Sure"})"}}};
  for (const auto& files : missing) {
    EXPECT_NE(Download(files), "");
    EXPECT_EQ(Text("[YES]"), "네");
  }
}

TEST_F(Locale, AnAddressFallsBackFromItsLanguageToTheSharedOne) {
  Pictures::Register("Sign/KOKR/open", Bitmap(1, 1));
  Pictures::Register("Sign/open", Bitmap(1, 1));
  const std::pair<InAppLanguage, const char*> cases[] = {{InAppLanguage::Korean, "Sign/KOKR/open"},
                                                         {InAppLanguage::Japanese, "Sign/open"},
                                                         {InAppLanguage::None, "Sign/open"}};
  for (const auto& [language, address] : cases) {
    LanguageUtil::SetTempInAppLanguage(language);
    EXPECT_EQ(AddressableAssetUtil::GetValidAddress("Sign/[LANGUAGE_FOLDER_NAME]/open"), address);
  }
  EXPECT_EQ(AddressableAssetUtil::GetValidAddress("Sign/closed"), "");
  // A key that names the language's folder itself falls back the same way, and one without a folder stands as it is.
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Japanese);
  EXPECT_EQ(AddressableAssetUtil::GetValidAddress("Sign/JAJP/open"), "Sign/open");
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(AddressableAssetUtil::GetValidAddress("Sign/KOKR/open"), "Sign/KOKR/open");
  EXPECT_EQ(AddressableAssetUtil::GetValidAddress("Sign/open"), "Sign/open");
}

}  // namespace
}  // namespace velmora
