// Shows the presents just received from one partner.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "master/item.h"
#include "records/qen_env.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct PresentReceiveDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::vector<ItemMI> rewardItemList;
  bool isForcePick = false;
  DateTime pairWithdrawnDateTime = QenEnv::Epoch();  // Set for a parting present.
};

struct PresentReceiveDialogResponse {};

namespace PresentReceiveDialogFactory {
Observable<PresentReceiveDialogResponse> Create(PresentReceiveDialogRequest request);
}

}  // namespace velmora
