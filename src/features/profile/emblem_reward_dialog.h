// Shows the reward of an emblem level.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct EmblemRewardDialogRequest : GenericDialogParamBase {
  int emblemLevel = 0;
};

struct EmblemRewardDialogResponse {};

namespace EmblemRewardDialogFactory {
Observable<EmblemRewardDialogResponse> Create(EmblemRewardDialogRequest request);
}

}  // namespace velmora
