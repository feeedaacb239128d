// Taps on the chests in which the partner's presents and ranking rewards wait. Each receives all that it holds.
#pragma once

#include "base/observable.h"

namespace velmora {

Observable<Unit> OnClickGardenTreasureBox();
Observable<Unit> OnClickGardenRankingTreasureBox();

}  // namespace velmora
