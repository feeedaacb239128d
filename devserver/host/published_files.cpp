/*
 * Turns the path of a GET into the bytes and media type to send. A lineup page is tried first,
 * because it is built from the tables rather than read from disk. After that the path's prefix
 * picks a shelf, which names the folder and extension to read, and uploaded thumbnails come last,
 * through the Api. A path that fits none of these, or whose file cannot be read, gives an empty
 * result.
 */
#include "devserver/host/published_files.h"

#include "base/files.h"
#include "base/strings.h"
#include "devserver/core/api.h"
#include "devserver/services/gacha_rates.h"
#include "master/master_record.h"

namespace velmora::devserver {
namespace {

constexpr const char* kWebPage = "text/html; charset=utf-8";

struct Shelf {
  std::string_view location;
  std::string_view folder;
  std::string_view extension;
  const char* mediaType;
};

// The extension is added to the path asked for, so "web/en/terms" is looked up as "en/terms.html"
// below "/web", while the other shelves expect the full file name in the path.
constexpr Shelf kShelves[] = {
    {Locations::kMaster, "/master", "", "application/octet-stream"},
    {Locations::kAssets, "/bundles", "", "application/octet-stream"},
    {Locations::kTexts, "/text", "", "application/json"},
    {Locations::kWeb, "/web", ".html", kWebPage},
};

// A box's lineup page, as in "web/en/gacha-items/12", is made from the tables at each request, as its rates are.
std::optional<PublishedFile> FindGachaLineupPage(std::string_view path) {
  if (!path.starts_with(Locations::kWeb)) return std::nullopt;
  path.remove_prefix(Locations::kWeb.size());
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view folder = path.substr(0, slash);
  const std::string_view page = path.substr(slash + 1);
  constexpr std::string_view kLineups = "gacha-items/";
  if (!page.starts_with(kLineups)) return std::nullopt;
  // For "web/en/gacha-items/12" the folder is "en", the page "gacha-items/12" and the number 12.
  // Text that is no number ends, like an unknown box, in a null box and so in no page.
  const std::optional<int> boxId = ParseInt(page.substr(kLineups.size()));
  const GachaBoxMB* box = boxId ? GetMasterOf<GachaBoxMB>().Get(*boxId) : nullptr;
  if (!box) return std::nullopt;
  for (const InAppLanguage language : {InAppLanguage::Japanese, InAppLanguage::CanadianEnglish, InAppLanguage::Korean,
                                       InAppLanguage::TraditionalChinese}) {
    // Goes from the folder back to the language; CanadianEnglish gets "en" from the default case
    // of WebFolderOf.
    if (Locations::WebFolderOf(language) == folder) return PublishedFile{GachaLineupPage(*box, language), kWebPage};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PublishedFile> FindPublishedFile(Api& api, const Options& options, std::string_view path) {
  if (auto lineup = FindGachaLineupPage(path)) return lineup;
  for (const Shelf& shelf : kShelves) {
    if (!path.starts_with(shelf.location)) continue;
    // The tables are published with their event dates resolved.
    const std::string& root = shelf.location == Locations::kMaster ? options.masterFolder : options.servedFolder;
    const auto file = SafeJoin(root + std::string(shelf.folder), path.substr(shelf.location.size()));
    // A path that SafeJoin turns down is treated like a missing file.
    auto content = file ? TryReadFile(*file + std::string(shelf.extension)) : std::nullopt;
    if (content) return PublishedFile{std::move(*content), shelf.mediaType};
  }
  // Of what players upload, only their avatars' pictures are for everyone.
  if (!path.starts_with(Locations::kThumbnails)) return std::nullopt;
  // Takes the whole path, prefix included, unlike the shelves, which cut theirs off.
  std::optional<std::string> uploaded = api.LoadFile(path);
  if (!uploaded) return std::nullopt;
  return PublishedFile{std::move(*uploaded), "image/png"};
}

}  // namespace velmora::devserver
