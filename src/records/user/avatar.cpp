#include "records/user/avatar.h"

#include "master/tables/battle.h"

namespace velmora {

UserAvatarInfo UserAvatarInfo::Create(const BattleAvatarDeckMB& battleAvatarDeck) {
  UserAvatarInfo avatar;
  avatar.hairId = battleAvatarDeck.hairId;
  avatar.hairColorListIndex = battleAvatarDeck.hairColorListIndex;
  avatar.topsId = battleAvatarDeck.topsId;
  avatar.topsColorListIndex = battleAvatarDeck.topsColorListIndex;
  avatar.bottomsId = battleAvatarDeck.bottomsId;
  avatar.bottomsColorListIndex = battleAvatarDeck.bottomsColorListIndex;
  avatar.shoesId = battleAvatarDeck.shoesId;
  avatar.shoesColorListIndex = battleAvatarDeck.shoesColorListIndex;
  avatar.backgroundId = battleAvatarDeck.backgroundId;
  avatar.backgroundColorListIndex = battleAvatarDeck.backgroundColorListIndex;
  avatar.backAccessoryId = battleAvatarDeck.backAccessoryId;
  avatar.backAccessoryColorListIndex = battleAvatarDeck.backAccessoryColorListIndex;
  avatar.headAccessoryId = battleAvatarDeck.headAccessoryId;
  avatar.headAccessoryColorListIndex = battleAvatarDeck.headAccessoryColorListIndex;
  avatar.neckAccessoryId = battleAvatarDeck.neckAccessoryId;
  avatar.neckAccessoryColorListIndex = battleAvatarDeck.neckAccessoryColorListIndex;
  avatar.makeupId = battleAvatarDeck.makeupId;
  avatar.eyeId = battleAvatarDeck.eyeId;
  avatar.eyeColorListIndex = battleAvatarDeck.eyeColorListIndex;
  avatar.eyeSizeListIndex = battleAvatarDeck.eyeSizeListIndex;
  avatar.eyelidsIndex = battleAvatarDeck.eyelidsIndex;
  avatar.onEyelashes = battleAvatarDeck.onEyelashes;
  avatar.eyebrowId = battleAvatarDeck.eyebrowId;
  avatar.eyebrowColorListIndex = battleAvatarDeck.eyebrowColorListIndex;
  avatar.eyebrowHeightIndex = battleAvatarDeck.eyebrowHeightIndex;
  avatar.noseId = battleAvatarDeck.noseId;
  avatar.mouthId = battleAvatarDeck.mouthId;
  avatar.mouthColorListIndex = battleAvatarDeck.mouthColorListIndex;
  avatar.mouthHeightIndex = battleAvatarDeck.mouthHeightIndex;
  avatar.earId = battleAvatarDeck.earId;
  avatar.countoursId = battleAvatarDeck.countoursId;
  avatar.skinColorListIndex = battleAvatarDeck.skinColorListIndex;
  avatar.socksId = battleAvatarDeck.socksId;
  avatar.socksColorListIndex = battleAvatarDeck.socksColorListIndex;
  avatar.glassesId = battleAvatarDeck.glassesId;
  avatar.glassesColorListIndex = battleAvatarDeck.glassesColorListIndex;
  avatar.earItemId = battleAvatarDeck.earItemId;
  avatar.earItemColorListIndex = battleAvatarDeck.earItemColorListIndex;
  avatar.leftHandItemId = battleAvatarDeck.leftHandItemId;
  avatar.leftHandItemColorListIndex = battleAvatarDeck.leftHandItemColorListIndex;
  avatar.glovesId = battleAvatarDeck.glovesId;
  avatar.glovesColorListIndex = battleAvatarDeck.glovesColorListIndex;
  avatar.frecklesId = battleAvatarDeck.frecklesId;
  avatar.beardId = battleAvatarDeck.beardId;
  avatar.beardColorListIndex = battleAvatarDeck.beardColorListIndex;
  avatar.actionId = battleAvatarDeck.actionId;
  return avatar;
}

bool UserAvatarInfo::IsSameAvatar(const UserAvatarInfo& other) const {
  AvatarOutfit outfit = *this;
  outfit.isHairDisabled = other.isHairDisabled;
  return outfit == other;
}

}  // namespace velmora
