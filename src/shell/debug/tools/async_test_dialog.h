// Measures how long icons take to be made one after another.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct AsyncTestDialogRequest : GenericDialogParamBase {};

struct AsyncTestDialogResponse {};

namespace AsyncTestDialogFactory {
Observable<AsyncTestDialogResponse> Create(AsyncTestDialogRequest request);
}

}  // namespace velmora
