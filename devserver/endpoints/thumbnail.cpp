// Pictures of avatars, uploaded by their owners and published for everyone.

#include "records/endpoints/thumbnail.h"

#include "base/strings.h"
#include "devserver/core/database.h"
#include "devserver/core/endpoint.h"
#include "devserver/core/id_lists.h"
#include "devserver/host/published_files.h"

namespace velmora::devserver {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// The app sends a picture for one deck, contest and garden at a time; a few more are taken, each once.
constexpr size_t kPlacesAtMost = 8;

// Every path holds the caller's own id, so nobody can replace another's picture.
std::vector<std::string> PathsOf(Player player, const ThumbnailRegisterApiRequest& request) {
  using enum ThumbnailRegistrationType;
  const ThumbnailRegistrationType type = request.thumbnailRegistrationType;
  const std::vector<int64_t> decks =
      DistinctIds(request.targetAvatarDeckIdList, "targetAvatarDeckIdList", kPlacesAtMost);
  std::vector<std::string> paths;
  if (type == Default || type == DefaultAndAvatarDeck) paths.push_back(Format("default/{0}", player.id()));
  if (type == AvatarDeck || type == DefaultAndAvatarDeck) {
    for (const int64_t deckNo : decks) paths.push_back(Format("avatarDeck/{0}/{1}", player.id(), deckNo));
  }
  for (const int64_t eventId :
       DistinctIds(request.targetFashionContestIdList, "targetFashionContestIdList", kPlacesAtMost)) {
    for (const int64_t gardenId :
         DistinctIds(request.targetUserGardenIdList, "targetUserGardenIdList", kPlacesAtMost)) {
      const std::string entry = Format("{0}/{1}/{2}", eventId, player.id(), player.RequireGarden(gardenId).id());
      if (type == FashionContest) paths.push_back("fashionContest/" + entry);
      if (type != Oshamas) continue;
      // Here the list of decks names the entry's slot, and is empty for slot 0.
      paths.push_back(Format("oshamas/{0}/{1}", entry, decks.empty() ? 0 : decks.front()));
    }
  }
  return paths;
}

void Register(Call& call, const ThumbnailRegisterApiRequest& request) {
  const std::optional<std::string> image = FromBase64(request.imageFileBase64);
  if (!image || !image->starts_with(kPngSignature)) Refuse("The image is not a PNG file");
  for (const std::string& path : PathsOf(call.player(), request)) {
    call.store().database().SaveFile(Format("{0}{1}.png", Locations::kThumbnails, path), *image);
  }
}

const Endpoints kEndpoints{Register};

}  // namespace
}  // namespace velmora::devserver
