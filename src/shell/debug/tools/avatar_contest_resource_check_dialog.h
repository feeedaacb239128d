// Shows the pictures of every fashion contest or Oshamas event.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

enum class AvatarContestResourceCheckDialogType { FashionContest, Oshamas };

struct AvatarContestResourceCheckDialogRequest : GenericDialogParamBase {
  AvatarContestResourceCheckDialogType dialogType{};
};

struct AvatarContestResourceCheckDialogResponse {};

namespace AvatarContestResourceCheckDialogFactory {
Observable<AvatarContestResourceCheckDialogResponse> Create(AvatarContestResourceCheckDialogRequest request);
}

}  // namespace velmora
