// The battle scene: it lies over the garden, plays one battle after another while the player continues, and gives
// the garden back however the battle ends.
#pragma once

#include "base/hold.h"
#include "features/battle/battle_flows.h"
#include "services/core/scenes/scene_loadable.h"

namespace velmora {

class BattleGroundProperty;
class BattleMainEffect;
class BattlePlayer;
class TitleCloud;

class BattleGameController : public ISceneLoadable {
 public:
  Observable<Unit> Activate(SceneParameters parameters) override;
  Observable<Unit> Deactivate() override;
  void OnLoadComplete() override;

  // Between two battles of a run: the music of the new stage and the change of the show, side by side.
  static Observable<Unit> ChangeStageWithMusicObservable(std::shared_ptr<BattleMainEffect> effect,
                                                         int64_t battleStageId);

 private:
  Observable<Unit> PlayObservable();
  Observable<Unit> InitObservable();
  Observable<BattleResultInfo> BattleExecuteObservable(bool isSkip);
  // The stage's own music, unless it is the one already playing.
  static Observable<Unit> SwitchBattleMusicObservable(std::string music);
  void Leave();

  BattleSceneParameters _battle;
  std::vector<int64_t> _objeIdList;
  std::vector<int64_t> _secretObjeIdList;
  std::shared_ptr<TitleCloud> _cloud;
  std::shared_ptr<BattleGroundProperty> _battleGroundProperty;
  std::shared_ptr<BattleMainEffect> _effect;
  AfterBattleActionType _actionType = AfterBattleActionType::None;
  Hold _inputHold;
  Hold _cameraHold;
  bool _isLeaving = false;
  bool _isDeactivated = false;
};

}  // namespace velmora
