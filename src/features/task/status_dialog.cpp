#include "features/task/status_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<StatusDialogResponse> StatusDialogFactory::Create(StatusDialogRequest) {
  return ViewNotBuiltYet("StatusDialogUIScript");
}

}  // namespace velmora
