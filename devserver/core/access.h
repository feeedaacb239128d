// Who may call what: bans, maintenance, app versions and the developers' endpoints.
#pragma once

#include <string_view>

#include "devserver/core/call.h"

namespace velmora::devserver {

bool IsDebugUser(Player player);

// Refuses a call that the player may not make now.
void CheckAccess(Player player, std::string_view path);

}  // namespace velmora::devserver
