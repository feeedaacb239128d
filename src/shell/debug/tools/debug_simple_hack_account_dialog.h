// Makes or takes over a test account and brings it to a chosen state in one run.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct DebugSimpleHackAccountDialogRequest : GenericDialogParamBase {};

struct DebugSimpleHackAccountDialogResponse {};

namespace DebugSimpleHackAccountDialogFactory {
Observable<DebugSimpleHackAccountDialogResponse> Create(DebugSimpleHackAccountDialogRequest request);
}

}  // namespace velmora
