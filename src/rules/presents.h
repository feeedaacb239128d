// The entries of the present box that the app takes in without being asked.
#pragma once

#include <vector>

#include "records/user/user_data.h"

namespace velmora::PresentUtil {

// The hearts that partners have shared.
std::vector<int64_t> GetSharedHeartIdList(const UserDataInfo& data);
// What is left of a partner's gifts when the pair ends. Gacha tickets stay in the box.
std::vector<int64_t> GetUnreceivedPresentIdList(const UserDataInfo& data, int64_t shareUserId);

}  // namespace velmora::PresentUtil
