/*
 * Tracks, per local path, whether a master file is current, must be fetched or must go. States
 * come either from hashing the files on disk or from comparing with a newer catalogue, and callers
 * then collect the entries of one state.
 */
#include "master/local_catalog.h"

#include "base/crypto.h"
#include "base/files.h"
#include "master/master_record.h"

namespace velmora {
namespace {

using enum ContentAssetLocalState;

bool StaysInsideItsFolder(const std::string& path) { return SafeJoin("folder", path).has_value(); }

}  // namespace

void LocalEntry::ApplyUpdate(const ContentAssetCatalogEntry& update) {
  // Compared before the entry is overwritten below. A pending download stays pending even if
  // nothing changed, because matching catalogue data does not mean the file was fetched.
  const bool isUnchanged = entry.hash == update.hash && entry.localRelativePath == update.localRelativePath &&
                           entry.remotePath == update.remotePath;
  localState = isUnchanged && localState != NeedDownload ? UpToDate : NeedDownload;
  entry = update;
}

LocalCatalog::LocalCatalog(const ContentAssetCatalog& catalog) : _hash(catalog.hashSummary) {
  for (const auto& [key, entry] : catalog.entryMap) {
    const std::string& path = entry.localRelativePath;
    if (!StaysInsideItsFolder(path)) throw MasterDataError("The catalogue names a file outside its folder: " + path);
    // Keyed by local path, not by the catalogue's own key, so two keys naming one path collide
    // here.
    if (!_localEntries.emplace(path, LocalEntry{entry}).second) {
      throw MasterDataError("The catalogue names a file twice: " + path);
    }
  }
}

const LocalEntry* LocalCatalog::GetFileInfo(const std::string& localRelativePath) const {
  const auto found = _localEntries.find(localRelativePath);
  return found == _localEntries.end() ? nullptr : &found->second;
}

std::vector<ContentAssetCatalogEntry> LocalCatalog::GetAllEntryOfState(ContentAssetLocalState state) const {
  std::vector<ContentAssetCatalogEntry> entries;
  for (const auto& [path, local] : _localEntries) {
    if (local.localState == state) entries.push_back(local.entry);
  }
  return entries;
}

void LocalCatalog::ReflectLocalState(const std::string& assetsFolder) {
  for (auto& [path, local] : _localEntries) {
    const std::string file = assetsFolder + "/" + path;
    local.localState = FileExists(file) && Md5Hex(ReadFile(file)) == local.entry.hash ? UpToDate : NeedDownload;
  }
}

void LocalCatalog::ReflectUpdate(const ContentAssetCatalog& catalog) {
  // Built first, so a rejected catalogue throws before any state here changes.
  const LocalCatalog newer(catalog);
  for (auto& [path, local] : _localEntries) {
    // The entry stays in the map, so that GetAllEntryOfState can still list it for removal.
    if (!newer.GetFileInfo(path)) local.localState = NeedRemoval;
  }
  for (const auto& [path, update] : newer._localEntries) {
    // A new path starts as NeedDownload, which ApplyUpdate preserves while filling in the blank
    // entry.
    _localEntries.try_emplace(path, LocalEntry{.localState = NeedDownload}).first->second.ApplyUpdate(update.entry);
  }
  _hash = newer._hash;
}

}  // namespace velmora
