/*
 * Leads the player from a wanted material to a stage dialog, the material shop or an explanatory
 * message. ObtainMaterialObservable makes that choice, and the stage dialog's answer then starts a
 * skip, a battle or nothing. A finished battle can lead back to the same dialog, so the functions
 * form a loop with the material id handed along. The battle list is fetched from the server on
 * each way into the dialog and its progress scores are stored before the dialog opens.
 */
#include "features/battle/material_battle.h"

#include "features/battle/battle_filtered_material_dialog.h"
#include "features/battle/battle_flows.h"
#include "features/shop/open_shop.h"
#include "master/constants/battle.h"
#include "rules/battle.h"
#include "rules/garden_progress.h"
#include "rules/shop.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/battle.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/toast/toast_manager.h"

namespace velmora::BattleUtil {
namespace {

using ApplicationContext::UserData;

constexpr int kObjeGachaTab = 1;  // GachaTabType::Obje.

// Declared ahead because the calls run in a circle: the battle's callback reopens the dialog, and
// the dialog starts the next battle.
Observable<Unit> ReopenBattleFilteredMaterialDialog(int64_t materialId);

// After a battle for the material: Finish offers the stages that drop it again.
void AfterMaterialBattle(int64_t materialId, AfterBattleActionType action) {
  switch (action) {
    // Runs on by itself, since this callback is no coroutine and can't await the dialog.
    case AfterBattleActionType::Finish: ReopenBattleFilteredMaterialDialog(materialId).Subscribe(); return;
    case AfterBattleActionType::MoveToObje: GardenManager::ActivateFooterTab(FooterTabType::ObjeBox); return;
    case AfterBattleActionType::MoveToGacha:
      GardenManager::ActivateFooterTab(FooterTabType::Gacha, kObjeGachaTab);
      return;
    case AfterBattleActionType::MoveToShop: OpenAchievementPackShop(); return;
    case AfterBattleActionType::None:
    case AfterBattleActionType::Continue: return;
  }
}

Observable<Unit> OpenBattleFilteredMaterialDialogAndChallengeBattleObservable(
    int64_t materialId, std::vector<UserBattleInfo> userBattleList) {
  const auto choice = co_await BattleFilteredMaterialDialogFactory::Create(
      {.materialId = materialId, .userBattleList = std::move(userBattleList)});
  // An id below 1 means that no stage was chosen. No battle or skip follows, so toasts and stacked
  // dialogs are allowed again here.
  if (choice.battleStageId < 1) {
    ToastManager::SetReadyToShowToast(true);
    GardenManager::SetReadyToShowStackDialog(true);
    if (choice.isMoveToObjeGacha) GardenManager::ActivateFooterTab(FooterTabType::Gacha, kObjeGachaTab);
  } else if (choice.skipTimesNum > 0) {
    // Skipping is tested before the party, so a positive skip count wins even when objes were
    // chosen. A stage with neither a count nor a party starts nothing.
    co_await SkipBattleObservable(choice.battleStageId, choice.skipTimesNum);
  } else if (!choice.userObjeIdList.empty()) {
    // The callback copies the material id, so it doesn't depend on this coroutine's frame.
    co_await ChallengeBattleObservable(
        choice.battleStageId, choice.userObjeIdList, choice.secretUserObjeIdList,
        [materialId](AfterBattleActionType action) { AfterMaterialBattle(materialId, action); });
  }
  co_return {};
}

Observable<Unit> ReopenBattleFilteredMaterialDialog(int64_t materialId) {
  auto battles = (co_await APIConnection::BattleGetUserBattleList()).userBattleList;
  UpdateMaxProgressScorePrefs(battles);
  co_await OpenBattleFilteredMaterialDialogAndChallengeBattleObservable(materialId, std::move(battles));
  co_return {};
}

}  // namespace

Observable<Unit> ObtainMaterialObservable(int64_t materialId) {
  const bool canShop = ShopUtil::CanGetFromShop(CurrentPlayer(), ItemType::Material, materialId);
  if (TaskUtil::IsCompletedAnywhere(UserData().userTaskList, ConstBattle::OpenTaskId())) {
    auto battles = (co_await APIConnection::BattleGetUserBattleList()).userBattleList;
    UpdateMaxProgressScorePrefs(battles);
    // The shop replaces the stage dialog just when it sells the material and no stage is listed
    // for it. Without a shop offer the dialog opens even if its list is empty. This check reads
    // the battles, so it has to stay ahead of the move below.
    if (canShop && GetStageList(CurrentPlayer(), materialId, battles, 1).empty()) {
      co_await ShopUtil::OpenMaterialShopDialogObservable(materialId);
      co_return {};
    }
    co_await OpenBattleFilteredMaterialDialogAndChallengeBattleObservable(materialId, std::move(battles));
    co_return {};
  }
  // Reached while the task that opens battles is not completed: the shop is then the one way left,
  // and without it the player is told about the task.
  if (canShop) {
    co_await ShopUtil::OpenMaterialShopDialogObservable(materialId);
    co_return {};
  }
  co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"),
                                                          Text("[BATTLE_OPEN_TASK_NOT_CLEARED_MESSAGE]"));
  co_return {};
}

}  // namespace velmora::BattleUtil
