// The quests of an achievement pack. It reports each wish to receive a reward, and stays open until No.
#pragma once

#include <functional>
#include <vector>

#include "records/user/event.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AchievementPackMB;

enum class AchievementPackQuestDialogResultType { No, Receive };

struct AchievementPackQuestDialogRequest : GenericDialogParamBase {
  const AchievementPackMB* achievementPack = nullptr;
  std::vector<UserAchievementPackQuestInfo> userAchievementPackQuestList;
};

struct AchievementPackQuestDialogResponse {
  UserAchievementPackQuestInfo userAchievementPackQuest;
  std::function<void(std::vector<UserAchievementPackQuestInfo>)> refreshUserAchievementPackQuestListAction;
  AchievementPackQuestDialogResultType result{};
};

namespace AchievementPackQuestDialogFactory {
Observable<AchievementPackQuestDialogResponse> Create(AchievementPackQuestDialogRequest request);
}

}  // namespace velmora
