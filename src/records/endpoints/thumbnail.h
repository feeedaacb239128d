// Uploading pictures of the user's avatar.
#pragma once

#include <string>
#include <vector>

#include "master/enums/avatar.h"
#include "records/api_base.h"

namespace velmora {

// Uploads an avatar picture along with the places it is meant for: gardens, contests and avatar
// decks.
struct ThumbnailRegisterApiResponse : VelmoraApiResponse {};

struct ThumbnailRegisterApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "thumbnail/register";
  using Response = ThumbnailRegisterApiResponse;

  // Base64 turns 3 bytes into 4 characters, so a PNG of 300,000 bytes becomes a string of 400,000;
  // keep that in mind when choosing a picture size.
  std::string imageFileBase64;  // A PNG file.
  bool ignoreRegisterFashionContest = false;
  ThumbnailRegistrationType thumbnailRegistrationType{};
  // The three target lists are independent and start empty.
  std::vector<int64_t> targetUserGardenIdList;
  std::vector<int64_t> targetFashionContestIdList;  // Fashion contests or Oshamas events.
  std::vector<int64_t> targetAvatarDeckIdList;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, imageFileBase64, ignoreRegisterFashionContest, thumbnailRegistrationType,
                       targetUserGardenIdList, targetFashionContestIdList, targetAvatarDeckIdList)
};

}  // namespace velmora
