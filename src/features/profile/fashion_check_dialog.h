// Shows the avatar cards of two users side by side.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct FashionCheckDialogRequest : GenericDialogParamBase {
  int64_t leftUserId = 0;
  int64_t rightUserId = 0;
};

struct FashionCheckDialogResponse {};

namespace FashionCheckDialogFactory {
Observable<FashionCheckDialogResponse> Create(FashionCheckDialogRequest request);
}

}  // namespace velmora
