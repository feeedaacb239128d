// The show of a battle on the battle ground: seeds planted on both sides, crops growing while the objes act, the
// harvest, the points and the outcome, then the reward and the dialog that says what comes next.
#pragma once

#include <memory>
#include <vector>

#include "base/observable.h"
#include "features/battle/battle_result_dialog.h"
#include "master/tables/battle.h"
#include "platform/world/world_object.h"

namespace velmora {

class BattleBirdProperty;
class BattleGroundProperty;
class BattlePlayer;
class BattleResultPanel;
class GardenFarmProperty;
class SceneObject;

class BattleMainEffect {
 public:
  BattleMainEffect();
  ~BattleMainEffect();

  // Completes when the bird has taken its place.
  Observable<Unit> InitObservable(int64_t battleStageId, std::shared_ptr<BattleGroundProperty> ground,
                                  std::vector<ObjeSetMI> objeSetList, std::vector<ObjeSetMI> secretObjeSetList,
                                  std::shared_ptr<BattlePlayer> player, std::shared_ptr<BattlePlayer> enemyPlayer);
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

  const std::shared_ptr<BattleResultPanel>& panel() const { return _panel; }

 private:
  void PlayStartEffect();
  Observable<Unit> PlayShowObservable(std::vector<UserBattleCropResultInfo> myResults,
                                      std::vector<UserBattleCropResultInfo> enemyResults);
  Observable<Unit> PlayPlantSeedEffect(std::vector<UserBattleCropResultInfo> myResults,
                                       std::vector<UserBattleCropResultInfo> enemyResults);
  Observable<Unit> PlantSide(bool isMine, std::vector<UserBattleCropResultInfo> results);
  Observable<Unit> PlayGrowHarvestEffect(std::vector<UserBattleCropResultInfo> myResults,
                                         std::vector<UserBattleCropResultInfo> enemyResults);
  Observable<Unit> GrowPlot(std::shared_ptr<GardenFarmProperty> farm, bool isMine, int plot, RarityType rarity,
                            double first, double second);
  Observable<Unit> PlayHarvestEffect(std::vector<UserBattleCropResultInfo> myResults,
                                     std::vector<UserBattleCropResultInfo> enemyResults);
  Observable<Unit> SkipObservable();
  Observable<BattleResultInfo> PlayEndEffect(std::vector<UserBattleCropResultInfo> myResults,
                                             std::vector<UserBattleCropResultInfo> enemyResults, bool isWin,
                                             bool isSkipped);
  Observable<BattleResultInfo> ReceiveObservable(bool isWin);
  Observable<Unit> ResetObservable();
  void RemoveCrops();
  void SetBirdInFront(bool isFront);

  // Each screen effect takes the place of the one before.
  void PlayScreenEffect(Subscription (*play)(const SceneObject&));
  void DisposeEffect();

  std::shared_ptr<BattleResultPanel> _panel;
  const BattleStageMB* _stage = nullptr;
  std::vector<std::shared_ptr<GardenFarmProperty>> _myFarmPropertyList;
  std::vector<std::shared_ptr<GardenFarmProperty>> _enemyFarmPropertyList;
  std::vector<ObjeSetMI> _objeSetList;
  std::vector<ObjeSetMI> _secretObjeSetList;
  std::shared_ptr<BattlePlayer> _player;
  std::shared_ptr<BattlePlayer> _enemyPlayer;
  std::shared_ptr<BattleBirdProperty> _bird;
  std::vector<WorldObject> _ripeMarks;
  std::vector<Subscription> _effects;
};

}  // namespace velmora
