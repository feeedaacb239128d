// The scene that shows a completed task: the camera's visit, the elements' change, the choice of a decoration and the
// lifting of clouds; or, where the player skips it, only the change and the choice.
#pragma once

#include "base/hold.h"
#include "base/observable.h"
#include "records/user/garden.h"

namespace velmora::TaskFlow {

// Takes over the tap blocker, which it lifts for the choice and at its end.
Observable<Unit> TaskCompleteAnimationObservable(UserTaskInfo userTask, Hold tapBlocker);

}  // namespace velmora::TaskFlow
