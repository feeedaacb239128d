// Shows one piece of avatar equipment.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct AvatarPartsDetailDialogRequest : GenericDialogParamBase {
  int64_t avatarEquipmentId = 0;
};

struct AvatarPartsDetailDialogResponse {};

namespace AvatarPartsDetailDialogFactory {
Observable<AvatarPartsDetailDialogResponse> Create(AvatarPartsDetailDialogRequest request);
}

}  // namespace velmora
