#include "devserver/host/published_files.h"

#include "base/files.h"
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
    {Locations::kAssets, "/bundles", "", "application/octet-stream"},
    {Locations::kTexts, "/text", "", "application/json"},
    {Locations::kWeb, "/web", ".html", "text/html; charset=utf-8"},
};

}  // namespace

std::optional<PublishedFile> FindPublishedFile(Api& api, const Options& options, std::string_view path) {
  for (const Shelf& shelf : kShelves) {
    if (!path.starts_with(shelf.location)) continue;
    // The tables are published with their event dates resolved.
    const std::string& root = shelf.location == Locations::kMaster ? options.masterFolder : options.servedFolder;
    const auto file = SafeJoin(root + std::string(shelf.folder), path.substr(shelf.location.size()));
    auto content = file ? TryReadFile(*file + std::string(shelf.extension)) : std::nullopt;
    if (content) return PublishedFile{std::move(*content), shelf.mediaType};
  }
  // Of what players upload, only their avatars' pictures are for everyone.
  if (!path.starts_with(Locations::kThumbnails)) return std::nullopt;
  std::optional<std::string> uploaded = api.LoadFile(path);
  if (!uploaded) return std::nullopt;
  return PublishedFile{std::move(*uploaded), "image/png"};
}

}  // namespace velmora::devserver
