// The least that a dialog can be, for the developer tools to try the framework with.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct TemplateDialogRequest : GenericDialogParamBase {};

namespace TemplateDialogFactory {
Observable<Unit> Create(TemplateDialogRequest request = {});
}

}  // namespace velmora
