// Takes presents out of the box on the player's behalf. With none to take, these emit at once.
#pragma once

#include "base/date_time.h"
#include "base/observable.h"

namespace velmora {

namespace PresentUtil {

Observable<Unit> ReceiveHeartObservable();

}  // namespace PresentUtil

namespace ItemUtil {

// What a former partner gave; emits once the player has seen it.
Observable<Unit> GetUnreceivedPresentObservable(int64_t shareUserId, DateTime pairWithdrawnDateTime);

}  // namespace ItemUtil

}  // namespace velmora
