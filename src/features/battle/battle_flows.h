// From the garden into a battle: choosing a stage, then fighting or skipping it.
#pragma once

#include "features/battle/battle_result_dialog.h"

namespace velmora {

class DummyBattleCanvas;

using AfterBattleAction = std::function<void(AfterBattleActionType)>;

// What the battle scene is handed.
struct BattleSceneParameters {
  std::shared_ptr<DummyBattleCanvas> canvas;
  int64_t battleStageId = 0;
  std::vector<ObjeSetMI> objeSetList;
  std::vector<ObjeSetMI> secretObjeSetList;
  int64_t enemyUserId = 0;     // 0 for the stage's own formation.
  AfterBattleAction callback;  // Once, after the scene has closed.
};

namespace BattleUtil {

void OpenBattleDialogAndChallengeBattle();
// Emits once the change of scene has begun. Toasts and notices stay held for the battle scene to release.
Observable<Unit> ChallengeBattleObservable(int64_t battleStageId, std::vector<int64_t> userObjeIdList,
                                           std::vector<int64_t> secretUserObjeIdList, AfterBattleAction callback);
Observable<Unit> SkipBattleObservable(int64_t battleStageId, int skipTimesNum);
// Fetches how many battles the player has started today.
Observable<Unit> StoreChallengedNumObservable(bool isShowLoadingView);

// After a stage's first clear: the notice of an achievement pack that the battle's progress put on sale, if one did.
// Its shop button answers MoveToShop; closing it, or no pack, answers None.
Observable<AfterBattleActionType> OfferReleasedAchievementPackObservable();
// The shop on its recommended tab, at the pack that the battles released (the first pack when none is due).
void OpenAchievementPackShop();

}  // namespace BattleUtil
}  // namespace velmora
