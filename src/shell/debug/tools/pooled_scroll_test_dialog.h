// Tries out the cell scroller with rows of differing heights.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct PooledScrollTestDialogRequest : GenericDialogParamBase {};

struct PooledScrollTestDialogResponse {};

namespace PooledScrollTestDialogFactory {
Observable<PooledScrollTestDialogResponse> Create(PooledScrollTestDialogRequest request);
}

}  // namespace velmora
