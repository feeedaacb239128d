// Achievement packs: sets of quests that garden tasks and battle stages clear.
#pragma once

#include "features/shop/bonus/achievement_pack_quest_dialog.h"
#include "master/enums/item.h"

namespace velmora {

struct AchievementPackQuestMB;

enum class AchievementPackQuestState { Completed = 1, NotCleared, Received };
enum class AchievementPackReleaseDialogTimingType { AfterBattle, OpenShop };

namespace AchievementPackUtil {

// These light the shop's badge for a quest that has just been cleared, without asking the server.
void UpdateReceivableAchievementPackBadgeByTaskId(int64_t taskId);
void UpdateReceivableAchievementPackBadgeByBattleStageProgressScore(int64_t battleStageProgressScore);
void UpdateReceivableAchievementPackBadge(const AchievementPackQuestMB& quest);

// These pass on each response of the dialog once its reward has been received.
Observable<AchievementPackQuestDialogResponse> OpenAchievementPackQuestDialogObservable(int64_t shopItemId);
Observable<AchievementPackQuestDialogResponse> CreateAchievementPackQuestDialogObservable(
    const AchievementPackMB& pack, std::vector<UserAchievementPackQuestInfo> userQuestList);

AchievementPackQuestState GetAchievementPackQuestState(const UserAchievementPackQuestInfo& userQuest);
// The pack that the last battle, or the purchase of other packs, has put on sale.
std::optional<PropertyType> GetJustReleaseAchievementPackType(AchievementPackReleaseDialogTimingType timing);

}  // namespace AchievementPackUtil
}  // namespace velmora
