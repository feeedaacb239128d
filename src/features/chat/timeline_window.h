// The window that lists the player's partners, each with the latest message.
#pragma once

#include "records/user/avatar.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct TimelineUIRequest : GenericWindowParamBase {
  UserAvatarInfo userAvatar;
};

struct TimelineUIResponse {
  int64_t userGardenId = 0;  // The garden to go to, else 0.
};

namespace TimelineUIFactory {
Observable<TimelineUIResponse> Create(TimelineUIRequest request);
}

}  // namespace velmora
