// Tries out the recycling list with many rows.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct InfiniteScrollTestDialogRequest : GenericDialogParamBase {};

struct InfiniteScrollTestDialogResponse {};

namespace InfiniteScrollTestDialogFactory {
Observable<InfiniteScrollTestDialogResponse> Create(InfiniteScrollTestDialogRequest request);
}

}  // namespace velmora
