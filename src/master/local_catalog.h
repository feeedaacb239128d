// The list of master files that the server publishes, and the device's working copy of it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/describe.h"

namespace velmora {

struct ContentAssetCatalogEntry {
  // MD5, in lower case.
  std::string hash;
  // Below the assets folder.
  std::string localRelativePath;
  // Relative to the master location root.
  std::string remotePath;
  int64_t fileSize = 0;
  VELMORA_FIELDS(hash, localRelativePath, remotePath, fileSize)
};

struct ContentAssetCatalog {
  std::map<std::string, ContentAssetCatalogEntry> entryMap;
  // Catalogues with equal summaries are the same version.
  std::string hashSummary;
  std::string battleHashSummary;
  VELMORA_FIELDS(entryMap, hashSummary, battleHashSummary)
};

enum class ContentAssetLocalState { Unknown, UpToDate, NeedDownload, NeedRemoval };

struct LocalEntry {
  ContentAssetCatalogEntry entry;
  ContentAssetLocalState localState = ContentAssetLocalState::Unknown;

  void ApplyUpdate(const ContentAssetCatalogEntry& update);
};

// Takes in no catalogue that names a path twice or one outside the assets folder: both throw MasterDataError.
class LocalCatalog {
 public:
  LocalCatalog() = default;
  explicit LocalCatalog(const ContentAssetCatalog& catalog);

  // Absent while the device has no catalogue.
  const std::optional<std::string>& Hash() const { return _hash; }
  const LocalEntry* GetFileInfo(const std::string& localRelativePath) const;
  std::vector<ContentAssetCatalogEntry> GetAllEntryOfState(ContentAssetLocalState state) const;

  // Sets each state by the digest of the file on disk.
  void ReflectLocalState(const std::string& assetsFolder);
  // Sets each state by comparing with a newer catalogue, without a look at the disk.
  void ReflectUpdate(const ContentAssetCatalog& catalog);

 private:
  std::map<std::string, LocalEntry> _localEntries;
  std::optional<std::string> _hash;
};

}  // namespace velmora
