// Whether a user is kept from chatting.
#pragma once

#include "records/user/account.h"

namespace velmora::ChatUtil {

bool IsChatRestriction(const UserDetailInfo& userDetail, DateTime now = QenEnv::Now());

}  // namespace velmora::ChatUtil
