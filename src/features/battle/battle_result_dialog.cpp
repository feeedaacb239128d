#include "features/battle/battle_result_dialog.h"

#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<BattleResultDialogResponse> BattleResultDialogFactory::Create(BattleResultDialogRequest request) {
  const DialogOptions options{.propertyGroupType = PropertyGroupType::Orb};
  const Observable<BattleResultDialogResponse> dialog =
      request.isWin ? ViewNotBuiltYet("BattleRewardReceiveDialogUIScript", options)
                    : ViewNotBuiltYet("BattleResultLoseDialogUIScript", options);
  return dialog.Do([](const BattleResultDialogResponse& response) {
    if (response.battleResult.actionType == AfterBattleActionType::Continue) return;
    PropertyManager::SetPropertyGroup(PropertyGroupType::None);
  });
}

}  // namespace velmora
