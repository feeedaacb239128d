// The account operations of the settings menu: the one paid change of name, and deletion.
#pragma once

#include "base/observable.h"

namespace velmora::AccountFlows {

// Refuses a second change; otherwise asks for the name and sends it.
Observable<Unit> ChangeUserNameObservable();

// Two confirmations around the reason, then deletion and the title.
Observable<Unit> DeleteAccountObservable();

}  // namespace velmora::AccountFlows
