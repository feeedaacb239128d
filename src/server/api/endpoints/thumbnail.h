// The calls for uploading pictures of the user's avatar.
#pragma once

#include <string>

#include "base/observable.h"
#include "records/endpoints/thumbnail.h"

namespace velmora::APIConnection {

// A target that does not apply is 0.
Observable<ThumbnailRegisterApiResponse> ThumbnailRegister(const std::string& imageFileBase64,
                                                           ThumbnailRegistrationType thumbnailRegistrationType,
                                                           int64_t targetUserGardenId = 0, int64_t targetEventId = 0,
                                                           int64_t targetAvatarDeckId = 0);

}  // namespace velmora::APIConnection
