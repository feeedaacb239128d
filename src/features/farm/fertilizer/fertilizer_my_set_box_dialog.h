// Composes a set of fertilizers.
#pragma once

#include <vector>

#include "ui/dialogs/common_dialog.h"

namespace velmora {

struct FertilizerMySetBoxDialogRequest : GenericDialogParamBase {
  // Ids ticked when the dialog opens.
  std::vector<int64_t> selectedFertilizerIdList;
};

struct FertilizerMySetBoxDialogResponse {
  // Stays No unless the ok button answers. Yes with an empty list means that the player confirmed
  // with nothing ticked.
  CommonDialogResultType result = CommonDialogResultType::No;
  std::vector<int64_t> selectedFertilizerIdList;  // In display order.
};

namespace FertilizerMySetBoxDialogFactory {
Observable<FertilizerMySetBoxDialogResponse> Create(FertilizerMySetBoxDialogRequest request);
}

}  // namespace velmora
