// The quests of the achievement packs: every player has a record of each, completed once its garden task is done or its
// battle score is reached, and its reward is received once.

#include <algorithm>

#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"
#include "devserver/services/tasks.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "master/tables/campaign.h"
#include "records/endpoints/campaign.h"
#include "records/user/battle.h"

namespace velmora::devserver {
namespace {

// Keeps one record per player for each quest of each achievement pack and moves it from challenged
// to completed to received. Both endpoints run Refresh first, which adds absent records and stamps
// completeTime on those whose goal IsCleared finds met, so progress is noticed when the player
// fetches or receives. QuestReceive then relies on those stamps: it checks the times on the
// record, not the goal itself. A time at or before the epoch means that the step has not happened
// yet.
int64_t BestProgressScore(Player player) {
  int64_t best = 0;
  for (const UserBattleInfo& battle : player.All<UserBattleInfo>().ToVector()) {
    if (battle.totalClearNum == 0) continue;
    if (const BattleStageMB* stage = GetMasterOf<BattleStageMB>().Get(battle.battleStageId)) {
      best = std::max<int64_t>(best, stage->progressScore);
    }
  }
  return best;
}

// A quest with a target task looks at nothing else, and one garden of the player that has
// completed the task is enough. Without a task, a target score of 0 or less does not count as met;
// otherwise a player with no cleared stage, whose best score is 0, would pass at once.
bool IsCleared(Player player, const AchievementPackQuestMB& quest) {
  if (quest.targetTaskId != 0) {
    const auto gardens = player.gardens();
    return std::ranges::any_of(gardens, [&](Garden garden) { return HasCompleted(garden, quest.targetTaskId); });
  }
  return quest.targetBattleStageProgressScore > 0 && BestProgressScore(player) >= quest.targetBattleStageProgressScore;
}

// Adds the records that are missing and completes those whose goal has been reached since.
std::vector<UserAchievementPackQuestInfo> Refresh(Player player) {
  auto& records = player.All<UserAchievementPackQuestInfo>();
  for (const AchievementPackMB& pack : GetMasterOf<AchievementPackMB>()) {
    for (const int64_t questId : pack.achievementPackQuestIdList) {
      UserAchievementPackQuestInfo* record = records.Find([&](const UserAchievementPackQuestInfo& held) {
        return held.achievementPackId == pack.id && held.achievementPackQuestId == questId;
      });
      if (!record) {
        record = &records.Add({.userId = player.id(),
                               .achievementPackId = pack.id,
                               .achievementPackQuestId = questId,
                               .challengeTime = QenEnv::Now()});
      }
      const AchievementPackQuestMB* quest = GetMasterOf<AchievementPackQuestMB>().Get(questId);
      // The stamp is set once and kept, so a goal that later stops being met does not undo it. A
      // quest id without a master row keeps its record but is not completed.
      if (record->completeTime <= QenEnv::Epoch() && quest && IsCleared(player, *quest)) {
        record->completeTime = QenEnv::Now();
      }
    }
  }
  return records.ToVector();
}

AchievementPackFetchApiResponse Fetch(Call& call, const AchievementPackFetchApiRequest&) {
  return {.userAchievementPackQuestList = Refresh(call.player())};
}

AchievementPackQuestReceiveApiResponse QuestReceive(Call& call, const AchievementPackQuestReceiveApiRequest& request) {
  const Player player = call.player();
  Refresh(player);
  auto& records = player.All<UserAchievementPackQuestInfo>();
  AchievementPackQuestReceiveApiResponse response;
  for (const int64_t id : request.userAchievementPackQuestIdList) {
    UserAchievementPackQuestInfo* record = records.Find(&UserAchievementPackQuestInfo::id, id);
    if (!record) Refuse("Quest not found");
    // An id listed twice in one request is refused here, because its first pass has already set
    // receiveTime.
    if (record->receiveTime > QenEnv::Epoch()) Refuse("Already received");
    if (record->completeTime <= QenEnv::Epoch()) Refuse("Not completed");
    record->receiveTime = QenEnv::Now();
    const AchievementPackQuestMB& quest = GetMasterOf<AchievementPackQuestMB>().Require(record->achievementPackQuestId);
    for (const ItemMI& item : quest.rewardItemList) AddReward(response.rewardItemList, item);
  }
  Grant(player, response.rewardItemList);
  return response;
}

const Endpoints kEndpoints{Fetch, QuestReceive};

}  // namespace
}  // namespace velmora::devserver
