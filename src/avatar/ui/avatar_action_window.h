// The tray of actions, and in a shared garden the message field, that a tap on the player's avatar opens.
#pragma once

#include <string>

#include "ui/framework/view_params.h"

namespace velmora {

struct AvatarActionUIRequest : GenericWindowParamBase {
  bool isScreenShotMode = false;
};

// One for each action chosen and each message written, and an empty one when the window closes.
struct AvatarActionUIResponse {
  int64_t actionId = 0;
  std::string message;
};

namespace AvatarActionUIFactory {
Observable<AvatarActionUIResponse> Create(AvatarActionUIRequest request);
}

}  // namespace velmora
