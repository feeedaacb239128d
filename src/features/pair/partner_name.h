// A former partner goes by the name they had when the pair ended.
#pragma once

#include <string>

#include "records/user/account.h"
#include "services/util/text_util.h"

namespace velmora::PartnerName {

inline std::string AtWithdrawal(const UserDetailInfo& detail, DateTime pairWithdrawnDateTime) {
  return TextUtil::ShownUserName(pairWithdrawnDateTime < detail.renameTime ? detail.beforeName : detail.name);
}

}  // namespace velmora::PartnerName
