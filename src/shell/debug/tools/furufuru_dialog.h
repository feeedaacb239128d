// Tries out the shake detector.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct FurufuruDialogRequest : GenericDialogParamBase {};

struct FurufuruDialogResponse {};

namespace FurufuruDialogFactory {
Observable<FurufuruDialogResponse> Create(FurufuruDialogRequest request);
}

}  // namespace velmora
