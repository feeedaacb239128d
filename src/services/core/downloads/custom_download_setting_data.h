// The download locations that a developer may store on a device, and the addresses of the two catalogues.
#pragma once

#include <string>

#include "base/describe.h"

namespace velmora {

struct CustomDownloadSettingData {
  bool enableCustomDownload = false;
  std::string endpointUrlRoot;
  std::string assetBundleLocationRoot;
  bool enableAddressableAssetCatalogDownload = false;
  std::string masterCatalogLocationRoot;
  std::string thumbnailLocationRoot;
  VELMORA_FIELDS(enableCustomDownload, endpointUrlRoot, assetBundleLocationRoot, enableAddressableAssetCatalogDownload,
                 masterCatalogLocationRoot, thumbnailLocationRoot)

  // The default when nothing is stored. False, and logged, when what is stored cannot be read.
  bool Load();
  // Makes every root end in one "/".
  void Save();

  void SetToDefault();
  void SetToLocal();
  void SetToStaging();
  void SetToProduction();

  static std::string GetAssetBundleCatalogUrl(const std::string& url);
  static std::string GetMasterCatalogUrl(const std::string& url);
  static std::string GetBuildTargetName() { return "Android"; }
};

}  // namespace velmora
