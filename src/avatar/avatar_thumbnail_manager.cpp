/*
 * Finds an avatar's thumbnail by trying the cheapest source first: memory, the stored caches, the
 * server, and finally a render made here. Downloads and renders are both written to the cache
 * under a type and a key that includes the outfit's change time. Renders share one flag as a gate,
 * so requests for many avatars queue up instead of drawing together.
 */
#include "avatar/avatar_thumbnail_manager.h"

#include <algorithm>

#include "avatar/character_thumbnail.h"
#include "avatar/thumbnail_cache.h"
#include "base/format.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/scheduler.h"
#include "platform/net/web_request.h"
#include "records/qen_env.h"
#include "server/api/server_config.h"
#include "services/core/other_users.h"

namespace velmora::AvatarThumbnailManager {
namespace {

constexpr std::string_view kTimeFormat = "yyyyMMddHHmmss";

// True from the start of a render until its picture is cached.
Resettable<bool> isProcessing{false};

// Lets one render run at a time, which keeps a list of new faces from stalling a frame.
Observable<Unit> WhenGateIsFree() {
  // This only sees that the gate is open and does not claim it; whoever means to render must set
  // the flag before suspending again.
  return WaitUntil([] { return !isProcessing; });
}

// Turns a cache type into the server's path without its extension. For user 7, "avatarDeck_7_2"
// becomes "avatarDeck/7/2", while "fashionContest_5_30" is rebuilt from the arguments as
// "fashionContest/5/7/30", because its key lacks the user.
std::string ServerPath(std::string cacheTypeKey, int64_t userId, int64_t fashionContestId, int64_t userGardenId) {
  if (cacheTypeKey == kDefaultQueueKey) return Format("default/{0}", userId);
  if (cacheTypeKey.starts_with("fashionContest")) {
    return Format("fashionContest/{0}/{1}/{2}", fashionContestId, userId, userGardenId);
  }
  if (!cacheTypeKey.starts_with("avatarDeck") && !cacheTypeKey.starts_with("oshamas")) return "";
  // The key was taken by value, so the caller's copy keeps its underscores.
  std::ranges::replace(cacheTypeKey, '_', '/');
  return cacheTypeKey;
}

}  // namespace

// ServerPath recognises the prefix and turns each underscore into a slash, so changing this format
// also changes the address that is downloaded.
std::string AvatarDeckQueueKey(int64_t userId, int64_t avatarDeckId) {
  return Format("avatarDeck_{0}_{1}", userId, avatarDeckId);
}

std::string FashionContestQueueKey(int64_t fashionContestId, int64_t userGardenId) {
  return Format("fashionContest_{0}_{1}", fashionContestId, userGardenId);
}

// The order of the ids is the order of the folders on the server: "oshamas_3_7_30_1" is read from
// "oshamas/3/7/30/1".
std::string OshamasQueueKey(int64_t oshamasId, int64_t userId, int64_t userGardenId, int64_t slotNo) {
  return Format("oshamas_{0}_{1}_{2}_{3}", oshamasId, userId, userGardenId, slotNo);
}

// For user 7 at the default size the key is "7_450_820_" followed by the change time to the
// second. The size is part of it, so renders of different sizes do not replace each other.
std::string GetUserThumbnailUniqueKey(const UserAvatarInfo& userAvatar, int pixelWidth, int pixelHeight) {
  if (userAvatar.userId < 1) return "";
  return Format("{0}_{1}_{2}_{3}", userAvatar.userId, pixelWidth, pixelHeight,
                userAvatar.changedTime.ToString(kTimeFormat));
}

Observable<std::string> CreateUserThumbnailSpriteObservable(UserAvatarInfo userAvatar, bool isFaceThumbnail,
                                                            std::string cacheTypeKey, int64_t fashionContestId,
                                                            int64_t userGardenId, bool isUseRemoteCache) {
  const std::string key = GetUserThumbnailUniqueKey(userAvatar);
  // Capturing by reference works across the waits below because the key and the arguments live as
  // long as the coroutine. When caches are bypassed this finds nothing.
  const auto cached = [&] { return isUseRemoteCache ? GetFromCache(cacheTypeKey, key) : std::nullopt; };

  // A row of a list asks for the same face as the rows around it: the file that memory holds is not copied for each.
  if (isUseRemoteCache) {
    if (std::optional<std::string> held = HeldSpriteOf(cacheTypeKey, key, isFaceThumbnail)) co_return std::move(*held);
  }
  std::optional<ThumbanilCacheContainer> thumbnail;
  if (isUseRemoteCache) thumbnail = co_await GetFromCacheObservable(cacheTypeKey, key);
  if (!thumbnail) {
    thumbnail = co_await GetTextureFromWebObservable(cacheTypeKey, userAvatar, fashionContestId, userGardenId,
                                                     isUseRemoteCache);
  }
  if (!thumbnail) {
    // The render before this one may be of the same avatar.
    co_await WhenGateIsFree();
    // Another request may have drawn and stored this avatar during the wait, so the cache is asked
    // once more before a new render.
    thumbnail = cached();
  }
  if (!thumbnail) {
    // This call waits for the gate again, since several requests can see it open together and one
    // of them may already have taken it.
    thumbnail = co_await CreateUserThumbnailTextureObservable(userAvatar, key, kPixelWidth, kPixelHeight, cacheTypeKey);
  }
  co_return SpriteOf(cacheTypeKey, key, *thumbnail, isFaceThumbnail);
}

Observable<std::string> GetShareUserThumbnailSpriteObservable(UserAvatarInfo userAvatar, bool isUseCache,
                                                              bool isFaceThumbnail, bool isShowLoadingView) {
  const std::string key = GetUserThumbnailUniqueKey(userAvatar);
  if (key.empty()) co_return "";
  // The lookup uses the change time that the caller passed in, so a hit returns that look without
  // asking for the partner's data.
  if (const auto cached = isUseCache ? GetFromCache(kDefaultQueueKey, key) : std::nullopt) {
    co_return SpriteOf(kDefaultQueueKey, key, *cached, isFaceThumbnail);
  }
  const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, userAvatar.userId,
                                                                               isShowLoadingView);
  // If the fetch brings no avatar, the one passed in is drawn instead. Otherwise its change time
  // leads to a new key.
  if (partner && partner->userAvatar) userAvatar = *partner->userAvatar;
  // The last argument bypasses the caches, so the picture is downloaded afresh or drawn, and then
  // stored under the default type.
  co_return co_await CreateUserThumbnailSpriteObservable(userAvatar, isFaceThumbnail, kDefaultQueueKey, 0, 0, false);
}

// Nothing enters the cache before it is drawn, so a request that is given up leaves no trace there.
Observable<ThumbanilCacheContainer> CreateUserThumbnailTextureObservable(UserAvatarInfo userAvatar,
                                                                         std::string uniqueKey, int pixelWidth,
                                                                         int pixelHeight, std::string cacheTypeKey) {
  if (uniqueKey.empty()) uniqueKey = GetUserThumbnailUniqueKey(userAvatar);
  co_await WhenGateIsFree();
  // Nothing suspends between the end of the wait and this line, so no other request can slip in.
  isProcessing = true;
  // Ties the reopening to the end of this coroutine's scope, so an early end below does not leave
  // the other requests waiting.
  const Hold gate([] { isProcessing = false; });

  AvatarAnimationAsset asset;
  // The result is not checked: a part that could not be loaded does not stop the thumbnail, which
  // shows whatever the asset holds.
  co_await asset.LoadAsync(userAvatar, true);
  CharacterThumbnailBase figure;
  // A figure that cannot be set up ends the stream without a value, so nothing is drawn or cached.
  if (!figure.SetAnimationObject(asset)) co_await Observable<Unit>::Empty();
  figure.AddPet(userAvatar);
  co_await NextFrame();

  const ThumbanilCacheContainer thumbnail{
      co_await RunInBackground([picture = figure.Render(pixelWidth, pixelHeight)] { return picture.Encode(); })};
  // Stored while the gate is still closed, so a request waiting for the same avatar finds it when
  // the gate opens.
  AddToCache(cacheTypeKey, uniqueKey, thumbnail);
  co_return thumbnail;
}

Observable<std::optional<ThumbanilCacheContainer>> GetTextureFromWebObservable(std::string cacheTypeKey,
                                                                               UserAvatarInfo userAvatar,
                                                                               int64_t fashionContestId,
                                                                               int64_t userGardenId, bool isUseCache) {
  std::string address = ServerConfig::Current().thumbnailLocationRoot +
                        ServerPath(cacheTypeKey, userAvatar.userId, fashionContestId, userGardenId) + ".png";
  // The current time makes the address differ from second to second, so a copy kept under an
  // earlier address is not reused.
  if (!isUseCache) address += "?version=" + QenEnv::Now().ToString(kTimeFormat);
  Log("AvatarThumbnailManager.GetFromCache from Web: " + address);

  // A failed request becomes a value instead of an error, so the caller can go on to draw the
  // avatar itself.
  const ThumbanilCacheContainer thumbnail{
      co_await WebRequest::Get(address).Catch([] { return Observable<std::string>::Return(); })};
  // Decoding serves only as a test that the answer is a picture; the bytes are stored as they
  // came.
  if (!Bitmap::Decode(thumbnail.png)) {
    Log("Texture not found: " + address);
    co_return std::nullopt;
  }
  // Stored whatever isUseCache says, as that flag affects only the address.
  AddToCache(cacheTypeKey, GetUserThumbnailUniqueKey(userAvatar), thumbnail);
  co_return thumbnail;
}

}  // namespace velmora::AvatarThumbnailManager
