// The show of a battle: seeds planted on both sides, crops growing while the objes act, the harvest, the points and
// the outcome, then the reward and the dialog that says what comes next.
#pragma once

#include <memory>
#include <vector>

#include "base/observable.h"
#include "features/battle/battle_result_dialog.h"
#include "master/tables/battle.h"

namespace velmora {

class BattleResultPanel;
class SceneObject;

class BattleMainEffect {
 public:
  BattleMainEffect();
  ~BattleMainEffect();

  void Init(int64_t battleStageId, std::vector<ObjeSetMI> objeSetList, std::vector<ObjeSetMI> secretObjeSetList);
  // Ends at once when the fade-in is done; the skip race is the caller's.
  Observable<Unit> PlayObjeFadeInAnimationObservable();
  Observable<Unit> OnClickSkipButtonObservable() const;
  void ShowSkipButton(bool isShow);
  // Also sets the game clock to the chosen speed while shown.
  void ShowChangeSpeedPanel(bool isShow);
  Observable<BattleResultInfo> PlayEffectObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                    std::vector<UserBattleCropResultInfo> enemyResults, bool isWin,
                                                    bool isSkip);
  Observable<Unit> ChangeStageObservable(int64_t battleStageId);
  void Release();

 private:
  Observable<Unit> PlayShowObservable(std::vector<UserBattleCropResultInfo> myResults,
                                      std::vector<UserBattleCropResultInfo> enemyResults);
  Observable<BattleResultInfo> PlayEndObservable(std::vector<UserBattleCropResultInfo> myResults,
                                                 std::vector<UserBattleCropResultInfo> enemyResults, bool isWin,
                                                 bool isSkipped);

  // Each screen effect takes the place of the one before.
  void PlayScreenEffect(Subscription (*play)(const SceneObject&));
  void DisposeEffect();

  std::shared_ptr<BattleResultPanel> _panel;
  std::vector<Subscription> _effects;
  const BattleStageMB* _stage = nullptr;
  std::vector<ObjeSetMI> _objeSetList;
  std::vector<ObjeSetMI> _secretObjeSetList;
};

}  // namespace velmora
