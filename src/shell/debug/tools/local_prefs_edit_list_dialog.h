// Edits a stored text of comma-separated items, item by item.
#pragma once

#include <memory>
#include <string>

#include "shell/debug/tools/local_prefs_tools.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct LocalPrefsEditListDialogRequest : GenericDialogParamBase {
  std::string title;
  // The viewer's own row, which the editor changes.
  std::shared_ptr<LocalPrefsData> localPrefsData;
};

struct LocalPrefsEditListDialogResponse {
  // Whether the stored text was written.
  bool isUpdated = false;
};

namespace LocalPrefsEditListDialogFactory {
Observable<LocalPrefsEditListDialogResponse> Create(LocalPrefsEditListDialogRequest request);
}

}  // namespace velmora
