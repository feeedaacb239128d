// Celebrates a new VIP level.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct VipUpDialogRequest : GenericDialogParamBase {
  int vipLevel = 0;
};

struct VipUpDialogResponse {};

namespace VipUpDialogFactory {
Observable<VipUpDialogResponse> Create(VipUpDialogRequest request);
}

}  // namespace velmora
