#include "services/core/downloads/custom_download_setting_data.h"

#include "base/json.h"
#include "base/log.h"
#include "prefs/develop.h"
#include "server/api/server_config.h"

namespace velmora {
namespace {

using enum EnvironmentTarget;

std::string WithOneSlash(const std::string& url) { return url.substr(0, url.find_last_not_of('/') + 1) + "/"; }

std::string Logged(const std::string& label, std::string url) {
  Log(label + ": " + url);
  return url;
}

CustomDownloadSettingData Preset(EnvironmentTarget api, EnvironmentTarget content) {
  return {.enableCustomDownload = true,
          .endpointUrlRoot = ServerConfig::GetApiUrl(api),
          .assetBundleLocationRoot = ServerConfig::AssetBundleUrl(content),
          .enableAddressableAssetCatalogDownload = content == Production,
          .masterCatalogLocationRoot = ServerConfig::MasterCatalogUrl(content),
          .thumbnailLocationRoot = ServerConfig::ThumbnailUrl(content)};
}

}  // namespace

bool CustomDownloadSettingData::Load() {
  const std::string stored = LocalPrefsUtil::Develop::CustomDownloadSettingData.Get();
  try {
    stored.empty() ? SetToDefault() : DecodeJson(stored, TypeOf<CustomDownloadSettingData>(), this);
    return true;
  } catch (const JsonError& error) {
    LogError(std::string("Failed to load CustomDownloadData: ") + error.what());
    return false;
  }
}

void CustomDownloadSettingData::Save() {
  for (std::string* root :
       {&endpointUrlRoot, &assetBundleLocationRoot, &masterCatalogLocationRoot, &thumbnailLocationRoot}) {
    *root = WithOneSlash(*root);
  }
  LocalPrefsUtil::Develop::CustomDownloadSettingData.Set(ToJson(*this));
  Log("Saved CustomDownloadData");
}

void CustomDownloadSettingData::SetToDefault() {
  *this = Preset(Production, Development);
  enableCustomDownload = false;
}

void CustomDownloadSettingData::SetToLocal() { *this = Preset(Local, Development); }
void CustomDownloadSettingData::SetToStaging() { *this = Preset(Staging, Staging); }
void CustomDownloadSettingData::SetToProduction() { *this = Preset(Production, Production); }

std::string CustomDownloadSettingData::GetAssetBundleCatalogUrl(const std::string& url) {
  return Logged("GetAssetBundleCatalogUrl", WithOneSlash(url) + GetBuildTargetName() + "/catalog_common.json");
}

std::string CustomDownloadSettingData::GetMasterCatalogUrl(const std::string& url) {
  return Logged("GetMasterCatalogUrl", WithOneSlash(url) + "master-catalog.mct");
}

}  // namespace velmora
