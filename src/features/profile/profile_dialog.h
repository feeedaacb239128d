// What the dialogs that show a user's profile have in common.
#pragma once

#include <vector>

#include "records/user/avatar.h"
#include "records/user/garden.h"
#include "records/user/pair.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ProfileDialogRequest : GenericDialogParamBase {
  int64_t userGardenId = 0;  // From where the profile is viewed.
  UserAvatarInfo userAvatar;
  std::vector<UserProfileInfo> userProfileList;
  int64_t shareUserId = 0;  // The user who is shown.
  int emblemLevel = 0;
  std::vector<UserTaskInfo> userTaskList;
  int64_t focusProfileId = 0;
  std::vector<UserAvatarDeckInfo> userAvatarDeckList;
};

struct ProfileDialogResponse {
  bool isChangedRibbon = false;
};

}  // namespace velmora
