// What the thumbnail manager needs of its caches beyond their public side.
#pragma once

#include <optional>
#include <string>

#include "avatar/avatar_thumbnail_manager.h"

namespace velmora::AvatarThumbnailManager {

void AddToMemoryCache(const std::string& cacheTypeKey, const std::string& uniqueKey,
                      const ThumbanilCacheContainer& cache);
void AddToDiskCache(const std::string& cacheTypeKey, const std::string& uniqueKey,
                    const ThumbanilCacheContainer& cache);

// As GetFromCache, with a thumbnail on disk read and decoded on a worker thread.
Observable<std::optional<ThumbanilCacheContainer>> GetFromCacheObservable(std::string cacheTypeKey,
                                                                          std::string uniqueKey);

// The address of a thumbnail that memory holds, or of the face cut out of it, with nothing of its file copied; none
// when memory does not hold it.
std::optional<std::string> HeldSpriteOf(const std::string& cacheTypeKey, const std::string& uniqueKey, bool isFace);

// The address under which a thumbnail, or the face cut out of it, can be shown. Both are decoded on first use.
std::string SpriteOf(const std::string& cacheTypeKey, const std::string& uniqueKey,
                     const ThumbanilCacheContainer& cache, bool isFace);

}  // namespace velmora::AvatarThumbnailManager
