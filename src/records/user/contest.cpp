#include "records/user/contest.h"

namespace velmora {
namespace {

UserAvatarInfo AvatarOf(const AvatarOutfit& outfit, int64_t userId, DateTime changedTime) {
  UserAvatarInfo avatar{outfit};
  avatar.userId = userId;
  avatar.changedTime = changedTime;
  return avatar;
}

}  // namespace

UserAvatarInfo UserFashionContestAvatarInfo::ToUserAvatarInfo() const { return AvatarOf(*this, userId, changedTime); }

UserAvatarInfo UserOshamasAvatarInfo::ToUserAvatarInfo() const {
  UserAvatarInfo avatar = AvatarOf(*this, userId, changedTime);
  avatar.deckNo = slotNumber;
  return avatar;
}

}  // namespace velmora
