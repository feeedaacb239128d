// A player as another player's list shows them: their id, name and outfit, with empty answers and decks.
#pragma once

#include <string>
#include <vector>

#include "records/user/user_data.h"

namespace velmora {

inline UserDataInfo ProfileOf(int64_t userId, std::string name) {
  UserDataInfo profile;
  profile.user.emplace().id = userId;
  profile.userDetail.emplace().name = std::move(name);
  profile.userDetail->userId = userId;
  profile.userAvatar.emplace().userId = userId;
  profile.userOptionSettings.emplace();
  profile.userProfileList = std::vector<UserProfileInfo>{};
  profile.userAvatarDeckList = std::vector<UserAvatarDeckInfo>{};
  return profile;
}

}  // namespace velmora
