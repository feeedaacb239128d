#include "avatar/thumbnail_cache.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "master/constants/system.h"
#include "platform/graphics/bitmap.h"
#include "services/core/downloads/local_files.h"

namespace velmora::AvatarThumbnailManager {
namespace {

// In pixels from the bottom left of a thumbnail.
constexpr Rect kFaceFocusRect{40, 365, 370, 370};
// Holds the sprites of avatars without a key, filed by what they look like, until memory runs low.
constexpr char kKeylessType[] = "keyless";

// A thumbnail file, and the picture that checking it decoded.
struct Stored {
  ThumbanilCacheContainer cache;
  Bitmap picture;
};

// A thumbnail in memory, and the pictures that were made of it. Its pictures are decoded when they are to be drawn: a
// thumbnail that nothing shows costs its file alone. The picture decoded while its file was read on a worker serves the
// first of them instead, so that the main thread does not decode it again.
class Entry {
 public:
  explicit Entry(std::string address) : _address(std::move(address)) {}
  Entry(const Entry&) = delete;

  const ThumbanilCacheContainer& cache() const { return *_cache; }

  // Whatever shows the entry shows the new thumbnail.
  void Set(const ThumbanilCacheContainer& cache, Bitmap decoded = {}) {
    if (cache.png == _cache->png) return;
    _cache = std::make_shared<const ThumbanilCacheContainer>(cache);
    _decoded = decoded.empty() ? nullptr : std::make_shared<Bitmap>(std::move(decoded));
    for (const bool isFace : {false, true}) {
      if (_isRegistered[isFace]) Register(isFace);
    }
  }

  std::string Sprite(bool isFace) {
    if (!_isRegistered[isFace]) Register(isFace);
    // Only the first registration after a read from the disk may take the decoded picture.
    _decoded = nullptr;
    return Address(isFace);
  }

  void DestroySprites() const {
    for (const bool isFace : {false, true}) {
      if (_isRegistered[isFace]) Pictures::Unregister(Address(isFace));
    }
  }

 private:
  std::string Address(bool isFace) const { return isFace ? _address + "/face" : _address; }

  void Register(bool isFace) {
    Pictures::Register(Address(isFace), [cache = _cache, isFace, decoded = std::exchange(_decoded, nullptr)]() mutable {
      const Bitmap whole = decoded ? std::move(*std::exchange(decoded, nullptr))
                                   : Bitmap::Decode(cache->png).value_or(Bitmap(kPixelWidth, kPixelHeight));
      const auto [x, y, width, height] = kFaceFocusRect;
      return isFace ? whole.Cropped(x, y, width, height) : whole;
    });
    _isRegistered[isFace] = true;
  }

  std::string _address;
  std::shared_ptr<const ThumbanilCacheContainer> _cache = std::make_shared<const ThumbanilCacheContainer>();
  std::shared_ptr<Bitmap> _decoded;
  bool _isRegistered[2] = {};
};

std::map<std::string, std::map<std::string, Entry>> memory;

Entry& Store(const std::string& type, const std::string& key, const ThumbanilCacheContainer& cache,
             Bitmap decoded = {}) {
  Entry& entry = memory[type].try_emplace(key, Format("Thumbnail/{0}/{1}", type, key)).first->second;
  entry.Set(cache, std::move(decoded));
  return entry;
}

void EmptyBucket(std::map<std::string, Entry>& bucket) {
  for (const auto& [key, entry] : bucket) entry.DestroySprites();
  bucket.clear();
}

// What memory holds goes with the process's state, as the files it was read from go with the profile.
const ForgetWithProcess kForgetMemory(&DisposeAllCache);

bool UsesDisk() { return ConstCache::IgnoreDiskCache() < 1; }

// Any thread.
std::optional<Stored> ReadFromDisk(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  try {
    ThumbanilCacheContainer cache{ReadFile(path)};
    std::optional<Bitmap> picture = Bitmap::Decode(cache.png);
    if (!picture) throw std::runtime_error("not a picture");
    return Stored{std::move(cache), std::move(*picture)};
  } catch (const std::exception& error) {
    Log(Format("Failed to read from disk: {0}, {1}", path, error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::string DiskCacheDirectoryPath(const std::string& cacheTypeKey) {
  return LocalFiles::CachePath() + "/Assets/avatar_thumbnail/" + cacheTypeKey;
}

std::string DiskCacheFilePath(const std::string& cacheTypeKey, const std::string& uniqueKey) {
  return Format("{0}/{1}.png", DiskCacheDirectoryPath(cacheTypeKey), uniqueKey);
}

namespace {

// The thumbnail that memory holds under the key, with the log's word that it came from there; null when it holds none.
Entry* HeldInMemory(const std::string& cacheTypeKey, const std::string& uniqueKey) {
  auto& bucket = memory[cacheTypeKey];
  const auto found = bucket.find(uniqueKey);
  if (found == bucket.end()) return nullptr;
  Log(Format("AvatarThumbnailManager.GetFromCache from Memory: {0}/{1}", cacheTypeKey, uniqueKey));
  return &found->second;
}

// A thumbnail read from the disk is kept in memory too.
std::optional<ThumbanilCacheContainer> KeptFromDisk(const std::string& cacheTypeKey, const std::string& uniqueKey,
                                                    std::optional<Stored> stored) {
  if (!stored) return std::nullopt;
  Log(Format("AvatarThumbnailManager.GetFromCache from Disk: {0}/{1}", cacheTypeKey, uniqueKey));
  Store(cacheTypeKey, uniqueKey, stored->cache, std::move(stored->picture));
  return std::move(stored->cache);
}

}  // namespace

std::optional<ThumbanilCacheContainer> GetFromCache(const std::string& cacheTypeKey, const std::string& uniqueKey) {
  if (uniqueKey.empty()) return std::nullopt;
  if (const Entry* held = HeldInMemory(cacheTypeKey, uniqueKey)) return held->cache();
  if (!UsesDisk()) return std::nullopt;
  return KeptFromDisk(cacheTypeKey, uniqueKey, ReadFromDisk(DiskCacheFilePath(cacheTypeKey, uniqueKey)));
}

Observable<std::optional<ThumbanilCacheContainer>> GetFromCacheObservable(std::string cacheTypeKey,
                                                                          std::string uniqueKey) {
  if (uniqueKey.empty() || memory[cacheTypeKey].contains(uniqueKey) || !UsesDisk()) {
    co_return GetFromCache(cacheTypeKey, uniqueKey);
  }
  // The file is read and checked on a worker thread, while the screen that shows it goes on being made.
  std::optional<Stored> stored =
      co_await RunInBackground([path = DiskCacheFilePath(cacheTypeKey, uniqueKey)] { return ReadFromDisk(path); });
  co_return KeptFromDisk(cacheTypeKey, uniqueKey, std::move(stored));
}

void ReadAheadFromDisk(const std::string& cacheTypeKey, const std::string& uniqueKey) {
  if (uniqueKey.empty() || memory[cacheTypeKey].contains(uniqueKey) || !UsesDisk()) return;
  GetFromCacheObservable(cacheTypeKey, uniqueKey).Subscribe();
}

void AddToCache(const std::string& cacheTypeKey, const std::string& uniqueKey, const ThumbanilCacheContainer& cache) {
  AddToMemoryCache(cacheTypeKey, uniqueKey, cache);
  AddToDiskCache(cacheTypeKey, uniqueKey, cache);
}

void AddToMemoryCache(const std::string& cacheTypeKey, const std::string& uniqueKey,
                      const ThumbanilCacheContainer& cache) {
  if (!uniqueKey.empty()) Store(cacheTypeKey, uniqueKey, cache);
}

void AddToDiskCache(const std::string& cacheTypeKey, const std::string& uniqueKey,
                    const ThumbanilCacheContainer& cache) {
  if (uniqueKey.empty() || !UsesDisk()) return;
  const std::string path = DiskCacheFilePath(cacheTypeKey, uniqueKey);
  Log("AvatarThumbnailManager.AddToDiskCache: " + path);
  try {
    WriteFileAtomically(path, cache.png);
  } catch (const std::exception& error) {
    Log(Format("Failed to write to disk: {0}, {1}", path, error.what()));
  }
}

std::optional<std::string> HeldSpriteOf(const std::string& cacheTypeKey, const std::string& uniqueKey, bool isFace) {
  if (uniqueKey.empty()) return std::nullopt;
  Entry* held = HeldInMemory(cacheTypeKey, uniqueKey);
  if (!held) return std::nullopt;
  return held->Sprite(isFace);
}

std::string SpriteOf(const std::string& cacheTypeKey, const std::string& uniqueKey,
                     const ThumbanilCacheContainer& cache, bool isFace) {
  if (uniqueKey.empty()) return Store(kKeylessType, Md5Hex(cache.png), cache).Sprite(isFace);
  return Store(cacheTypeKey, uniqueKey, cache).Sprite(isFace);
}

void RemoveCache(const std::string& cacheTypeKey, const std::string& uniqueKey) {
  const auto removed = memory[cacheTypeKey].extract(uniqueKey);
  if (!removed) return;
  removed.mapped().DestroySprites();
  Log(Format("Removed cache: {0}/{1}", cacheTypeKey, uniqueKey));
}

void DisposeCache(const std::string& cacheTypeKey) {
  if (cacheTypeKey.empty()) return;
  EmptyBucket(memory[cacheTypeKey]);
  const std::string folder = DiskCacheDirectoryPath(cacheTypeKey);
  try {
    RemovePath(folder);
  } catch (const std::exception& error) {
    Log(Format("Failed to delete directory from disk: {0}, {1}", folder, error.what()));
  }
}

void DisposeAllCache() {
  for (auto& [type, bucket] : memory) EmptyBucket(bucket);
  memory.clear();
}

}  // namespace velmora::AvatarThumbnailManager
