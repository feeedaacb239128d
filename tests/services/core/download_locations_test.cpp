/*
 * Checks how the developer's download settings travel between their fields and the one JSON text
 * stored in the preferences. The loading tests store a text, load it over fields that hold known
 * marks, and look at which marks were replaced. The last test saves, compares the stored text,
 * loads it back, and checks the catalog addresses built from a root.
 */
#include "services/core/downloads/custom_download_setting_data.h"

#include "prefs/develop.h"
#include "tests/services/core/device_test.h"
#include "tests/support/logged_errors.h"

namespace velmora {
namespace {

using DownloadLocations = DeviceTest;

// Marks each field with a value that shows whether a load touched it: a root still reading "kept/"
// was left alone, and a flag turned false was read. A flag that stays true proves nothing by
// itself.
CustomDownloadSettingData Marked() {
  return {.enableCustomDownload = true,
          .endpointUrlRoot = "kept/",
          .assetBundleLocationRoot = "kept/",
          .enableAddressableAssetCatalogDownload = true,
          .masterCatalogLocationRoot = "kept/",
          .thumbnailLocationRoot = "kept/"};
}

// The stored text is edited by hand in the developer tools too, so each value is taken as the kind that its key
// holds: flags from texts and numbers, roots from any single value.
TEST_F(DownloadLocations, EachStoredValueIsTakenAsTheKindOfItsKey) {
  struct Case {
    const char* stored;
    bool enableCustomDownload;
    std::string endpointUrlRoot;
    bool enableAddressableAssetCatalogDownload;
    std::string thumbnailLocationRoot;
  };
  // Null counts as a value, not as a missing key: it turns a flag false and a root empty. Numbers
  // are flags by being zero or not, so 2 is true, and a root takes the text of what it is given: 5
  // becomes "5" and true becomes "True". An unknown key is passed over, even with a list as its
  // value.
  const Case cases[] = {
      {R"({"enableCustomDownload": false, "endpointUrlRoot": "https://api/"})", false, "https://api/", true, "kept/"},
      {R"({"enableCustomDownload": " True ", "enableAddressableAssetCatalogDownload": "false"})", true, "kept/", false,
       "kept/"},
      {R"({"enableCustomDownload": 0, "enableAddressableAssetCatalogDownload": 2})", false, "kept/", true, "kept/"},
      {R"({"endpointUrlRoot": 5, "thumbnailLocationRoot": null, "enableCustomDownload": null})", false, "5", true, ""},
      {R"({"thumbnailLocationRoot": true, "other": [1]})", true, "kept/", true, "True"},
      {R"({"thumbnailLocationRoot": 2.5, "endpointUrlRoot": ""})", true, "", true, "2.5"},
  };
  for (const Case& test : cases) {
    LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(test.stored);
    CustomDownloadSettingData data = Marked();
    EXPECT_TRUE(data.Load()) << test.stored;
    EXPECT_EQ(data.enableCustomDownload, test.enableCustomDownload) << test.stored;
    EXPECT_EQ(data.endpointUrlRoot, test.endpointUrlRoot) << test.stored;
    EXPECT_EQ(data.enableAddressableAssetCatalogDownload, test.enableAddressableAssetCatalogDownload) << test.stored;
    EXPECT_EQ(data.thumbnailLocationRoot, test.thumbnailLocationRoot) << test.stored;
    // No case names this key, so its mark has to survive them all.
    EXPECT_EQ(data.assetBundleLocationRoot, "kept/") << test.stored;
  }
}

// The keys are read in their order; what was read before a value that fits no kind stays.
TEST_F(DownloadLocations, AValueThatFitsNoKindFailsTheLoadAfterTheKeysBeforeIt) {
  AllowError("Failed to load CustomDownloadData: ");
  // In turn: a text that is no flag, an object where a root belongs, a list instead of an object
  // at the top, and JSON that breaks off.
  const char* const refused[] = {
      R"({"enableCustomDownload": "yes"})",
      R"({"enableCustomDownload": false, "endpointUrlRoot": "a/", "assetBundleLocationRoot": {"b": 1}})",
      "[true]",
      "{",
  };
  for (const char* stored : refused) {
    LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(stored);
    CustomDownloadSettingData data = Marked();
    EXPECT_FALSE(data.Load()) << stored;
    EXPECT_EQ(data.masterCatalogLocationRoot, "kept/") << stored;
  }
  // The second refused text traced key by key: the flag is read as false, the endpoint as "a/",
  // and the object then stops the load, so the bundle root keeps its mark.
  CustomDownloadSettingData data = Marked();
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(refused[1]);
  data.Load();
  EXPECT_FALSE(data.enableCustomDownload);
  EXPECT_EQ(data.endpointUrlRoot, "a/");
  EXPECT_EQ(data.assetBundleLocationRoot, "kept/");
}

// Saving brings the end of a root to exactly one slash: two become one, a missing one is added,
// and an empty root turns into "/".
TEST_F(DownloadLocations, SavedRootsEndInOneSlashAndReadBackTheSame) {
  CustomDownloadSettingData data{.endpointUrlRoot = "https://api//",
                                 .assetBundleLocationRoot = "https://cdn",
                                 .masterCatalogLocationRoot = "",
                                 .thumbnailLocationRoot = "https://thumb/"};
  data.Save();
  // The whole text is compared, so the order of the keys and the absence of spaces are fixed too.
  EXPECT_EQ(LocalPrefsUtil::Develop::CustomDownloadSettingData.Get(),
            R"({"enableCustomDownload":false,"endpointUrlRoot":"https://api/","assetBundleLocationRoot":)"
            R"("https://cdn/","enableAddressableAssetCatalogDownload":false,"masterCatalogLocationRoot":"/",)"
            R"("thumbnailLocationRoot":"https://thumb/"})");
  CustomDownloadSettingData loaded;
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.assetBundleLocationRoot, "https://cdn/");
  EXPECT_EQ(CustomDownloadSettingData::GetMasterCatalogUrl("https://m/"), "https://m/master-catalog.mct");
  EXPECT_EQ(CustomDownloadSettingData::GetAssetBundleCatalogUrl("https://a//"),
            "https://a/Android/catalog_common.json");
}

}  // namespace
}  // namespace velmora
