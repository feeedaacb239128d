// One entry of a contest: a user alone, or with their partner.
#pragma once

#include <optional>

#include "records/user/user_data.h"

namespace velmora {

struct FashionContestUnit {
  int64_t fashionContestCandidateId = 0;
  int point = 0;
  UserDataInfo userDataProfile;
  std::optional<UserDataInfo> shareUserDataProfile;
  int64_t userGardenId = 0;
  int64_t shareUserGardenId = 0;
};

}  // namespace velmora
