// Edits the stored filter of the obje box, or that of the select window.
#pragma once

#include "platform/ui/controls.h"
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

// The filter button of a window: lit, and saying so, while that window's stored filter narrows its list.
void ShowObjeFilterButton(const Button& button, const Label& text, ObjeFilterTargetType target);

}  // namespace velmora
