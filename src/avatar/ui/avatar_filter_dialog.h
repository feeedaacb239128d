// Edits one of the stored filters of avatar items.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

enum class AvatarFilterTargetType { Avatar, Exchange, Present };

struct AvatarFilterDialogRequest : GenericDialogParamBase {
  AvatarFilterTargetType filterTargetType{};
};

using AvatarFilterDialogResponse = CommonDialogResponse;

namespace AvatarFilterDialogFactory {
Observable<AvatarFilterDialogResponse> Create(AvatarFilterDialogRequest request);
}

}  // namespace velmora
