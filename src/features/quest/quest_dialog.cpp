#include "features/quest/quest_dialog.h"

#include "garden/scene/hidden_panels.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<QuestDialogResponse> QuestDialogFactory::Create(QuestDialogRequest) {
  const Observable<QuestDialogResponse> dialog = ViewNotBuiltYet(
      "QuestDialogUIScript", DialogOptions{.displayingOnDialog = false, .animationType = DialogAnimationType::Right});
  return WithGardenPanelsHidden(dialog, [](const QuestDialogResponse& response) { return response.userQuestId == 0; });
}

}  // namespace velmora
