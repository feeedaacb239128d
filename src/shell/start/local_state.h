// Brings what the device remembers in line with the server, before the garden is built.
#pragma once

#include "base/observable.h"

namespace velmora::GardenLocalState {

// After an account take-over, rebuilds the preferences that were wiped. A failure leaves it for the next start.
Observable<Unit> RestorationLocalPrefsIfNeededObservable();
// Marks as played the tutorials whose task or quest is behind the player; the latest goes back to its restart step.
void UpdateMyGardenTutorialPrefsByTrigger();
// Decides which garden is shown, and fetches its user data if that is another than before.
Observable<Unit> ChooseCurrentUserGardenObservable();

}  // namespace velmora::GardenLocalState
