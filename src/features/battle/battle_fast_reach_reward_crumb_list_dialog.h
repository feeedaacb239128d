// Who reached each stage first, and the crumbs that everyone gets for it. It reports each wish to receive one, and
// stays open until No.
#pragma once

#include <functional>
#include <vector>

#include "master/tables/battle.h"
#include "records/user/battle.h"
#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class BattleFastReachRewardCrumbListDialogResultType { No, Receive };

// The list shows the receivable rows first, then those nobody has reached, then those received.
enum class BattleCrumbRewardState { Completed = 1, NotCleared = 2, Received = 3 };

BattleCrumbRewardState GetBattleCrumbRewardState(const BattleFastReachRewardMB& row,
                                                 const std::vector<UserBattleFastReachRewardInfo>& reached,
                                                 const std::vector<int64_t>& receivedIdList);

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
