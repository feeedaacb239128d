// Fills StackableDialogManager's queue from the stored notices. A record is removed only once its notice has been
// answered, so one that was not comes back at the next start.
#pragma once

#include <cstdint>

#include "base/observable.h"

namespace velmora::VelmoraStackableDialogManager {

// Neither queues a notice twice.
void Restack();
void RestackLoginBonus();

// Frees the couple effects that were under way when the app stopped.
void InitCoupleOfferEffectIsPlaying();

// After a partner has left.
void ClearPairWithdrawnStackableDialog(int64_t shareUserId);
void RefreshViewFromPairWithdrawn(int64_t shareUserId);

// The invitation to use new matching cards. False at once if it is queued already.
Observable<bool> StackTransitionToMatchingDialogObservable();
// Emits after the dialog, and after the move to the garden of a pair formed in it.
Observable<Unit> OpenMathchingDialogObservable();

}  // namespace velmora::VelmoraStackableDialogManager
