// The quests of a collaboration. It reports each wish to receive a reward and stays open for more.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "records/user/event.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct LuskenCollaborationMB;

enum class LuskenCollaborationDialogResultType { No, Receive, Collaboration };

using UserLuskenCollaborationQuestList = std::vector<UserLuskenCollaborationQuestInfo>;

struct LuskenCollaborationOptimizedDialogRequest : GenericDialogParamBase {
  const LuskenCollaborationMB* luskenCollaboration = nullptr;
  std::optional<UserLuskenCollaborationQuestList>
      userLuskenCollaborationQuestList;                                // If absent, the first quests are shown.
  std::optional<UserLuskenCollaborationInfo> userLuskenCollaboration;  // Absent until the player has registered.
};

struct LuskenCollaborationOptimizedDialogResponse {
  UserLuskenCollaborationQuestInfo userLuskenCollaborationQuest;
  std::function<void(UserLuskenCollaborationQuestList)> refreshUserLuskenCollaborationQuestListAction;
  LuskenCollaborationDialogResultType result{};
};

// The quests still to be received, completed ones first, then by quest.
UserLuskenCollaborationQuestList LuskenCollaborationQuestRows(const UserLuskenCollaborationQuestList& quests);

namespace LuskenCollaborationOptimizedDialogFactory {
Observable<LuskenCollaborationOptimizedDialogResponse> Create(LuskenCollaborationOptimizedDialogRequest request);
// The collaboration's first quests, none of them completed.
UserLuskenCollaborationQuestList CreateDummyUserLuskenCollaborationQuestList(
    const LuskenCollaborationMB& collaboration);
}  // namespace LuskenCollaborationOptimizedDialogFactory

}  // namespace velmora
