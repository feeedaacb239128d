// Where the garden's power comes from.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct StatusDialogRequest : GenericDialogParamBase {
  bool isShowHGP = false;  // Opens on the shared garden's points.
};

struct StatusDialogResponse {};

namespace StatusDialogFactory {
Observable<StatusDialogResponse> Create(StatusDialogRequest request);
}

}  // namespace velmora
