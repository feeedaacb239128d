// Tries out the picture dialog on pictures of several shapes.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct CommonSpriteTestDialogRequest : GenericDialogParamBase {};

struct CommonSpriteTestDialogResponse {};

namespace CommonSpriteTestDialogFactory {
Observable<CommonSpriteTestDialogResponse> Create(CommonSpriteTestDialogRequest request);
}

}  // namespace velmora
