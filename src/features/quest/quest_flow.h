// The quest button: the quest dialog, and each reward that is asked for in it.
#pragma once

#include "base/observable.h"

namespace velmora::QuestFlow {

// Emits after each receipt, and completes when the dialog has closed.
Observable<Unit> OnClickQuestButtonObservable();

}  // namespace velmora::QuestFlow
