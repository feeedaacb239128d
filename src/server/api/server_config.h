// The server environments, and the locations in use.
#pragma once

#include <string>
#include <string_view>

#include "server/context/settings.h"

namespace velmora::ServerConfig {

inline constexpr std::string_view kAddressableCatalogName = "catalog_common.json";

// Starts from the settings; endpoint discovery fills in the rest.
struct Locations {
  std::string endPointURL;
  std::string masterLocationRoot;
  std::string masterCatalogURL;
  std::string assetBundleLocationRoot;
  std::string webLocationRoot;
  std::string thumbnailLocationRoot;
  std::string mqClientUser;
  std::string mqClientPass;
};

Locations& Current();

// Empty when the settings name no base. Both throw std::invalid_argument for an environment that has none of the kind.
std::string GetApiUrl(EnvironmentTarget target);
std::string GetCdnUrl(EnvironmentTarget target);

std::string MasterCatalogUrl(EnvironmentTarget target);
std::string AssetBundleUrl(EnvironmentTarget target);
std::string ThumbnailUrl(EnvironmentTarget target);

bool IsStaging();
bool IsProduction();

}  // namespace velmora::ServerConfig
