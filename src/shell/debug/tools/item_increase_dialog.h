// The item grant's preset buttons alone.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct ItemIncreaseDialogRequest : GenericDialogParamBase {};

struct ItemIncreaseDialogResponse {};

namespace ItemIncreaseDialogFactory {
Observable<ItemIncreaseDialogResponse> Create(ItemIncreaseDialogRequest request = {});
}

}  // namespace velmora
