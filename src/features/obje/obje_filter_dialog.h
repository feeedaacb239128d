// Edits the stored filter of the obje box, or that of the select window.
#pragma once

#include "ui/dialogs/common_dialog.h"

namespace velmora {

enum class ObjeFilterTargetType { Box, Select };

struct ObjeFilterDialogRequest : GenericDialogParamBase {
  ObjeFilterTargetType filterTargetType{};
};

using ObjeFilterDialogResponse = CommonDialogResponse;

namespace ObjeFilterDialogFactory {
Observable<ObjeFilterDialogResponse> Create(ObjeFilterDialogRequest request);
}

}  // namespace velmora
