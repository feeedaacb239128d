// Pictures of avatars for lists, cards and profiles: from memory, from disk, from the server, or drawn here.
//
// A "sprite" is the address of a picture, for Image::SetPicture. It holds until its cache entry is dropped.
// The change time of an outfit is part of its key, so a changed outfit never finds the old picture.
#pragma once

#include <optional>
#include <string>

#include "base/observable.h"
#include "records/user/avatar.h"

namespace velmora {

// A thumbnail as it is stored and uploaded.
struct ThumbanilCacheContainer {
  std::string png;

  const std::string& toBinary() const { return png; }
};

namespace AvatarThumbnailManager {

inline constexpr int kPixelWidth = 450;
inline constexpr int kPixelHeight = 820;

// Cache types. Each names a part of the memory cache, a folder on disk and a path on the server.
inline constexpr char kDefaultQueueKey[] = "default";
std::string AvatarDeckQueueKey(int64_t userId, int64_t avatarDeckId);
std::string FashionContestQueueKey(int64_t fashionContestId, int64_t userGardenId);
std::string OshamasQueueKey(int64_t oshamasId, int64_t userId, int64_t userGardenId, int64_t slotNo);

// Empty for an avatar that belongs to no user; such a one is never cached.
std::string GetUserThumbnailUniqueKey(const UserAvatarInfo& userAvatar, int pixelWidth = kPixelWidth,
                                      int pixelHeight = kPixelHeight);
std::string DiskCacheDirectoryPath(const std::string& cacheTypeKey);
std::string DiskCacheFilePath(const std::string& cacheTypeKey, const std::string& uniqueKey);

// The two ids matter only to a fashion contest's cache type. Without `isUseRemoteCache` every cache is bypassed.
Observable<std::string> CreateUserThumbnailSpriteObservable(UserAvatarInfo userAvatar, bool isFaceThumbnail,
                                                            std::string cacheTypeKey = kDefaultQueueKey,
                                                            int64_t fashionContestId = 0, int64_t userGardenId = 0,
                                                            bool isUseRemoteCache = true);
// The partner's current look. Emits an empty address for an avatar that belongs to no user.
Observable<std::string> GetShareUserThumbnailSpriteObservable(UserAvatarInfo userAvatar, bool isUseCache,
                                                              bool isFaceThumbnail, bool isShowLoadingView);

// Draws the avatar even when it is cached, and stores the result: for uploads. One is drawn at a time.
Observable<ThumbanilCacheContainer> CreateUserThumbnailTextureObservable(UserAvatarInfo userAvatar,
                                                                         std::string uniqueKey = {},
                                                                         int pixelWidth = kPixelWidth,
                                                                         int pixelHeight = kPixelHeight,
                                                                         std::string cacheTypeKey = kDefaultQueueKey);
// Downloads and stores the server's copy; nothing when there is none.
Observable<std::optional<ThumbanilCacheContainer>> GetTextureFromWebObservable(std::string cacheTypeKey,
                                                                               UserAvatarInfo userAvatar,
                                                                               int64_t fashionContestId,
                                                                               int64_t userGardenId, bool isUseCache);

std::optional<ThumbanilCacheContainer> GetFromCache(const std::string& cacheTypeKey, const std::string& uniqueKey);
// Reads a thumbnail that is on the disk and not in memory into memory, on a worker thread, for a screen about to be
// made that shows it.
void ReadAheadFromDisk(const std::string& cacheTypeKey, const std::string& uniqueKey);
void AddToCache(const std::string& cacheTypeKey, const std::string& uniqueKey, const ThumbanilCacheContainer& cache);

// Drops one entry from memory.
void RemoveCache(const std::string& cacheTypeKey, const std::string& uniqueKey);
// Drops a whole type, from memory and from disk.
void DisposeCache(const std::string& cacheTypeKey);
// Empties the memory.
void DisposeAllCache();

}  // namespace AvatarThumbnailManager
}  // namespace velmora
