// Invites the player to the matching screens after cards or offers have arrived.
#pragma once

#include "records/user/avatar.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora {

VELMORA_ENUM(TransitionToMatchingType, int32_t, None = 0, GetMatchingCard = 1, GetOffer = 2);

struct TransitionToMatchingDialogRequest : GenericDialogParamBase {
  TransitionToMatchingType type{};
  bool isShowOKButton = false;  // A queued notice decides this at its turn.
  UserAvatarInfo userAvatar;
};

using TransitionToMatchingDialogResponse = CommonDialogResponse;

namespace TransitionToMatchingDialogFactory {
Observable<TransitionToMatchingDialogResponse> Create(TransitionToMatchingDialogRequest request);
// Answers No unseen on its turn if, when it was queued, the player could take no further partner.
Observable<TransitionToMatchingDialogResponse> Push(TransitionToMatchingDialogRequest request);
bool IsStacked(TransitionToMatchingType type);
}  // namespace TransitionToMatchingDialogFactory

}  // namespace velmora
