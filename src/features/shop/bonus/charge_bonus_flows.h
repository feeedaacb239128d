// The campaign that rewards paid orbs, and the flag by which it lights the shop's badge.
#pragma once

#include "features/shop/bonus/charge_bonus_dialog.h"

namespace velmora {

enum class ChargeBonusRewardState { CanReceive, NotReceived, Received };

namespace ChargeBonusUtil {

// Passes on each response of the dialog once its rewards have been received. Empty between campaigns.
Observable<ChargeBonusDialogResponse> OpenChargeBonusDialogObservable();
ChargeBonusRewardState GetChargeBonusRewardState(int64_t rewardId, const std::vector<int64_t>& receivableIdList,
                                                 const std::vector<int64_t>& receivedIdList);
// Asks the server only if this device has seen paid orbs.
Observable<Unit> RefreshReceivableChargeBonusRewardObservable();

}  // namespace ChargeBonusUtil
}  // namespace velmora
