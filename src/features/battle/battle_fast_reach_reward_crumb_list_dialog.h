// Who reached each stage first, and the crumbs that everyone gets for it. It reports each wish to receive one, and
// stays open until No.
#pragma once

#include <functional>
#include <vector>

#include "server/records/user/battle.h"
#include "server/records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class BattleFastReachRewardCrumbListDialogResultType { No, Receive };

struct BattleFastReachRewardCrumbListDialogRequest : GenericDialogParamBase {
  std::vector<UserBattleFastReachRewardInfo> userBattleFastReachRewardInfoList;
  std::vector<int64_t> receivedCrumpBattleFastReachRewardIdList;
};

struct BattleFastReachRewardCrumbListDialogResponse {
  int64_t targetBattleFastReachRewardId = 0;
  UserDataInfo fastReachUserProfile;
  std::function<void(std::vector<int64_t> receivedIdList)> refreshListAction;
  BattleFastReachRewardCrumbListDialogResultType result{};
};

namespace BattleFastReachRewardCrumbListDialogFactory {
Observable<BattleFastReachRewardCrumbListDialogResponse> Create(BattleFastReachRewardCrumbListDialogRequest request);
}

}  // namespace velmora
