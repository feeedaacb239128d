// The enumerations of avatars and what they wear.
#pragma once

#include "base/describe.h"

namespace velmora {

// Kind of an avatar action row: an action or a pose.
VELMORA_ENUM(ActionType, uint8_t, Action = 1, Pose = 2);

// Whether an avatar item belongs to a default avatar, and to which.
VELMORA_ENUM(AvatarDefaultType, uint8_t, NotDefaultAvatar = 0, DefaultMaleAvatar = 1, DefaultFemaleAvatar = 2,
             DefaultCommonAvatar = 3);

// Which colour an avatar colour row sets: skin, hair or eyes.
VELMORA_ENUM(AvatarEquipmentColorType, uint8_t, None = 0, Skin = 1, Hair = 2, Eye = 3);

// The part of the body an avatar item is worn on (its slot).
VELMORA_ENUM(AvatarEquipmentType, uint8_t, None = 0, Hair = 1, Tops = 2, Bottoms = 3, Shoes = 4, Background = 5,
             BackAccesory = 6, HeadAccessory = 7, NeckAccessory = 8, MakeUp = 9, Eye = 10, Eyebrow = 11, Nose = 12,
             Mouth = 13, Ear = 14, Countours = 15, Socks = 16, Glasses = 17, EarItem = 18, LeftHandItem = 19,
             Gloves = 20, Freckles = 21, Beard = 22);

// Which genders may wear an avatar item.
VELMORA_ENUM(AvatarGenderType, uint8_t, Common = 1, Both = 2, OnlyMale = 3, OnlyFemale = 4);

// Avatar steering: normal or reversed.
VELMORA_ENUM(AvatarMovementType, uint8_t, None = 0, Normal = 1, Reversed = 2);

// Purpose of an uploaded avatar thumbnail.
VELMORA_ENUM(ThumbnailRegistrationType, uint8_t, None = 0, Default = 1, FashionContest = 2, AvatarDeck = 3,
             DefaultAndAvatarDeck = 4, Oshamas = 5);

}  // namespace velmora
