// Pictures of avatars, uploaded by their owners and published for everyone.

#include "records/endpoints/thumbnail.h"

#include <algorithm>

#include "base/strings.h"
#include "devserver/core/database.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/id_lists.h"
#include "devserver/core/sign_ups.h"
#include "devserver/host/published_files.h"
#include "devserver/services/pictures.h"
#include "master/constants/user.h"
#include "master/master_record.h"
#include "master/tables/contest.h"

namespace velmora::devserver {
namespace {

// The app sends a picture for one deck, contest and garden at a time; a few more are taken, each once.
constexpr size_t kPlacesAtMost = 8;
// The app's pictures of avatars are a few hundred pixels across and a few hundred kilobytes.
constexpr PictureBounds kPictureBounds{.bytesAtMost = 4 << 20, .sideAtMost = 2048};
// The places a player has pictures at; past it, the oldest go, so that what one player keeps is bounded.
constexpr size_t kPicturesAtMost = 32;

// Where the player's pictures lie, oldest first.
struct UploadedPictures {
  int64_t id = 0;
  std::vector<std::string> paths;
  VELMORA_FIELDS(id, paths)
};

// Every path holds the caller's own id, so nobody can replace another's picture.
std::vector<std::string> PathsOf(Player player, const ThumbnailRegisterApiRequest& request) {
  using enum ThumbnailRegistrationType;
  const ThumbnailRegistrationType type = request.thumbnailRegistrationType;
  const std::vector<int64_t> decks =
      DistinctIds(request.targetAvatarDeckIdList, "targetAvatarDeckIdList", kPlacesAtMost);
  std::vector<std::string> paths;
  if (type == Default || type == DefaultAndAvatarDeck) paths.push_back(Format("default/{0}", player.id()));
  const auto requireDeck = [](int64_t deckNo) {
    if (deckNo < 1 || deckNo > ConstUserAvatar::MaxDeckNum()) Refuse(Format("Avatar deck not found: {0}", deckNo));
  };
  if (type == AvatarDeck || type == DefaultAndAvatarDeck) {
    for (const int64_t deckNo : decks) {
      requireDeck(deckNo);
      paths.push_back(Format("avatarDeck/{0}/{1}", player.id(), deckNo));
    }
  }
  for (const int64_t eventId :
       DistinctIds(request.targetFashionContestIdList, "targetFashionContestIdList", kPlacesAtMost)) {
    // Only a contest that exists is a place for a picture.
    if (type == FashionContest && !GetMasterOf<FashionContestMB>().Get(eventId))
      Refuse(Format("Fashion contest not found: {0}", eventId));
    if (type == Oshamas && !GetMasterOf<OshamasMB>().Get(eventId)) Refuse(Format("Oshamas not found: {0}", eventId));
    for (const int64_t gardenId :
         DistinctIds(request.targetUserGardenIdList, "targetUserGardenIdList", kPlacesAtMost)) {
      const std::string entry = Format("{0}/{1}/{2}", eventId, player.id(), player.RequireGarden(gardenId).id());
      if (type == FashionContest) paths.push_back("fashionContest/" + entry);
      if (type != Oshamas) continue;
      // Here the list of decks names the entry's slot, one for each deck of its number, and is empty for slot 0.
      const int64_t slot = decks.empty() ? 0 : decks.front();
      if (slot != 0) requireDeck(slot);
      paths.push_back(Format("oshamas/{0}/{1}", entry, slot));
    }
  }
  return paths;
}

// The picture that the text gives, read and checked while the other calls go on; empty for one that is none.
std::string PictureOf(Call& call, const std::string& base64) {
  if (base64.size() > kPictureBounds.bytesAtMost / 3 * 4 + 4) Refuse("The image is too large");
  // The request outlives the work, which is done before the call runs again.
  return call.Prepare({"picture", base64}, [text = &base64] {
    std::optional<std::string> image = FromBase64(*text);
    return image && IsWholePng(*image, kPictureBounds) ? std::move(*image) : std::string();
  });
}

// A picture is kept once, however many places it names, and only once it has been read as a picture.
void Register(Call& call, const ThumbnailRegisterApiRequest& request) {
  const std::string image = PictureOf(call, request.imageFileBase64);
  if (image.empty()) Refuse("The image is not a PNG file");
  CountNewAccountBytes(call.player(), static_cast<int64_t>(image.size()));
  Database& database = call.store().database();
  std::vector<std::string>& kept = call.player().One<UploadedPictures>().paths;
  std::vector<std::string> paths;
  for (const std::string& place : PathsOf(call.player(), request)) {
    paths.push_back(Format("{0}{1}.png", Locations::kThumbnails, place));
    // The latest is the last to go.
    std::erase(kept, paths.back());
    kept.push_back(paths.back());
  }
  database.SaveFileAt(paths, image);
  while (kept.size() > kPicturesAtMost) {
    database.RemoveFile(kept.front());
    kept.erase(kept.begin());
  }
}

const Endpoints kEndpoints{Register};

}  // namespace
}  // namespace velmora::devserver
