// The accounts that one address makes, and what they keep in their first day, bounded by the address they were made
// from.
#pragma once

#include <cstdint>

#include "devserver/core/call.h"

namespace velmora::devserver {

// Refuses a new account past the bound of its address for the hour; otherwise counts it.
void CountSignUp(Call& call);
// Tells the player which address made it.
void RememberSignUp(Player player);
// Refuses bytes that a player in its first day would keep past what the accounts of its address may keep together;
// otherwise counts them. Older players, and those made without an address, are not counted.
void CountNewAccountBytes(Player player, int64_t bytes);

}  // namespace velmora::devserver
