/*
 * Shows how many slots of the formation are filled and turns the button tapped into one of three
 * response types. It acts on none of them itself: starting the battle or moving to the gacha is up
 * to whoever awaits the response.
 */
#include "features/battle/battle_challenge_confirm_dialog.h"

#include "server/context/locale/text.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

using enum BattleChallengeConfirmDialogResponseType;

class BattleChallengeConfirmDialogUIScript
    : public GenericDialogBase<BattleChallengeConfirmDialogRequest, BattleChallengeConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "battle_challenge_confirm_dialog";

  void Init() override {
    _contentText.SetText(
        Text("[BATTLE_CHALLENGE_CONFIRM]", param().settableObjeNum, param().setObjeNum, param().maxSetObjeNum));
    // None is also the value a default response holds, so callers can treat both as doing nothing.
    CloseOnTap(_closeButton, {.responseType = None});
    CloseOnTap(_challengeBattleButton, {.responseType = ChallengeBattle});
    CloseOnTap(_moveToObjeGachaButton, {.responseType = MoveToObjeGacha});
  }

 private:
  Button _closeButton{this, "closeButton"};
  Button _challengeBattleButton{this, "challengeBattleButton"};
  Button _moveToObjeGachaButton{this, "moveToObjeGachaButton"};
  Label _contentText{this, "contentText"};
};

}  // namespace

Observable<BattleChallengeConfirmDialogResponse> BattleChallengeConfirmDialogFactory::Create(
    BattleChallengeConfirmDialogRequest request) {
  return ShowDialog<BattleChallengeConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
