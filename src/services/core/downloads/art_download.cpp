/*
 * Brings one folder of art bundles in line with the server's catalogue. UpdateArt compares that
 * catalogue with the copy kept from the last completed update, and Fetch downloads and unpacks
 * each bundle whose hash differs. The stored copy is deleted before the first change and written
 * back after the last, so its presence means that the files beside it are complete.
 */
#include "services/core/downloads/art_download.h"

#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/observable_ops.h"
#include "base/scheduler.h"
#include "base/strings.h"
#include "master/local_catalog.h"
#include "platform/graphics/pictures.h"
#include "platform/net/http.h"
#include "services/core/downloads/custom_download_setting_data.h"
#include "services/core/downloads/local_files.h"

namespace velmora {
namespace {

// Names from the catalogue and from inside a bundle both pass through here before they are written
// or deleted.
std::string Inside(const std::string& folder, std::string_view name) {
  const std::optional<std::string> path = SafeJoin(folder, name);
  if (!path) throw std::runtime_error("The art catalogue names a path outside its folder.");
  return *path;
}

// Takes "a.png" from "a.png\n12\n" and leaves "12\n". Without a line feed the whole rest is the
// line, and the min keeps the cut within the view.
std::string_view TakeLine(std::string_view& rest) {
  const std::string_view line = rest.substr(0, rest.find('\n'));
  rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  return line;
}

void Unpack(const std::string& bundle, const std::string& hash, const std::string& folder) {
  // Checked on the compressed bytes before the old folder is touched, so a wrong bundle leaves
  // that folder as it was.
  if (Md5Hex(bundle) != hash) throw std::runtime_error("An art bundle is not the one in the catalogue.");
  const std::string files = GzipDecompress(bundle);
  // The files below are appended to, so old ones left here would grow instead of being replaced.
  RemovePath(folder);
  for (std::string_view rest = files; !rest.empty();) {
    const std::string path = Inside(folder, TakeLine(rest));
    // A size that cannot be read becomes -1 and fails the check below.
    const int64_t size = ParseLong(TakeLine(rest)).value_or(-1);
    if (size < 0 || size > std::ssize(rest)) throw std::runtime_error("An art bundle is cut short.");
    AppendToFile(path, rest.substr(0, size));
    rest.remove_prefix(size);
  }
}

Observable<Unit> Fetch(std::string url, std::string hash, std::string folder) {
  std::string bundle = co_await LocalFiles::LoadFileFromRemote(url);
  co_return co_await RunInBackground([bundle = std::move(bundle), hash, folder] { Unpack(bundle, hash, folder); });
}

}  // namespace

Observable<std::string> UpdateArt(std::string assetLocationRoot, float catalogSeconds) {
  const std::string folder = LocalFiles::ArtPath() + "/files";
  const std::string catalogPath = LocalFiles::ArtPath() + "/catalog.json";
  const std::string catalogUrl = CustomDownloadSettingData::GetAssetBundleCatalogUrl(assetLocationRoot);
  const std::string text = co_await Timeout(LocalFiles::LoadFileFromRemote(catalogUrl), catalogSeconds);
  const auto wanted = FromJson<ContentAssetCatalog>(text);
  auto held = TryFromJson<ContentAssetCatalog>(TryReadFile(catalogPath).value_or("")).value_or(ContentAssetCatalog());

  if (held.hashSummary != wanted.hashSummary) {
    // Without a catalogue, an update that is cut short is started afresh.
    RemovePath(catalogPath);
    std::vector<Observable<Unit>> downloads;
    for (const auto& [name, entry] : wanted.entryMap) {
      // Extracting also takes unchanged names out of the held map, so what remains after the loop
      // is what the server dropped. Holding a, b and c against a wanted a and a changed b fetches
      // b and deletes c.
      const auto before = held.entryMap.extract(name);
      if (before && before.mapped().hash == entry.hash) continue;
      downloads.push_back(
          Fetch(Http::ResolveUrl(assetLocationRoot, entry.remotePath), entry.hash, Inside(folder, name)));
    }
    for (const auto& [dropped, entry] : held.entryMap) RemovePath(Inside(folder, dropped));
    co_await WhenAll(downloads);
    WriteFileAtomically(catalogPath, text);
  }
  Pictures::AddFolder(folder);
  co_return catalogUrl;
}

}  // namespace velmora
