// Founding gardens, and their points. Points are brought up to date at the end of every call.
#pragma once

#include <optional>

#include "devserver/core/call.h"

namespace velmora::devserver {

// A garden has its first areas, farms and tasks.
struct GardenFounded {
  Garden garden;
};

// Lets a feature add to a garden's nature values.
struct NatureBonusAsked {
  Garden garden;
  NatureSetMI& bonus;
};

Garden FoundOwnGarden(Player player);

// The slot that the player's next shared garden would take, if one is free.
std::optional<int64_t> FreeHeartplot(Player player);
// How many of the player's heartplots stand empty, as the player's own garden list shows them.
int32_t FreeHeartplotCount(Player player);
// Makes the two a pair, and returns their garden as the parent sees it. Refuses if either cannot take a new partner;
// the parent is the "user" of those messages and the child the "target user".
Garden FoundSharedGarden(Player parent, Player child);

void RecalculateStatus(Garden garden);

}  // namespace velmora::devserver
