// Tries out matching by location.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct GpsDialogRequest : GenericDialogParamBase {};

struct GpsDialogResponse {};

namespace GpsDialogFactory {
Observable<GpsDialogResponse> Create(GpsDialogRequest request);
}

}  // namespace velmora
