// Works all the mines, or catches all the animals, at once and for a price.
#pragma once

#include "records/user/progress.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct MaterialLabDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  UserMaterialPurchaseHistoryInfo userMaterialPurchaseHistory;
};

struct MaterialLabDialogResponse {};

namespace MaterialLabDialogFactory {
Observable<MaterialLabDialogResponse> Create(MaterialLabDialogRequest request);
}

}  // namespace velmora
