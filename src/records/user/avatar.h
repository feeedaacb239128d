// An avatar's outfit: as worn, and as saved in a deck.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/describe.h"

namespace velmora {

struct BattleAvatarDeckMB;

// The members of an outfit in their order on the wire. A worn or an entered outfit is one flat record whose own members
// stand around these, so that it lists them all as its own.
#define VELMORA_AVATAR_OUTFIT_FIELDS                                                                                 \
  hairId, hairColorListIndex, isHairDisabled, topsId, topsColorListIndex, bottomsId, bottomsColorListIndex, shoesId, \
      shoesColorListIndex, backgroundId, backgroundColorListIndex, backAccessoryId, backAccessoryColorListIndex,     \
      headAccessoryId, headAccessoryColorListIndex, neckAccessoryId, neckAccessoryColorListIndex, makeupId, eyeId,   \
      eyeColorListIndex, eyeSizeListIndex, eyelidsIndex, onEyelashes, eyebrowId, eyebrowColorListIndex,              \
      eyebrowHeightIndex, noseId, mouthId, mouthColorListIndex, mouthHeightIndex, earId, countoursId,                \
      skinColorListIndex, socksId, socksColorListIndex, glassesId, glassesColorListIndex, earItemId,                 \
      earItemColorListIndex, leftHandItemId, leftHandItemColorListIndex, glovesId, glovesColorListIndex, frecklesId, \
      beardId, beardColorListIndex, petId, petPositionListIndex, actionId, petActionListIndex

// What every record of an outfit holds. An id is a row of the avatar equipment table, or 0 for an empty slot; a colour
// index counts into that row's variants.
struct AvatarOutfit {
  int64_t hairId = 0;
  int64_t hairColorListIndex = 0;
  bool isHairDisabled = false;
  int64_t topsId = 0;
  int64_t topsColorListIndex = 0;
  int64_t bottomsId = 0;
  int64_t bottomsColorListIndex = 0;
  int64_t shoesId = 0;
  int64_t shoesColorListIndex = 0;
  int64_t backgroundId = 0;
  int64_t backgroundColorListIndex = 0;
  int64_t backAccessoryId = 0;
  int64_t backAccessoryColorListIndex = 0;
  int64_t headAccessoryId = 0;
  int64_t headAccessoryColorListIndex = 0;
  int64_t neckAccessoryId = 0;
  int64_t neckAccessoryColorListIndex = 0;
  int64_t makeupId = 0;
  int64_t eyeId = 0;
  int64_t eyeColorListIndex = 0;
  int64_t eyeSizeListIndex = 0;
  int64_t eyelidsIndex = 0;
  bool onEyelashes = false;
  int64_t eyebrowId = 0;
  int64_t eyebrowColorListIndex = 0;
  int64_t eyebrowHeightIndex = 0;
  int64_t noseId = 0;
  int64_t mouthId = 0;
  int64_t mouthColorListIndex = 0;
  int64_t mouthHeightIndex = 0;
  int64_t earId = 0;
  int64_t countoursId = 0;  // The face's contour, whose colour variant is the skin.
  int64_t skinColorListIndex = 0;
  int64_t socksId = 0;
  int64_t socksColorListIndex = 0;
  int64_t glassesId = 0;
  int64_t glassesColorListIndex = 0;
  int64_t earItemId = 0;
  int64_t earItemColorListIndex = 0;
  int64_t leftHandItemId = 0;
  int64_t leftHandItemColorListIndex = 0;
  int64_t glovesId = 0;
  int64_t glovesColorListIndex = 0;
  int64_t frecklesId = 0;
  int64_t beardId = 0;
  int64_t beardColorListIndex = 0;
  int64_t petId = 0;  // A row of the pet table.
  int32_t petPositionListIndex = 0;
  int64_t actionId = 0;  // The pose, a row of the action table.
  int32_t petActionListIndex = 0;
  VELMORA_FIELDS_EXPANDED(VELMORA_AVATAR_OUTFIT_FIELDS)

  bool operator==(const AvatarOutfit&) const = default;
};

struct UserAvatarInfo : AvatarOutfit {
  int64_t id = 0;
  int64_t userId = 0;
  int32_t deckNo = 0;
  DateTime changedTime;
  VELMORA_FIELDS_EXPANDED(id, userId, VELMORA_AVATAR_OUTFIT_FIELDS, deckNo, changedTime)

  // The outfit of a battle's enemy.
  static UserAvatarInfo Create(const BattleAvatarDeckMB& battleAvatarDeck);

  // Whether both wear the same, whoever owns them and whether or not the hair is hidden.
  bool IsSameAvatar(const UserAvatarInfo& other) const;
};

struct UserAvatarDeckInfo : UserAvatarInfo {
  std::string name;
  int64_t avatarDeckTagId = 0;  // No tag unless positive.
  VELMORA_FIELDS_AFTER(UserAvatarInfo, name, avatarDeckTagId)
};

struct UserAvatarThumbnailInfo : UserAvatarInfo {};

}  // namespace velmora
