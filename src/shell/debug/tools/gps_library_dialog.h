// Reads out the device's location.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct GpsLibraryDialogRequest : GenericDialogParamBase {};

struct GpsLibraryDialogResponse {};

namespace GpsLibraryDialogFactory {
Observable<GpsLibraryDialogResponse> Create(GpsLibraryDialogRequest request);
}

}  // namespace velmora
