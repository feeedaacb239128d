// When a player may ask the partner for an item of a gacha box.
#pragma once

#include <string_view>
#include <vector>

#include "records/endpoints/gacha.h"
#include "records/user/user_data.h"

namespace velmora::CoaxUtil {

// The text key of the reason why not; empty when the request may be sent.
std::string_view GetSendRefusalKey(const UserDataInfo& data, int64_t currentUserGardenId, const GachaBoxInfo& gachaBox,
                                   const std::vector<UserTaskInfo>& userTaskList, DateTime now = QenEnv::Now());

}  // namespace velmora::CoaxUtil
