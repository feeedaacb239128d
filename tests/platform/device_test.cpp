#include <gmock/gmock.h>

#include "base/process_state.h"
#include "platform/device/device_info.h"
#include "platform/device/journal.h"
#include "platform/device/permissions.h"
#include "platform/device/sharing.h"
#include "records/qen_env.h"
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
      {"fr", "French", "US", true},
  };
  for (const auto& [option, language, country, isForeign] : cases) {
    const TemporaryProfile profile({"--language", option});
    EXPECT_EQ(Device::SystemLanguage(), language);
    EXPECT_EQ(Device::LocaleCountry(), country);
    EXPECT_EQ(Device::PackageIdentifier().ends_with("foreign"), isForeign);
  }
}

// The server is told the phone's language by its name, whatever the app reads it in: Simplified Chinese and German
// are read in English.
TEST(Device, WithoutAnOptionTheSystemLocaleChoosesTheLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "Japanese"},
      {"ko_KR.UTF-8", "Korean"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK.UTF-8", "ChineseTraditional"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG.UTF-8", "ChineseSimplified"},
      {"zh", "Chinese"},
      {"de_DE.UTF-8", "German"},
      {"en_CA.UTF-8", "English"},
      {"C", "Unknown"},
  };
  for (const auto& [locale, language] : cases) {
    const TemporaryProfile profile;
    Device::Traits().locale = locale;
    EXPECT_EQ(Device::SystemLanguage(), language) << locale;
  }
}

// The phone's zone is the one that local times are read in until the process state is forgotten: then the desktop's
// is back, also for a reader that never asks the device. The process's environment, which other threads read, stays
// as it was.
TEST(Device, ThePhonesTimeZoneHoldsUntilTheReset) {
  const auto desktopTz = [] {
    return std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
  };
  const std::optional<std::string> tzBefore = desktopTz();
  const DateTime winter(2024, 1, 10, 12, 0);
  const std::string desktopZone = Device::TimeZoneId();
  const TimeSpan desktopOffset = Device::UtcOffset(winter);
  const DateTime desktopEpoch = DateUtil::LocalEpoch();
  // The desktop's zone read by the C library agrees with the same zone named, winter and summer.
  const DateTime summer(2024, 7, 10, 12, 0);
  const TimeSpan desktopSummer = Device::UtcOffset(summer);
  Device::Traits().timeZone = desktopZone;
  EXPECT_EQ(Device::UtcOffset(winter), desktopOffset);
  EXPECT_EQ(Device::UtcOffset(summer), desktopSummer);
  for (const auto& [zone, hours] : {std::pair("Etc/GMT-3", 3), {"Etc/GMT+5", -5}, {"Asia/Tokyo", 9}}) {
    Device::Traits().timeZone = zone;
    EXPECT_EQ(Device::TimeZoneId(), zone);
    EXPECT_EQ(Device::UtcOffset(winter), TimeSpan::FromHours(hours)) << zone;
    EXPECT_EQ(DateUtil::LocalEpoch(), DateUtil::Epoch().AddHours(hours)) << zone;
    EXPECT_EQ(desktopTz(), tzBefore) << zone;
  }

  ProcessState::ForgetAll();
  EXPECT_EQ(DateUtil::LocalEpoch(), desktopEpoch);
  EXPECT_EQ(Device::TimeZoneId(), desktopZone);
  EXPECT_EQ(Device::UtcOffset(winter), desktopOffset);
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
