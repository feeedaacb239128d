// Previews the rewards of the VIP level that follows the one given.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct NextVipUpDialogRequest : GenericDialogParamBase {
  int vipLevel = 0;
};

struct NextVipUpDialogResponse {};

namespace NextVipUpDialogFactory {
Observable<NextVipUpDialogResponse> Create(NextVipUpDialogRequest request);
}

}  // namespace velmora
