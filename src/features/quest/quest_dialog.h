// The quests. It reports each wish to receive a reward, and stays open until it answers with no quest.
#pragma once

#include <functional>
#include <vector>

#include "records/user/progress.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct QuestDialogRequest : GenericDialogParamBase {
  std::vector<UserQuestInfo> userQuestList;
};

struct QuestDialogResponse {
  int64_t userQuestId = 0;
  // Called once the server has granted the reward, before the list is refreshed.
  std::function<void()> receivedAction;
  std::function<void(std::vector<UserQuestInfo>)> refreshUserQuestListAction;
};

namespace QuestDialogFactory {
Observable<QuestDialogResponse> Create(QuestDialogRequest request);
}

}  // namespace velmora
