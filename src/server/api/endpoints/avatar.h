// The calls for saving and wearing outfits, and marking avatar equipment.
#pragma once

#include <vector>

#include "base/observable.h"
#include "records/endpoints/avatar.h"

namespace velmora::APIConnection {

Observable<AvatarRegisterAvatarDeckTagApiResponse> AvatarRegisterAvatarDeckTag(int32_t deckNo, int64_t avatarDeckTagId);

// Saves the outfit to the deck that it names.
Observable<AvatarUpdateApiResponse> AvatarUpdate(const UserAvatarInfo& avatar);

Observable<AvatarUpdateLockStatusApiResponse> AvatarUpdateLockStatus(
    const std::vector<int64_t>& userAvatarEquipmentIdList, bool isLocked);
Observable<AvatarUpdateFavoriteStatusApiResponse> AvatarUpdateFavoriteStatus(
    const std::vector<int64_t>& userAvatarEquipmentIdList, const std::vector<ItemFavoriteType>& itemFavoriteTypeList);
Observable<AvatarApplyDeckApiResponse> AvatarApplyDeck(int32_t deckNo);

}  // namespace velmora::APIConnection
