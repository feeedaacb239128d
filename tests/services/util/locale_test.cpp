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
  ApplicationContext::UserData().userOptionSettings.emplace().inAppLanguage = 3;
  EXPECT_EQ(Text("[YES]"), "예");
  EXPECT_EQ(CurrentLanguage(), InAppLanguage::Korean);
  Device::Traits().edition = AppEdition::Japanese;
  EXPECT_EQ(Text("[YES]"), "はい");

  AllowError("【LANGUAGE】Key not found:[NO_SUCH_KEY]");
  EXPECT_EQ(Text("[NO_SUCH_KEY]", 1), "[NO_SUCH_KEY]");
}

TEST_F(Locale, DownloadedTablesLieOverTheBuiltInOne) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  EXPECT_EQ(Download({{"text_resource.json", R"({"[YES]": "Sure", "[FRESH]": "Fresh"})"},
                      {"text_resource_ko_kr.json", "\xEF\xBB\xBF{\"[YES]\": \"네\"}"}}),
            "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json", "text_resource_ko_kr.json"));
  EXPECT_EQ(Text("[YES]"), "네");
  EXPECT_EQ(Text("[FRESH]"), "Fresh");
  EXPECT_EQ(Text("[NO]"), "아니요");

  EXPECT_NE(Download({{"text_resource.json", "[1]"}}), "");
  EXPECT_EQ(Text("[YES]"), "네");

  // Fetched again, the tables lie over the built-in one alone: nothing is left of those before.
  EXPECT_EQ(
      Download({{"text_resource.json", R"({"[YES]": "Sure"})"}, {"text_resource_ko_kr.json", R"({"[NO]": "싫어"})"}}),
      "");
  EXPECT_EQ(Text("[NO]"), "싫어");
  EXPECT_EQ(Text("[YES]"), "예");
  AllowError("【LANGUAGE】Key not found:[FRESH]");
  EXPECT_EQ(Text("[FRESH]"), "[FRESH]");
}

TEST_F(Locale, InEnglishTheOneDownloadedTableLiesOverTheBuiltInOne) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::CanadianEnglish);
  EXPECT_EQ(Download({{"text_resource.json", R"({"[YES]": "Sure", "[FRESH]": "Fresh"})"}}), "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json"));
  EXPECT_EQ(Text("[YES]"), "Sure");
  EXPECT_EQ(Text("[FRESH]"), "Fresh");
  EXPECT_EQ(Text("[NO]"), "No");
}

TEST_F(Locale, TheEnglishTableFetchedAheadServesTheNextDownloadAlone) {
  LanguageUtil::SetTempInAppLanguage(InAppLanguage::Korean);
  Completer<std::string> english;
  LocaledTextResource::FetchAhead([&](const std::string& name) {
    requests.push_back(name);
    return english.AsObservable();
  });
  // Still on its way when the download starts, which waits for it rather than asking again.
  bool isDone = false;
  LocaledTextResource::InitObservable([&](const std::string& name) {
    requests.push_back(name);
    return Observable<std::string>::Return(R"({"[NO]": "싫어"})");
  }).Subscribe([&] { isDone = true; });
  EXPECT_FALSE(isDone);
  english.Complete(R"({"[YES]": "Sure", "[FRESH]": "Fresh"})");
  EXPECT_TRUE(isDone);
  EXPECT_THAT(requests, ElementsAre("text_resource.json", "text_resource_ko_kr.json"));
  EXPECT_EQ(Text("[FRESH]"), "Fresh");
  EXPECT_EQ(Text("[NO]"), "싫어");

  // Taken once: the next download asks for English itself.
  requests.clear();
  EXPECT_EQ(Download({{"text_resource.json", R"({"[FRESH]": "New"})"}, {"text_resource_ko_kr.json", "{}"}}), "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json", "text_resource_ko_kr.json"));
  EXPECT_EQ(Text("[FRESH]"), "New");
}

TEST_F(Locale, AnEnglishTableThatCouldNotBeFetchedAheadIsAskedForAgain) {
  LocaledTextResource::FetchAhead(
      [](const std::string&) { return Observable<std::string>::Throw(WebRequestError("Not found", 404)); });
  EXPECT_EQ(Download({{"text_resource.json", R"({"[YES]": "Sure"})"}}), "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json"));
  EXPECT_EQ(Text("[YES]"), "Sure");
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

TEST_F(Locale, ATableThatCannotBeFetchedLeavesTheBuiltInOne) {
  EXPECT_EQ(Download({}), "");
  EXPECT_THAT(requests, ElementsAre("text_resource.json"));
  EXPECT_EQ(Text("[YES]"), "Yes");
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
}

}  // namespace
}  // namespace velmora
