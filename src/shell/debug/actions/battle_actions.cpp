// The developer tools of battles: the battle scene over the garden, and the battle dialogs with made-up stages.
#include "features/battle/battle_filtered_material_dialog.h"
#include "features/battle/battle_flows.h"
#include "features/battle/battle_formation_detail_dialog.h"
#include "features/battle/battle_result_dialog.h"
#include "features/battle/battle_select_formation_dialog.h"
#include "features/battle/battle_select_stage_dialog.h"
#include "master/master_record.h"
#include "master/tables/battle.h"
#include "records/qen_env.h"
#include "services/core/scenes/scene_loader.h"
#include "shell/debug/actions/action_sets.h"
#include "ui/covers/dummy_canvas.h"
#include "ui/framework/layers.h"
#include "ui/framework/ui_manager.h"

namespace velmora::DebugActionSets {
namespace {

// Stages 1 to 5, the marked ones cleared now and the others never.
std::vector<UserBattleInfo> MadeUpStages(std::initializer_list<bool> cleared) {
  std::vector<UserBattleInfo> stages;
  int64_t stage = 1;
  for (const bool isCleared : cleared) {
    UserBattleInfo battle{.id = stage, .battleStageId = stage};
    battle.completeTime = isCleared ? QenEnv::Now() : QenEnv::Epoch();
    stages.push_back(battle);
    ++stage;
  }
  return stages;
}

Observable<Unit> LoadBattleScene() {
  co_await UIManager::CloseDialogObservable();
  const auto canvas = UIManager::CreateContent<DummyBattleCanvas>(UIManager::WindowParent());
  const auto scene = SceneLoader::loadedController();
  if (!scene) co_return {};
  scene->param.dummyCanvas = canvas;
  // The battle scene cannot start without a stage: the first one, with no formation.
  const BattleStageMB* stage = GetMasterOf<BattleStageMB>().GetAt(0);
  scene->param.battle = std::make_shared<BattleSceneParameters>(
      BattleSceneParameters{.canvas = canvas, .battleStageId = stage ? stage->id : 0});
  co_await canvas->PlayFadeInAnimationObservable();
  SceneLoader::ChangeScene(SceneType::Battle, true);
  co_return {};
}

void OpenResult() {
  BattleResultDialogRequest request;
  request.isWin = true;
  request.type = CommonDialogInfo::DialogType::Information;
  request.yesButtonText = "再挑戦する";
  request.noButtonText = "OK";
  for (const auto [materialId, num] : {std::pair{4, 5}, {5, 10}, {6, 15}}) {
    auto material = std::make_shared<UserMaterialInfo>();
    material->materialId = materialId;
    material->num = num;
    request.userItemList.push_back(material);
  }
  request.challengedNum = 3;
  request.vipLevel = 5;
  // The dialog reads the stage it was fought on: the first one.
  if (const BattleStageMB* stage = GetMasterOf<BattleStageMB>().GetAt(0)) request.battleStageId = stage->id;
  BattleResultDialogFactory::Create(std::move(request)).Subscribe();
}

EntryList Entries() {
  using enum DebugCategory;
  return {
      MakeEntry(Develop, "Battle Load", [] { LoadBattleScene().Subscribe(); }),
      MakeEntry(Develop, "Battle unLoad",
                [] { SceneLoader::UnLoadAdditiveSceneAsObservable(SceneType::Battle).Subscribe(); }),
      MakeEntry(Battle, "バトル ステージ 選択",
                [] {
                  BattleSelectStageDialogFactory::Create(
                      {.userBattleList = MadeUpStages({true, true, true, true, false}), .challengedNum = 1})
                      .Subscribe();
                }),
      MakeEntry(Battle, "バトル 編成選択", [] { BattleSelectFormationDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Battle, "バトル 編成詳細", [] { BattleFormationDetailDialogFactory::Create({}).Subscribe(); }),
      MakeEntry(Battle, "バトル 報酬受取り", &OpenResult),
      MakeEntry(Battle, "バトル 素材別 ステージ",
                [] {
                  BattleFilteredMaterialDialogFactory::Create(
                      {.materialId = 1, .userBattleList = MadeUpStages({true, false, false, true, false})})
                      .Subscribe();
                }),
  };
}

}  // namespace

std::unique_ptr<ITestAction> Battle() { return Stateless<&Entries>(); }

}  // namespace velmora::DebugActionSets
