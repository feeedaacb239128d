// Explains why a further slot for a partner is locked.
#pragma once

#include "rules/heartplot.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class LockedHeartplotDialogResultType { Shop, OK };

struct LockedHeartplotDialogRequest : GenericDialogParamBase {
  HeartplotLockType lockType{};
};

struct LockedHeartplotDialogResponse {
  LockedHeartplotDialogResultType result{};
};

namespace LockedHeartplotDialogFactory {
Observable<LockedHeartplotDialogResponse> Create(LockedHeartplotDialogRequest request);
}

}  // namespace velmora
