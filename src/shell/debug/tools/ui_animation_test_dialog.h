// Tunes the speeds of the interface's animations while the app runs.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct UIAnimationTestDialogRequest : GenericDialogParamBase {};

struct UIAnimationTestDialogResponse {};

namespace UIAnimationTestDialogFactory {
Observable<UIAnimationTestDialogResponse> Create(UIAnimationTestDialogRequest request);
}

}  // namespace velmora
