#include "devserver/host/published_files.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "devserver/core/api.h"

namespace velmora::devserver {
namespace {

struct Shelf {
  std::string_view location;
  std::string_view folder;
  std::string_view extension;
  const char* mediaType;
};

constexpr Shelf kShelves[] = {
    {Locations::kMaster, "/master", "", "application/octet-stream"},
    {Locations::kAssets, "/art", "", "application/octet-stream"},
    {Locations::kTexts, "/text", "", "application/json"},
    {Locations::kWeb, "/web", ".html", "text/html; charset=utf-8"},
};

// In the form of the master catalogue, but not compressed. An entry's remote path is relative to the asset location.
std::string AssetCatalog(const std::string& artFolder) {
  JsonValue entries = JsonValue::Object();
  for (const std::string& name : ListFiles(artFolder)) {
    const std::string content = ReadFile(artFolder + "/" + name);
    const std::string localPath = "art/" + name;
    entries.Set(localPath, JsonValue::Object({{"hash", Md5Hex(content)},
                                              {"localRelativePath", localPath},
                                              {"remotePath", name},
                                              {"fileSize", content.size()}}));
  }
  return ToJson(JsonValue::Object({{"hashSummary", Md5Hex(ToJson(entries))}, {"entryMap", entries}}));
}

}  // namespace

std::optional<PublishedFile> FindPublishedFile(Api& api, const std::string& servedFolder, std::string_view path) {
  if (path.starts_with(Locations::kAssets) && path.ends_with(Locations::kAssetCatalogName)) {
    return PublishedFile{AssetCatalog(servedFolder + "/art"), "application/json"};
  }
  for (const Shelf& shelf : kShelves) {
    if (!path.starts_with(shelf.location)) continue;
    const auto file = SafeJoin(servedFolder + std::string(shelf.folder), path.substr(shelf.location.size()));
    auto content = file ? TryReadFile(*file + std::string(shelf.extension)) : std::nullopt;
    if (content) return PublishedFile{std::move(*content), shelf.mediaType};
  }
  std::optional<std::string> uploaded = api.LoadFile(path);
  if (!uploaded) return std::nullopt;
  return PublishedFile{std::move(*uploaded), "image/png"};
}

}  // namespace velmora::devserver
