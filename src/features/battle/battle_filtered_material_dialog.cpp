/*
 * Lists the stages that BattleUtil::GetStageList gives for one material and turns a tap into a
 * stage choice. Choose confirms a locked stage, stores the current challenge count, then opens the
 * stage selection and hands its answer on as this dialog's own. An answer with neither a stage nor
 * a move to the gacha leaves the list open for another tap. The cleared and lock images rest on
 * the request's battle list, which is not fetched again here.
 */
#include "features/battle/battle_filtered_material_dialog.h"

#include "base/lists.h"
#include "features/battle/cells/battle_stage_scroll_items.h"
#include "master/constants/battle.h"
#include "master/master_record.h"
#include "prefs/battle.h"
#include "rules/battle.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/toast/toast_manager.h"

namespace velmora {
namespace {

using Response = BattleFilteredMaterialDialogResponse;

bool IsCompleted(const std::vector<UserBattleInfo>& battles, int64_t stageId) {
  return std::ranges::any_of(battles, [stageId](const UserBattleInfo& battle) {
    return battle.battleStageId == stageId && DateTimeUtil::IsSet(battle.completeTime);
  });
}

class BattleFilteredMaterialDialogUIScript : public GenericDialogBase<BattleFilteredMaterialDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "battle_filtered_material_dialog";

  void Init() override {
    CloseOnTap(_closeButton, {});
    RefreshPanel(param().materialId);
  }

 private:
  // Stricter than IsCompleted, as the first reward must have been received too. A completed battle
  // with that reward still waiting can open the next stage, yet shows no cleared image.
  bool IsCleared(const BattleStageMB& stage) const {
    return std::ranges::any_of(param().userBattleList, [&](const UserBattleInfo& battle) {
      return battle.battleStageId == stage.id && DateTimeUtil::IsSet(battle.completeTime) &&
             battle.isFirstRewardItemReceived;
    });
  }

  bool IsOpened(const BattleStageMB& stage) const {
    // An id of 0 means that no earlier stage is required.
    if (stage.battleStageIdToOpen > 0 && !IsCompleted(param().userBattleList, stage.battleStageIdToOpen)) return false;
    // The area rule applies only to users who meet this condition; for the rest the stage check
    // above decides alone.
    if (!ConditionUtil::ValidateUserCondition(ConstBattle::EnabledAreaIdToOpenConditionId())) return true;
    const BattleAreaMB* area = GetMasterOf<BattleAreaMB>().Get(stage.battleAreaId);
    // A stage whose area has no row counts as open.
    return !area || AreaUtil::IsAreaCompleted(ApplicationContext::UserData(), area->areaIdToOpen);
  }

  void RefreshPanel(int64_t materialId) {
    const auto stages = BattleUtil::GetStageList(CurrentPlayer(), materialId, param().userBattleList, 1);
    _noListText.SetActive(stages.empty());
    _infiniteScroll->widget().SetActive(!stages.empty());
    _infiniteScroll.Show(stages, [this](BattleStageScrollItem& cell, const BattleStageMB* stage) {
      cell.SetClearedImage(IsCleared(*stage));
      cell.ShowLockImage(!IsOpened(*stage));
      cell.iconItem().SetIconImage(IconItemType::Battle, stage->battleAreaId);
      cell.iconItem().SetNumText("");
      cell.SetName(stage->name());
      cell.SetOnClickAction([this, stage] { return Choose(*stage); });
    });
  }

  // The stage is taken by value so that the coroutine owns it across its waits.
  Observable<Unit> Choose(BattleStageMB stage) {
    const bool isOpened = IsOpened(stage);
    if (!isOpened && !(co_await CommonDialogFactory::CreateConfirm(
                           Text("[BATTLE_FILTERED_MATERIAL_DIALOG_CONTENT_2]", stage.name())))
                          .IsYes())
      co_return {};
    const auto history = (co_await APIConnection::GetHistoryRisingPurchase()).userRisingPurchaseHistoryList;
    // A history without a Battle group stores 0, so an older count does not linger.
    const auto* battles =
        FindBy(history, &UserRisingPurchaseHistoryInfo::groupId, RisingPurchaseTableGroupType::Battle);
    LocalPrefsUtil::Battle::ChallengedNum.Set(battles ? battles->count : 0);
    // A locked stage goes in as 0, so the selection is not pointed at a stage the player cannot
    // enter yet.
    const auto choice =
        co_await BattleSelectStageDialogFactory::Create({.userBattleList = param().userBattleList,
                                                         .challengedNum = LocalPrefsUtil::Battle::ChallengedNum.Get(),
                                                         .battleStageId = isOpened ? stage.id : 0});
    if (choice.battleStageId < 1) {
      if (choice.isMoveToObjeGacha) CloseAndAnswer({{.isMoveToObjeGacha = true}});
      co_return {};
    }
    // A chosen formation holds back toasts and stack dialogs before this dialog closes. Nothing in
    // this class lets them show again.
    if (!choice.userObjeIdList.empty()) {
      ToastManager::SetReadyToShowToast(false);
      GardenManager::SetReadyToShowStackDialog(false);
    }
    CloseAndAnswer({choice});
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  RecyclingList<BattleStageScrollItem> _infiniteScroll{this, "infiniteScroll"};
  Widget _noListText{this, "noListText"};
};

}  // namespace

Observable<Response> BattleFilteredMaterialDialogFactory::Create(BattleFilteredMaterialDialogRequest request) {
  return ShowDialog<BattleFilteredMaterialDialogUIScript>(std::move(request));
}

}  // namespace velmora
