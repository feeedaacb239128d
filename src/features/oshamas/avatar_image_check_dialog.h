// Shows an entered outfit, or the two of a pair, at full size.
#pragma once

#include <string>

#include "records/user/avatar.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AvatarImageCheckDialogRequest : GenericDialogParamBase {
  UserAvatarInfo userAvatar;
  std::string userCasheKey;  // An outfit without a key is left out.
  UserAvatarInfo shareUserAvatar;
  std::string shareUserCasheKey;
};

struct AvatarImageCheckDialogResponse {};

namespace AvatarImageCheckDialogFactory {
Observable<AvatarImageCheckDialogResponse> Create(AvatarImageCheckDialogRequest request);
}

}  // namespace velmora
