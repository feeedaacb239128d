// Harvests on the server alone, for tests that need crops, quests or picturebook entries without playing for them.
#pragma once

#include <cstdint>

#include "tests/support/dev_server.h"

namespace velmora {

// Plants the seed in every free plot of the player's own garden, lets the crops ripen and harvests them all.
void HarvestEveryFreePlot(DevServer& server, int64_t userId, int64_t seedId);
// Whether the server holds the quest as complete for the player, received or not.
bool IsQuestDone(DevServer& server, int64_t userId, int64_t questId);
// Harvests every free plot, round after round, until the quest is complete; fails the test after ten rounds.
void HarvestUntilTheQuestIsDone(DevServer& server, int64_t userId, int64_t seedId, int64_t questId);
// Enters every crop of a picture book sheet once, at the quality, as harvesting each would: crops that grow only in
// a strong garden or at some hour of the day included.
void CollectEveryCropOfTheSheet(DevServer& server, int64_t userId, int64_t picturebookSheetId,
                                QualityType quality = QualityType::C);

}  // namespace velmora
