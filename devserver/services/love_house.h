// The love house's obje groups: one for each level the house has reached, filled from the objes that stand in the
// shared garden.
#pragma once

#include "devserver/core/call.h"

namespace velmora::devserver {

// Also sets the house's nature set to what its groups bring, and the garden's points with it.
void RebuildObjeGroups(Garden garden);

}  // namespace velmora::devserver
