// Celebrates a new pair or couple. The queued notice is dropped once the player is in a couple.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct PairingDialogRequest : GenericDialogParamBase {
  int64_t leftUserId = 0;
  int64_t rightUserId = 0;
  bool isCouple = false;
};

struct PairingDialogResponse {};

namespace PairingDialogFactory {
Observable<PairingDialogResponse> Create(PairingDialogRequest request);
Observable<PairingDialogResponse> Push(PairingDialogRequest request);
bool IsStacked(int64_t shareUserId);
// For any of the player's partners.
bool IsStacked();
}  // namespace PairingDialogFactory

}  // namespace velmora
