#include <gmock/gmock.h>

#include "platform/device/journal.h"
#include "platform/device/permissions.h"
#include "platform/device/sharing.h"
#include "tests/support/temporary_profile.h"

namespace velmora {
namespace {

std::string ResultOf(const Observable<std::string>& operation) {
  std::string result = "no answer";
  operation.Subscribe([&](const std::string& value) { result = value; });
  return result;
}

TEST(Device, TheLanguageChoosesEditionAndCountry) {
  const std::tuple<const char*, const char*, const char*, bool> cases[] = {
      {"ja", "Japanese", "JP", false},
      {"ko", "Korean", "US", true},
      {"zh-TW", "ChineseTraditional", "US", true},
      {"fr", "English", "US", true},
  };
  for (const auto& [option, language, country, isForeign] : cases) {
    const TemporaryProfile profile({"--language", option});
    EXPECT_EQ(Device::SystemLanguage(), language);
    EXPECT_EQ(Device::LocaleCountry(), country);
    EXPECT_EQ(Device::PackageIdentifier().ends_with("foreign"), isForeign);
  }
}

TEST(Device, WithoutAnOptionTheSystemLocaleChoosesTheLanguage) {
  const std::string saved = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "Japanese"},
      {"ko_KR.UTF-8", "Korean"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK.UTF-8", "ChineseTraditional"},
      {"zh_CN.UTF-8", "English"},
      {"zh_SG.UTF-8", "English"},
      {"de_DE.UTF-8", "English"},
  };
  for (const auto& [locale, language] : cases) {
    setenv("LC_ALL", locale, 1);
    const TemporaryProfile profile;
    EXPECT_EQ(Device::SystemLanguage(), language) << locale;
  }
  if (saved.empty()) {
    unsetenv("LC_ALL");
  } else {
    setenv("LC_ALL", saved.c_str(), 1);
  }
}

TEST(Device, TheSettingsDescribeThePhone) {
  const TemporaryProfile profile;
  WriteFileAtomically(profile.path() + "/settings.json", R"({"environment": "Local", "device": {
      "language": "ja", "edition": "Foreign", "country": "CA",
      "permissions": {"android.permission.ACCESS_FINE_LOCATION": "Denied"}}})");
  EXPECT_EQ(Device::SystemLanguage(), "Japanese");
  EXPECT_EQ(Device::LocaleCountry(), "CA");
  EXPECT_TRUE(Device::PackageIdentifier().ends_with("foreign"));
  EXPECT_FALSE(Permissions::IsGranted(Permissions::kFineLocation));
  EXPECT_TRUE(Permissions::IsGranted(Permissions::kImages));
}

TEST(Gallery, NeverOverwritesNorLeavesItsFolderAndAlwaysAnswers) {
  const TemporaryProfile profile;
  const std::string first = ResultOf(Gallery::SaveImage("velmora", "a.png", "one"));
  const std::string second = ResultOf(Gallery::SaveImage("velmora", "a.png", "two"));
  EXPECT_EQ(ReadFile(first), "one");
  EXPECT_EQ(ReadFile(second), "two");
  EXPECT_EQ(ResultOf(Gallery::SaveImage("..", "a.png", "three")), "");

  EXPECT_EQ(ResultOf(Gallery::PickImage()), "");
  Device::Traits().pickedImage = first;
  EXPECT_EQ(ResultOf(Gallery::PickImage()), first);
  EXPECT_EQ(Journal::Read("gallery").size(), 5);
}

}  // namespace
}  // namespace velmora
