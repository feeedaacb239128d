// Lists the keys of the device's key-value store with their values, and edits or deletes them.
#pragma once

#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct LocalPrefsDialogRequest : GenericDialogParamBase {
  // Empty: the last search is shown again.
  std::string initialSearchKey;
};

struct LocalPrefsDialogResponse {};

namespace LocalPrefsDialogFactory {
Observable<LocalPrefsDialogResponse> Create(LocalPrefsDialogRequest request);
}

}  // namespace velmora
