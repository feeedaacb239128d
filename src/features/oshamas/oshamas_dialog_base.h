// What the requests of the Oshamas dialogs have in common.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct OshamasDialogBaseDialogRequest : GenericDialogParamBase {
  int64_t oshamasId = 0;  // 0 for the event that is open now.
};

}  // namespace velmora
