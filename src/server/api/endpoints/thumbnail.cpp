/*
 * Builds the upload request for a picture, turning three optional single ids into the target lists
 * that the request holds.
 */
#include "server/api/endpoints/thumbnail.h"

#include "server/api/request.h"

namespace velmora::APIConnection {
namespace {

// An id of 0 or below gives an empty list, and 42 gives {42}. The braces matter: parentheses would
// make a list of 42 zeros.
std::vector<int64_t> ListOfTarget(int64_t id) { return id > 0 ? std::vector{id} : std::vector<int64_t>(); }

}  // namespace

Observable<ThumbnailRegisterApiResponse> ThumbnailRegister(const std::string& imageFileBase64,
                                                           ThumbnailRegistrationType thumbnailRegistrationType,
                                                           int64_t targetUserGardenId, int64_t targetEventId,
                                                           int64_t targetAvatarDeckId) {
  ThumbnailRegisterApiRequest request;
  request.imageFileBase64 = imageFileBase64;
  request.thumbnailRegistrationType = thumbnailRegistrationType;
  request.targetUserGardenIdList = ListOfTarget(targetUserGardenId);
  // The event id lands in the fashion contest list, so it has to be a contest's id.
  request.targetFashionContestIdList = ListOfTarget(targetEventId);
  request.targetAvatarDeckIdList = ListOfTarget(targetAvatarDeckId);
  return Send(request);
}

}  // namespace velmora::APIConnection
