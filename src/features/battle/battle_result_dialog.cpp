/*
 * Shows how a battle ended and turns the player's choice into an AfterBattleActionType. Create
 * picks the reward dialog for a win and the lose dialog for a loss; both take the same request and
 * give the same response, so the caller need not know which one was shown. A retry or a move to
 * the next stage only answers Continue with a stage id, and the battle itself is left to the
 * caller.
 */
#include "features/battle/battle_result_dialog.h"

#include "base/random.h"
#include "features/battle/battle_costs.h"
#include "features/battle/battle_next_stage_dialog.h"
#include "master/master_record.h"
#include "master/tables/task.h"
#include "rules/battle.h"
#include "rules/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/current_player.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_items.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/framework/ui_manager.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/stage_parts.h"

namespace velmora {
namespace {

using Response = BattleResultDialogResponse;
using enum AfterBattleActionType;

constexpr double kBigDialogHeight = 908;
constexpr double kSmallDialogHeight = 668;

// The stage id stays 0 here, as only Continue names a stage to go on with.
Response Finished(AfterBattleActionType action) { return {.battleResult = {.actionType = action}}; }
Response Retried(int64_t stageId) { return {.battleResult = {.actionType = Continue, .battleStageId = stageId}}; }

// The price of the next battle of the day, whatever the stage: one just won is never free.
int NextPrice(int challengedNum) {
  // When no price step matches the count the result is null, and the price becomes 0.
  const RisingPurchaseTableMB* step = ShopUtil::FindRisingPurchase(RisingPurchaseTableGroupType::Battle, challengedNum);
  return step ? step->price : 0;
}

// The dialog after a loss. The start check is worked out anew for the labels and again on a retry
// tap, rather than kept in a field, so a retry does not rest on figures drawn earlier.
class BattleResultLoseDialogUIScript : public GenericDialogBase<BattleResultDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "battle_result_lose_dialog";

  void Init() override {
    std::vector<const HintMB*> hints;
    for (const HintMB& hint : GetMasterOf<HintMB>()) {
      if (hint.type == HintType::Battle && hint.targetId == param().battleStageId &&
          ConditionUtil::ValidateUserCondition(hint.conditionId))
        hints.push_back(&hint);
    }
    // Null when no hint qualified; the holder is then hidden and the frame takes the small height.
    const HintMB* hint = Random::Pick(hints);
    _hintHolder.SetActive(hint != nullptr);
    if (hint) {
      const auto panel = UIManager::CreateContent<HintPanel>(_hintHolder);
      panel->SetText(*hint);
      // The hint panel is created at run time, so it has to be given the holder's width here.
      panel->widget().Set("width", static_cast<double>(_hintHolder.GetFloat("width")));
    }
    widget().Set("frameHeight", hint ? kBigDialogHeight : kSmallDialogHeight);

    OnTap(_retryButton, [this] { return Retry(); });
    CloseOnTap(_closeButton, Finished(Finish));
    OnTap(_objeButton, [this] { CloseAndAnswer(Finished(MoveToObje)); });
    OnTap(_gachaButton, [this] { CloseAndAnswer(Finished(MoveToGacha)); });
    RefreshContentPanel();
  }

  void Open() override {
    // Init has already filled the panel, so the first Open skips it and a later one redraws the
    // cost and the count.
    if (!std::exchange(_isFirstTimeOpen, false)) RefreshContentPanel();
  }

 private:
  BattleCosts::StartCheck Check() const {
    return BattleCosts::ForStage(param().userBattleList, param().battleStageId, param().challengedNum);
  }

  void RefreshContentPanel() {
    const BattleCosts::StartCheck check = Check();
    _costNumText.SetText(std::to_string(check.cost));
    _challengedNumText.SetText(Format("{0}/{1}", check.challengedNum, check.limit));
    // Grayed only when the count has reached the limit, the VIP level is at least 1, no higher
    // limit can be reached and the battle is not free. At 10 of 10 with a higher limit still
    // reachable, the button keeps its normal look.
    _retryButtonGrayOutPanel.SetActive(check.limit <= check.challengedNum && BattleCosts::VipLevel() >= 1 &&
                                       !BattleUtil::IsHigherLimitReachable(BattleCosts::VipLevel()) && !check.isFree);
    _challengedCountPanel.SetActive(!check.isFree);
  }

  Observable<Unit> Retry() {
    // If the checks do not pass, the dialog stays open and nothing is answered.
    if (!co_await BattleCosts::PassStartChecks(Check())) co_return {};
    CloseAndAnswer(Retried(param().battleStageId));
    co_return {};
  }

  Button _retryButton{this, "retryButton"};
  Button _objeButton{this, "objeButton"};
  Button _gachaButton{this, "gachaButton"};
  Button _closeButton{this, "closeButton"};
  Widget _retryButtonGrayOutPanel{this, "retryButtonGrayOutPanel"};
  Widget _challengedCountPanel{this, "challengedCountPanel"};
  Widget _hintHolder{this, "hintHolder"};
  Label _challengedNumText{this, "challengedNumText"};
  Label _costNumText{this, "costNumText"};
  bool _isFirstTimeOpen = true;
};

// The dialog after a win. The first-clear state and the next stage are settled once in Init, while
// the footer with price and count is redrawn on a later Open.
class BattleRewardReceiveDialogUIScript : public GenericDialogBase<BattleResultDialogRequest, Response> {
 public:
  static constexpr auto kTemplate = "battle_reward_receive_dialog";

  void Init() override {
    const int64_t stageId = param().battleStageId;
    const BattleStageMB& stage = GetMasterOf<BattleStageMB>().Require(stageId);
    const auto& battles = param().userBattleList;
    const auto record = std::ranges::find(battles, stageId, &UserBattleInfo::battleStageId);
    // A first clear shows as a total of exactly 1, so the list must already include the battle
    // just won. A missing record counts as no first clear.
    const bool isFirstClear = record != battles.end() && record->totalClearNum == 1;
    _costPanel.SetActive(!isFirstClear);
    // Takes the first stage of the same area with a higher number, so it relies on the list
    // running in stage order: after stage 3, a list of 2, 3, 4, 5 gives 4.
    for (const BattleStageMB* other : BattleUtil::GetBattleStageListWithPlayType(CurrentPlayer())) {
      if (other->battleAreaId == stage.battleAreaId && other->battleStageNum > stage.battleStageNum) {
        _nextStage = other;
        break;
      }
    }
    _nextStageButtonBase.SetActive(isFirstClear && _nextStage);
    // Bound only when there is a next stage, which lets OpenNextStage use the pointer without a
    // check.
    if (_nextStage) OnTap(_nextStageButton, [this] { return OpenNextStage(); });
    OnTap(_retryButton, [this] { return Retry(); });
    CloseOnTap(_closeButton, Finished(Finish));
    RefreshScrollPanel();
    RefreshFooterPanel();
  }

  void Open() override {
    if (!std::exchange(_isFirstTimeOpen, false)) RefreshFooterPanel();
  }

 private:
  void RefreshScrollPanel() {
    const auto& items = param().userItemList;
    _noItemText.SetActive(items.empty());
    _infiniteScroll->widget().Set("rowCount", static_cast<int>(items.size()));
    _infiniteScroll.Show(items, [](CommonReceiveScrollItem& cell, const UserItemPtr& item) {
      cell.SetName(TextUtil::GetItemNameAndDescription(*item).name);
      cell.iconItem().SetIcon(*item);
      cell.iconItem().SetNumText("");
      cell.SetNum(item->num);
      cell.ShowBonusBalloon(false);
    });
  }

  void RefreshFooterPanel() {
    const int limit = BattleUtil::GetBattlePurchaseLimit(BattleCosts::VipLevel());
    // Kept in a field so that Retry asks about the same price that the footer shows.
    _costNum = NextPrice(param().challengedNum);
    _retryButtonGrayOutPanel.SetActive(BattleCosts::UserOrbs() < _costNum || param().challengedNum >= limit);
    _challengedNumText.SetText(Format("{0}/{1}", param().challengedNum, limit));
    _costNumText.SetText(std::to_string(_costNum));
  }

  Observable<Unit> Retry() {
    // The price is mentioned only when there is one to pay.
    const std::string content = _costNum < 1 ? std::string() : Text("[BATTLE_START_CONFIRM_CONTENT]", _costNum);
    if (!co_await BattleCosts::ConfirmBattleExecute(content)) co_return {};
    CloseAndAnswer(Retried(param().battleStageId));
    co_return {};
  }

  Observable<Unit> OpenNextStage() {
    const auto answer = co_await BattleNextStageDialogFactory::Create({.userBattleList = param().userBattleList,
                                                                       .challengedNum = param().challengedNum,
                                                                       .battleStageId = _nextStage->id,
                                                                       .objeSetList = param().objeSetList,
                                                                       .secretObjeSetList = param().secretObjeSetList});
    // After a No this dialog is still open, so the player can retry or close it.
    if (answer.IsYes()) CloseAndAnswer(Retried(_nextStage->id));
    co_return {};
  }

  Button _retryButton{this, "retryButton"};
  Button _closeButton{this, "closeButton"};
  Button _nextStageButton{this, "nextStageButton"};
  Widget _costPanel{this, "costPanel"};
  Widget _retryButtonGrayOutPanel{this, "retryButtonGrayOutPanel"};
  Widget _nextStageButtonBase{this, "nextStageButtonBase"};
  Widget _noItemText{this, "noItemText"};
  Label _challengedNumText{this, "challengedNumText"};
  Label _costNumText{this, "costNumText"};
  RecyclingList<CommonReceiveScrollItem> _infiniteScroll{this, "infiniteScroll"};
  // Points to a master row; null when the area has no later stage.
  const BattleStageMB* _nextStage = nullptr;
  int _costNum = 0;
  bool _isFirstTimeOpen = true;
};

}  // namespace

Observable<BattleResultDialogResponse> BattleResultDialogFactory::Create(BattleResultDialogRequest request) {
  const DialogOptions options{.propertyGroupType = PropertyGroupType::Orb};
  // The win flag is read before the request is moved, and just one branch runs, so the request is
  // moved only once.
  const Observable<BattleResultDialogResponse> dialog =
      request.isWin ? ShowDialog<BattleRewardReceiveDialogUIScript>(std::move(request), options)
                    : ShowDialog<BattleResultLoseDialogUIScript>(std::move(request), options);
  return dialog.Do([](const BattleResultDialogResponse& response) {
    // Continue leaves the property group as it is; other answers reset it to None.
    if (response.battleResult.actionType == AfterBattleActionType::Continue) return;
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  });
}

}  // namespace velmora
