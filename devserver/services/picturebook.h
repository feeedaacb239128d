// What a player has collected. Harvests and catches are recorded here; completing pages is a matter of their own.
#pragma once

#include "devserver/core/call.h"
#include "master/enums/progress.h"

namespace velmora::devserver {

bool HasCollected(Player player, PicturebookCategoryType category, int64_t targetId);

// Adds to the entry's count and keeps its best quality.
void RecordInPicturebook(Player player, PicturebookCategoryType category, int64_t targetId, int32_t num,
                         QualityType quality = QualityType::C);
// Counts a catch of the animal at the decoration; the entry keeps its decorations by catches, most first.
void RecordCatchAt(Player player, int64_t animalId, int64_t decorationId);

}  // namespace velmora::devserver
