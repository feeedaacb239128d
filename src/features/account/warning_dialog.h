// Tells a player that what they did goes against the guidelines.
#pragma once

#include "master/enums/user.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct WarningDialogRequest : GenericDialogParamBase {
  SuspiciousActivityType type{};
};

using WarningDialogResponse = CommonDialogResponse;

namespace WarningDialogFactory {
Observable<WarningDialogResponse> Create(WarningDialogRequest request);
Observable<WarningDialogResponse> Push(WarningDialogRequest request);
bool IsStacked(SuspiciousActivityType type);
}  // namespace WarningDialogFactory

}  // namespace velmora
