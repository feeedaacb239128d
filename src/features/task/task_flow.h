// The task button: the task dialog and, when a task is completed in it, everything up to the garden's reload.
#pragma once

#include <functional>

#include "base/observable.h"

namespace velmora::TaskFlow {

// `refreshScreen` is called after the last notice, for the screen to open the parts that waited for the task.
Observable<Unit> OnClickTaskButtonObservable(std::function<void(int64_t taskId)> refreshScreen = {});

}  // namespace velmora::TaskFlow
