// Shows a shared garden's timeline, as its partners see it.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct TimelineTestDialogRequest : GenericDialogParamBase {
  int64_t userGardenId = 0;
};

struct TimelineTestDialogResponse {};

namespace TimelineTestDialogFactory {
Observable<TimelineTestDialogResponse> Create(TimelineTestDialogRequest request);
}

}  // namespace velmora
