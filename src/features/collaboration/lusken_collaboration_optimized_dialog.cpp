#include "features/collaboration/lusken_collaboration_optimized_dialog.h"

#include "base/lists.h"
#include "garden/scene/hidden_panels.h"
#include "master/tables/campaign.h"
#include "server/records/qen_env.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<LuskenCollaborationOptimizedDialogResponse> LuskenCollaborationOptimizedDialogFactory::Create(
    LuskenCollaborationOptimizedDialogRequest request) {
  if (!request.userLuskenCollaborationQuestList) {
    request.userLuskenCollaborationQuestList =
        CreateDummyUserLuskenCollaborationQuestList(*request.luskenCollaboration);
  }
  const Observable<LuskenCollaborationOptimizedDialogResponse> dialog =
      ViewNotBuiltYet("LuskenCollaborationOptimizedDialogUIScript", DialogOptions{.displayingOnDialog = false});
  return WithGardenPanelsHidden(dialog, [](const LuskenCollaborationOptimizedDialogResponse& response) {
    return response.result != LuskenCollaborationDialogResultType::Receive;
  });
}

UserLuskenCollaborationQuestList LuskenCollaborationOptimizedDialogFactory::CreateDummyUserLuskenCollaborationQuestList(
    const LuskenCollaborationMB& collaboration) {
  return Map(collaboration.initialLuskenCollaborationQuestIdList, [&collaboration](int64_t questId) {
    UserLuskenCollaborationQuestInfo quest;
    quest.id = quest.luskenCollaborationQuestId = questId;
    quest.luskenCollaborationId = collaboration.id;
    quest.completeTime = quest.receiveTime = QenEnv::Epoch();
    return quest;
  });
}

}  // namespace velmora
