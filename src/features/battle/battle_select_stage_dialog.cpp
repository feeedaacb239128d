/*
 * Runs the choice of a stage through three panels, the area list, the stage list and the stage
 * detail, and answers with a stage to fight, a stage to skip or a move to the gacha. Init copies
 * the user's battles, works out the open areas and ends in ShowPanel, which later panel changes go
 * through as well. A choice stores its id before calling ShowPanel, because the panels read those
 * ids. A fight passes through OpenFormation, which closes this dialog only once a formation or the
 * gacha was chosen.
 */
#include "features/battle/battle_select_stage_dialog.h"

#include "base/lists.h"
#include "features/battle/battle_costs.h"
#include "features/battle/battle_detail_panel.h"
#include "features/battle/battle_select_formation_dialog.h"
#include "features/battle/cells/battle_stage_scroll_items.h"
#include "features/feature_hooks.h"
#include "master/constants/battle.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "rules/battle.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "server/context/user_cache.h"
#include "services/util/current_player.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using Response = BattleSelectStageDialogResponse;
using BattleUtil::StageList;

// The order matters: the back button goes to the value one lower, and RefreshButtonPanel compares
// values to decide which tabs are covered.
enum PanelValue { kAreaSelect = 0, kStageSelect = 1, kStageDetail = 2 };

constexpr double kLargePanelHeight = 1588;
constexpr double kSmallPanelHeight = 1468;

// A stage counts as cleared only when its record has a completion time and its first reward was
// received; without a record it is not cleared.
bool IsCleared(const std::vector<UserBattleInfo>& battles, int64_t stageId) {
  const UserBattleInfo* battle = FindBy(battles, &UserBattleInfo::battleStageId, stageId);
  return battle && DateTimeUtil::IsSet(battle->completeTime) && battle->isFirstRewardItemReceived;
}

StageList ById(StageList stages) { return OrderBy(std::move(stages), &BattleStageMB::id, false); }

class BattleSelectStageDialogUIScript : public GenericDialogBase<BattleSelectStageDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "battle_select_stage_dialog";

  void Init() override {
    _battles = param().userBattleList;
    ApplicationContext::UserCache().userBattle.SetCacheList(_battles);
    _currentStageId = param().battleStageId;
    _isSelectedStage = _currentStageId > 0;
    // Takes the area from the stage, so that ShowPanel lets the stage list open from the detail
    // before any area was tapped.
    if (_isSelectedStage) _currentAreaId = GetMasterOf<BattleStageMB>().Require(_currentStageId).battleAreaId;
    const StageList challengeable = ById(BattleUtil::GetChallengeableStageList(CurrentPlayer(), _battles));
    for (const BattleAreaMB& area : GetMasterOf<BattleAreaMB>()) {
      if (std::ranges::any_of(challengeable, [&](const BattleStageMB* s) { return s->battleAreaId == area.id; }))
        _areas.push_back(&area);
    }
    _areas = OrderBy(std::move(_areas), &BattleAreaMB::id, false);
    // Must follow the sort, because it puts the locked area at the front, and must precede
    // ShowPanel, which draws _areas.
    FindLockedArea(challengeable);

    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    OnTap(_backButton, [this] {
      if (_panel > 0) ShowPanel(_panel - 1);
    });
    const bool canSeeRanking =
        TaskUtil::IsCompletedAnywhere(ApplicationContext::UserData().userTaskList, ConstGPRanking::OpenTaskId());
    _rankingButton.SetActive(canSeeRanking);
    OnTap(_rankingButton, [] { return FeatureHooks().openRanking(2); });
    SetNextStageButton(challengeable);
    widget().Set("frameHeight", _isSelectedStage ? kSmallPanelHeight : kLargePanelHeight);

    // Both callbacks read _currentStageId when they run, so they use the stage chosen last. A skip
    // answers at once, while a fight needs a formation first.
    _battleDetailPanel->Init(
        [this] { OpenFormation(_currentStageId).Subscribe(); }, param().challengedNum,
        [this](int skipTimesNum) { CloseAndAnswer({.battleStageId = _currentStageId, .skipTimesNum = skipTimesNum}); });
    _infoPanel.SetActive(!_isSelectedStage);
    OnTap(_areaSelectButton, [this] { ShowPanel(kAreaSelect); });
    OnTap(_stageSelectButton, [this] { ShowPanel(kStageSelect); });
    OnTap(_stageDetailButton, [this] { ShowPanel(kStageDetail); });
    ShowPanel(_currentStageId >= 1 ? kStageDetail : kAreaSelect);
    // Opened on a stage, the detail stands alone until a tab is chosen.
    if (_isSelectedStage) {
      // Has to come after ShowPanel, because RefreshButtonPanel has just shown the back button for
      // the detail.
      _backButtonBase.SetActive(false);
      _nextStageButtonBase.SetActive(false);
    }
  }

  void Open() override {
    // The first opening does nothing more, since Init has already drawn the panel; later ones
    // renew the info part of the detail if it is on show.
    if (std::exchange(_isFirstTimeOpen, false)) return;
    if (_panel == kStageDetail) _battleDetailPanel->SetInfoPanel();
  }

 private:
  // Puts the area that comes next at the top as a locked row, but only when every challengeable
  // stage is cleared. It goes from the stage with the highest progressScore to the one that names
  // it in battleStageIdToOpen, and takes that stage's area. If either lookup finds nothing,
  // _lockedAreaId stays 0 and no row is locked.
  void FindLockedArea(const StageList& challengeable) {
    // all_of is true for an empty list, so that case is ruled out first; front() below relies on
    // this too.
    if (challengeable.empty() ||
        !std::ranges::all_of(challengeable, [&](const BattleStageMB* s) { return IsCleared(_battles, s->id); }))
      return;
    const BattleStageMB* best = challengeable.front();
    for (const BattleStageMB* stage : challengeable) {
      if (stage->progressScore > best->progressScore) best = stage;
    }
    const BattleStageMB* later = GetMasterOf<BattleStageMB>().Find(&BattleStageMB::battleStageIdToOpen, best->id);
    if (!later) return;
    const BattleAreaMB* area = GetMasterOf<BattleAreaMB>().Get(later->battleAreaId);
    if (!area) return;
    // Removed before the insert, so that an area already in the list does not appear twice.
    std::erase(_areas, area);
    _areas.insert(_areas.begin(), area);
    _lockedAreaId = area->id;
  }

  void SetNextStageButton(const StageList& challengeable) {
    // Takes the first stage in id order whose first reward is still open. If stages 1 and 2 are
    // done and 3 has no record, the result is 3; with none left, nextStageId becomes 0 and the
    // button is grayed out.
    const auto next = std::ranges::find_if(challengeable, [&](const BattleStageMB* stage) {
      const UserBattleInfo* battle = FindBy(_battles, &UserBattleInfo::battleStageId, stage->id);
      return !battle || !battle->isFirstRewardItemReceived;
    });
    const int64_t nextStageId = next == challengeable.end() ? 0 : (*next)->id;
    const BattleCosts::StartCheck check = BattleCosts::ForStage(_battles, nextStageId, param().challengedNum);
    // Blocked when no higher limit can be reached, the challenges are used up and another one
    // costs something. With 5 of 5 used and a cost of 50 the button is grayed out; with a cost of
    // 0 this condition does not hold.
    const bool isBlocked = !BattleUtil::IsHigherLimitReachable(BattleCosts::VipLevel()) &&
                           check.challengedNum >= check.limit && check.cost > 0;
    _nextStageButtonGrayOutPanel.SetActive(challengeable.empty() || nextStageId == 0 || isBlocked);
    _nextStageButton.SetText(Text("[TO_NOT_CLEARED_STAGE]"));
    if (challengeable.empty()) return;
    OnTap(_nextStageButton,
          [this, check, nextStageId]() -> Observable<Unit> { return StartNextStage(check, nextStageId); });
  }

  // Parameters are taken by value because the coroutine still needs them after its first co_await.
  // A failed check ends here and leaves the dialog open.
  Observable<Unit> StartNextStage(BattleCosts::StartCheck check, int64_t stageId) {
    if (!co_await BattleCosts::PassStartChecks(check)) co_return {};
    co_await OpenFormation(stageId);
    co_return {};
  }

  // Closes with the stage and the chosen objes, leaving skipTimesNum at 0 to mark a fight. When
  // the formation dialog was closed without a choice, neither branch runs and this dialog stays
  // open.
  Observable<Unit> OpenFormation(int64_t stageId) {
    const auto formation = co_await BattleSelectFormationDialogFactory::Create({.battleStageId = stageId});
    if (!formation.userObjeIdList.empty()) {
      CloseAndAnswer({.battleStageId = stageId,
                      .userObjeIdList = formation.userObjeIdList,
                      .secretUserObjeIdList = formation.secretUserObjeIdList});
    } else if (formation.isMoveToObjeGacha) {
      CloseAndAnswer({.isMoveToObjeGacha = true});
    }
    co_return {};
  }

  void RefreshButtonPanel(int value) {
    const auto tab = [](const Button& button, bool isCurrent) { button.Set("tone", isCurrent ? "leaf" : "cream"); };
    // The tabs up to the current one are lit, and the tabs past the next one are covered.
    tab(_areaSelectButton, value == kAreaSelect);
    tab(_stageSelectButton, value <= kStageSelect);
    tab(_stageDetailButton, value == kStageDetail);
    _stageSelectButtonGrayOutPanel.SetActive(value < kStageSelect);
    _stageDetailButtonGrayOutPanel.SetActive(value < kStageDetail);
    _backButtonBase.SetActive(value > kAreaSelect);
    _backButton.SetText(Text(value == kStageDetail ? "[TO_STAGE_SELECT]" : "[TO_AREA_SELECT]"));
    _nextStageButtonBase.SetActive(value == kAreaSelect);
  }

  void ShowPanel(int value) {
    // The stage list and detail need a choice first.
    if (value == kStageSelect && _currentAreaId == 0) return;
    if (value == kStageDetail && _currentStageId == 0) return;
    // Positions are read before _panel changes, while it still names the panel being left. Tapping
    // the current list's tab again therefore saves the position, fills the list anew and puts the
    // position back.
    if (_panel == kAreaSelect) _previousAreaPosition = _areaList->GetNormalizedPosition();
    if (_panel == kStageSelect) _previousStagePosition = _stageList->GetNormalizedPosition();
    // Going from the detail straight to the areas forgets the stage position, while stepping back
    // to the stage list keeps it.
    if (_panel == kStageDetail && value == kAreaSelect) _previousStagePosition = 0;
    _panel = value;
    RefreshButtonPanel(value);
    _areaList->widget().SetActive(value == kAreaSelect);
    _stageList->widget().SetActive(value == kStageSelect);
    _detailHolder.SetActive(value == kStageDetail);
    if (value == kStageDetail) return _battleDetailPanel->Refresh(_currentStageId);
    if (value == kStageSelect) return ShowStages();
    ShowAreas();
  }

  void ShowAreas() {
    const StageList all = BattleUtil::GetBattleStageListWithPlayType(CurrentPlayer());
    // The stage list is captured by value, so the row callback does not depend on a local of this
    // method.
    _areaList.Show(_areas, [this, all](BattleAreaScrollItem& cell, const BattleAreaMB* area) {
      // The total also includes stages that can't be challenged yet, unlike the list in
      // ShowStages. With 10 stages in the area and 4 cleared, the row gets 4 of 10.
      const StageList stages = Filter(all, [&](const BattleStageMB* s) { return s->battleAreaId == area->id; });
      const int cleared = static_cast<int>(
          std::ranges::count_if(stages, [&](const BattleStageMB* s) { return IsCleared(_battles, s->id); }));
      const bool isLocked = area->id == _lockedAreaId;
      cell.SetProgressBar(cleared, static_cast<int>(stages.size()));
      cell.ShowClearedImage(cleared == std::ssize(stages));
      cell.ShowLockedImage(isLocked);
      cell.iconItem().SetIconImage(IconItemType::Battle, area->id);
      cell.iconItem().SetNumText("");
      cell.SetName(area->name());
      const int64_t areaId = area->id;
      cell.SetOnClickAction([this, areaId, isLocked] { return ChooseArea(areaId, isLocked); });
    });
    _areaList->ChangeScrollPositionEdge(true);
    _areaList->FocusSpecifiedPosition(_previousAreaPosition);
  }

  Observable<Unit> ChooseArea(int64_t areaId, bool isLocked) {
    if (isLocked) {
      const BattleAreaMB& area = GetMasterOf<BattleAreaMB>().Require(areaId);
      const AreaMB* garden = GetMasterOf<AreaMB>().Get(area.areaIdToOpen);
      co_await CommonDialogFactory::CreateInformation(
          Text("[BATTLE_AREA_LOCKED_INFORMATION_MESSAGE]", garden ? garden->name() : std::string()));
      co_return {};
    }
    // Another area starts its stage list at position 0. Leaving area 3 for the area list and
    // tapping 3 again keeps the position that ShowPanel saved.
    if (areaId != _previousAreaId) _previousStagePosition = 0;
    _previousAreaId = areaId;
    // Set before ShowPanel, which refuses the stage list while this is 0 and then filters the
    // stages by it.
    _currentAreaId = areaId;
    ShowPanel(kStageSelect);
    co_return {};
  }

  void ShowStages() {
    const StageList stages =
        Filter(ById(BattleUtil::GetChallengeableStageList(CurrentPlayer(), _battles)),
               [this](const BattleStageMB* stage) { return stage->battleAreaId == _currentAreaId; });
    _stageList.Show(stages, [this](BattleStageScrollItem& cell, const BattleStageMB* stage) {
      cell.SetClearedImage(IsCleared(_battles, stage->id));
      // The rows come from the challengeable stages only, so none of them is shown as locked.
      cell.ShowLockImage(false);
      cell.iconItem().SetIconImage(IconItemType::Battle, stage->battleAreaId);
      cell.iconItem().SetNumText("");
      cell.SetName(stage->name());
      const int64_t stageId = stage->id;
      cell.SetOnClickAction([this, stageId] {
        _currentStageId = stageId;
        ShowPanel(kStageDetail);
      });
    });
    _stageList->ChangeScrollPositionEdge(true);
    _stageList->FocusSpecifiedPosition(_previousStagePosition);
  }

  Button _closeButton{this, "closeButton"};
  Button _backButton{this, "backButton"};
  Button _nextStageButton{this, "nextStageButton"};
  Button _rankingButton{this, "rankingButton"};
  Widget _backButtonBase{this, "backButtonBase"};
  Widget _nextStageButtonBase{this, "nextStageButtonBase"};
  Widget _nextStageButtonGrayOutPanel{this, "nextStageButtonGrayOutPanel"};
  Button _areaSelectButton{this, "areaSelectButton"};
  Button _stageSelectButton{this, "stageSelectButton"};
  Button _stageDetailButton{this, "stageDetailButton"};
  Widget _stageSelectButtonGrayOutPanel{this, "stageSelectButtonGrayOutPanel"};
  Widget _stageDetailButtonGrayOutPanel{this, "stageDetailButtonGrayOutPanel"};
  RecyclingList<BattleAreaScrollItem> _areaList{this, "areaList"};
  RecyclingList<BattleStageScrollItem> _stageList{this, "stageList"};
  Child<BattleDetailPanel> _battleDetailPanel{this, "battleDetailPanel"};
  Widget _detailHolder{this, "detailHolder"};
  Widget _infoPanel{this, "infoPanel"};

  std::vector<UserBattleInfo> _battles;
  std::vector<const BattleAreaMB*> _areas;
  // For this id and _currentStageId, 0 means nothing was chosen yet, and ShowPanel then refuses
  // the panel that needs it.
  int64_t _currentAreaId = 0;
  int64_t _currentStageId = 0;
  int64_t _lockedAreaId = 0;
  int64_t _previousAreaId = 0;
  int _panel = kAreaSelect;
  bool _isSelectedStage = false;
  bool _isFirstTimeOpen = true;
  float _previousAreaPosition = 0;
  float _previousStagePosition = 0;
};

}  // namespace

Observable<Response> BattleSelectStageDialogFactory::Create(BattleSelectStageDialogRequest request) {
  return ShowDialog<BattleSelectStageDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Orb});
}

}  // namespace velmora
