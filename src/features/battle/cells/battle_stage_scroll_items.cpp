/*
 * Fills an area row's progress: 2 of 3 gives 66% as text and about 0.667 for the bar.
 */
#include "features/battle/cells/battle_stage_scroll_items.h"

#include "base/format.h"

namespace velmora {

void BattleAreaScrollItem::SetProgressBar(int current, int max) {
  _percentText.SetText(Format("{0}%", max > 0 ? current * 100 / max : 0));
  _progressBarRect.Set("value", max >= 1 ? static_cast<double>(current) / max : 1.0);
}

}  // namespace velmora
