// Announces the partner's new requests.
#pragma once

#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct CoaxReceiveDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::vector<int64_t> avatarEquipmentIdList;  // A queued notice fills this at its turn.
};

struct CoaxReceiveDialogResponse {};

namespace CoaxReceiveDialogFactory {
Observable<CoaxReceiveDialogResponse> Create(CoaxReceiveDialogRequest request);
Observable<CoaxReceiveDialogResponse> Push(CoaxReceiveDialogRequest request);
bool IsStacked(int64_t shareUserId);
}  // namespace CoaxReceiveDialogFactory

}  // namespace velmora
