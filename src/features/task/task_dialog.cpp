#include "features/task/task_dialog.h"

#include "garden/scene/hidden_panels.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<TaskDialogResponse> TaskDialogFactory::Create(TaskDialogRequest) {
  const Observable<TaskDialogResponse> dialog = ViewNotBuiltYet(
      "TaskDialogUIScript", DialogOptions{.displayingOnDialog = false, .animationType = DialogAnimationType::Left});
  return WithGardenPanelsHidden(dialog, [](const TaskDialogResponse& response) { return response.userTaskId == 0; });
}

}  // namespace velmora
