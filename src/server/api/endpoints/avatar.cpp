#include "server/api/endpoints/avatar.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<AvatarRegisterAvatarDeckTagApiResponse> AvatarRegisterAvatarDeckTag(int32_t deckNo,
                                                                               int64_t avatarDeckTagId) {
  AvatarRegisterAvatarDeckTagApiRequest request;
  request.deckNo = deckNo;
  request.avatarDeckTagId = avatarDeckTagId;
  return Send(request);
}

Observable<AvatarUpdateApiResponse> AvatarUpdate(const UserAvatarInfo& avatar) {
  AvatarUpdateApiRequest request;
  static_cast<AvatarOutfit&>(request) = avatar;
  request.deckNo = avatar.deckNo;
  return Send(request);
}

Observable<AvatarUpdateLockStatusApiResponse> AvatarUpdateLockStatus(
    const std::vector<int64_t>& userAvatarEquipmentIdList, bool isLocked) {
  AvatarUpdateLockStatusApiRequest request;
  request.userAvatarEquipmentIdList = userAvatarEquipmentIdList;
  request.isLocked = isLocked;
  return Send(request);
}

Observable<AvatarUpdateFavoriteStatusApiResponse> AvatarUpdateFavoriteStatus(
    const std::vector<int64_t>& userAvatarEquipmentIdList, const std::vector<ItemFavoriteType>& itemFavoriteTypeList) {
  AvatarUpdateFavoriteStatusApiRequest request;
  request.userAvatarEquipmentIdList = userAvatarEquipmentIdList;
  request.itemFavoriteTypeList = itemFavoriteTypeList;
  return Send(request);
}

Observable<AvatarApplyDeckApiResponse> AvatarApplyDeck(int32_t deckNo) {
  AvatarApplyDeckApiRequest request;
  request.deckNo = deckNo;
  return Send(request);
}

}  // namespace velmora::APIConnection
