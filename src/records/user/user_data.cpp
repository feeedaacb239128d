#include "records/user/user_data.h"

namespace velmora {

UserDataInfo::UserDataInfo() = default;
UserDataInfo::UserDataInfo(const UserDataInfo&) = default;
UserDataInfo::UserDataInfo(UserDataInfo&&) noexcept = default;
UserDataInfo& UserDataInfo::operator=(const UserDataInfo&) = default;
UserDataInfo& UserDataInfo::operator=(UserDataInfo&&) noexcept = default;
UserDataInfo::~UserDataInfo() = default;

bool IUserDataCommonInfoExtends::Validate(const UserDataInfo& view) {
  return view.user && view.userDetail && view.userAvatar && view.userOptionSettings;
}

bool IUserDataProfileInfoExtends::Validate(const UserDataInfo& view) {
  return IUserDataCommonInfoExtends::Validate(view) && view.userProfileList.IsPresent() &&
         view.userAvatarDeckList.IsPresent();
}

bool IUserDataShareInfoExtends::Validate(const UserDataInfo& view) {
  return IUserDataProfileInfoExtends::Validate(view) && view.userPropertyList.IsPresent();
}

}  // namespace velmora
