// Announces an obje that has become available.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct ObjeOpenDialogRequest : GenericDialogParamBase {
  int64_t objeId = 0;
};

struct ObjeOpenDialogResponse {};

namespace ObjeOpenDialogFactory {
Observable<ObjeOpenDialogResponse> Create(ObjeOpenDialogRequest request);
}

}  // namespace velmora
