// What the server hands out on a GET: master data, assets, text tables, web pages and thumbnails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devserver/host/server.h"
#include "master/enums/user.h"

namespace velmora::devserver {

class Api;

// Below the server's base address.
namespace Locations {
inline constexpr std::string_view kMaster = "master-data/";
inline constexpr std::string_view kAssets = "contents/asset-data/";
inline constexpr std::string_view kTexts = "contents/text-resource-data/";
inline constexpr std::string_view kThumbnails = "contents/thumbnail-data/";
// Followed by a language and a page, as in "web/en/terms".
inline constexpr std::string_view kWeb = "web/";
inline constexpr std::string_view kAssetCatalogName = "catalog_common.json";

// The folder of web pages in a language, English for any without pages of its own.
inline std::string_view WebFolderOf(InAppLanguage language) {
  switch (language) {
    case InAppLanguage::Japanese: return "ja";
    case InAppLanguage::Korean: return "ko";
    case InAppLanguage::TraditionalChinese: return "zh-TW";
    default: return "en";
  }
}
}  // namespace Locations

struct PublishedFile {
  std::string content;
  const char* mediaType;
};

// The tables come from `options.masterFolder`, everything else from `options.servedFolder`, what the build makes of
// content/.
std::optional<PublishedFile> FindPublishedFile(Api& api, const Options& options, std::string_view path);

}  // namespace velmora::devserver
