// Hands over the items that are left from a dissolved pair.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "master/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PairWithdrawnRewardReceiveDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::vector<ItemMI> rewardItemList;
  DateTime pairWithdrawnDateTime;  // The partner goes by the name they had then.
};

struct PairWithdrawnRewardReceiveDialogResponse {};

namespace PairWithdrawnRewardReceiveDialogFactory {
Observable<PairWithdrawnRewardReceiveDialogResponse> Create(PairWithdrawnRewardReceiveDialogRequest request);
Observable<PairWithdrawnRewardReceiveDialogResponse> Push(PairWithdrawnRewardReceiveDialogRequest request);
bool IsStacked(int64_t shareUserId);
}  // namespace PairWithdrawnRewardReceiveDialogFactory

}  // namespace velmora
