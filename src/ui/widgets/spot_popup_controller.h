// The announcement pages that the master data attaches to a screen by its tag.
#pragma once

#include <string_view>

#include "base/observable.h"

namespace velmora::SpotPopupController {

// Shows those that are due at the call, one after another, and emits when the last is closed. None in a tutorial.
Observable<Unit> DisplaySpotPopupObservable(std::string_view targetName);

}  // namespace velmora::SpotPopupController
