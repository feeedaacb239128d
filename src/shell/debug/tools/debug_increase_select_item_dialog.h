// Grants chosen items, in a chosen number, to the signed-in user.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct DebugIncreaseSelectItemDialogRequest : GenericDialogParamBase {};

struct DebugIncreaseSelectItemDialogResponse {};

namespace DebugIncreaseSelectItemDialogFactory {
Observable<DebugIncreaseSelectItemDialogResponse> Create(DebugIncreaseSelectItemDialogRequest request);
}

}  // namespace velmora
