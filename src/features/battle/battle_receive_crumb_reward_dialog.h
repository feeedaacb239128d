// Shows a crumb reward, and the user who earned it for everyone.
#pragma once

#include <vector>

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct BattleReceiveCrumbRewardDialogRequest : GenericDialogParamBase {
  UserDataInfo userDataProfile;
  std::vector<UserItemPtr> userItemList;
  bool isShowOfferButton = false;
};

struct BattleReceiveCrumbRewardDialogResponse {};

namespace BattleReceiveCrumbRewardDialogFactory {
Observable<BattleReceiveCrumbRewardDialogResponse> Create(BattleReceiveCrumbRewardDialogRequest request);
}

}  // namespace velmora
