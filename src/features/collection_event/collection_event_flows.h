// Opens the home of the running collection event and serves what the player asks of it.
#pragma once

#include "base/observable.h"

namespace velmora::CollectionEventUtil {

// Hands out a ranking reward that is due first. Emits for each answer of the home.
Observable<Unit> OpenRankingDialogObservable();

}  // namespace velmora::CollectionEventUtil
