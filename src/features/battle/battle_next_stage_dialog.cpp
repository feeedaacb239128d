/*
 * Shows the battle panel for the offered stage inside a dialog and answers Yes when the panel
 * calls back, or No when the close button is tapped. What follows from the answer is left to the
 * caller.
 */
#include "features/battle/battle_next_stage_dialog.h"

#include "features/battle/battle_detail_panel.h"
#include "server/context/application_context.h"
#include "server/context/user_cache.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class BattleNextStageDialogUIScript
    : public GenericDialogBase<BattleNextStageDialogRequest, BattleNextStageDialogResponse> {
 public:
  static constexpr auto kTemplate = "battle_next_stage_dialog";

  void Init() override {
    // Done before the panel is set up and refreshed, so the cache already holds the request's list
    // by then.
    ApplicationContext::UserCache().userBattle.SetCacheList(param().userBattleList);
    CloseOnTap(_closeButton, {.result = CommonDialogResultType::No});
    // A skip is not offered here: the panel's skip does nothing.
    _battleDetailPanel->Init([this] { CloseAndAnswer({.result = CommonDialogResultType::Yes}); }, param().challengedNum,
                             {});
    _battleDetailPanel->Refresh(param().battleStageId);
  }

  void Open() override {
    // Exchange returns the old flag and clears it, so the first Open does nothing and a later one
    // calls SetInfoPanel.
    if (!std::exchange(_isFirstTimeOpen, false)) _battleDetailPanel->SetInfoPanel();
  }

 private:
  Button _closeButton{this, "closeButton"};
  Child<BattleDetailPanel> _battleDetailPanel{this, "battleDetailPanel"};
  bool _isFirstTimeOpen = true;
};

}  // namespace

Observable<BattleNextStageDialogResponse> BattleNextStageDialogFactory::Create(BattleNextStageDialogRequest request) {
  return ShowDialog<BattleNextStageDialogUIScript>(std::move(request), {.propertyGroupType = PropertyGroupType::Orb});
}

}  // namespace velmora
