// Looks for a user by player id.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct IdSearchDialogRequest : GenericDialogParamBase {};

struct IdSearchDialogResponse {};

namespace IdSearchDialogFactory {
Observable<IdSearchDialogResponse> Create(IdSearchDialogRequest request);
}

}  // namespace velmora
