// Picks the region of Japan in which the player lives.
#pragma once

#include "base/observable.h"

namespace velmora {

struct ResidenceDialogResponse {
  int64_t residenceId = 0;
};

namespace ResidenceDialogFactory {
Observable<ResidenceDialogResponse> Create();
}

}  // namespace velmora
