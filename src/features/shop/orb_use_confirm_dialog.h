// Asks whether to spend orbs.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct OrbUseConfirmDialogRequest : GenericDialogParamBase {
  std::string title;
  std::string acceptButtonText;
  std::string content;
  int64_t requireOrb = 0;
  std::function<Observable<bool>()> acceptFunc;  // A last check on accepting, if set.
};

struct OrbUseConfirmDialogResponse {
  bool isAccepted = false;
};

namespace OrbUseConfirmDialogFactory {
Observable<OrbUseConfirmDialogResponse> Create(OrbUseConfirmDialogRequest request);
}

}  // namespace velmora
