// The sheets of a player's picture book.

#include "devserver/core/endpoint.h"
#include "server/records/endpoints/picturebook.h"

namespace velmora::devserver {
namespace {

PicturebookGetSheetListApiResponse GetSheetList(Call& call, const PicturebookGetSheetListApiRequest&) {
  return {.userPicturebookSheetList = call.player().All<UserPicturebookSheetInfo>().ToVector()};
}

const Endpoints kEndpoints{GetSheetList};

}  // namespace
}  // namespace velmora::devserver
