// Looks for users nearby.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct GpsMatchingDialogRequest : GenericDialogParamBase {};

struct GpsMatchingDialogResponse {
  int64_t userGardenId = 0;  // Of a pair formed in the dialog, else 0.
};

namespace GpsMatchingDialogFactory {
Observable<GpsMatchingDialogResponse> Create(GpsMatchingDialogRequest request);
}

}  // namespace velmora
