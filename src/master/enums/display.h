// The enumerations of presentation: dialogs, text styles and scenario effects.
#pragma once

#include "base/describe.h"

namespace velmora {

// Kind of a master dialog row.
VELMORA_ENUM(DialogType, int32_t, AreaCleared = 1, ObjeCompleted = 2, NewShopItemAdded = 3, CommonDialogWithImage = 4);

// Animation played before a master dialog opens.
VELMORA_ENUM(DialogPopUpType, int32_t, KamifubukiAnimation = 1, AreaClearAnimation = 2);

// How often a pop-up or warning is shown.
VELMORA_ENUM(FrequencyToDisplayType, uint8_t, None = 0, OnlyOnce = 1, OncePerDay = 2, Always = 3);

// Target of a link.
VELMORA_ENUM(LinkType, uint8_t, Review = 1, AvatarEquipmentFromDetail = 2, AvatarEquipmentFromBanner = 3);

// Text colours of the app.
VELMORA_ENUM(TextColorType, uint8_t, White = 0, Black = 1, Gray = 2, LightGray = 3, Magenta = 4, Cyan = 5, Yellow = 6);

// Which of the app fonts a text uses.
VELMORA_ENUM(FontType, uint8_t, None = 0, Font1 = 1, Font2 = 2, Font3 = 3);

// Kind of a font asset: a plain font or a rich-text font asset.
VELMORA_ENUM(FontAssetType, uint8_t, None = 0, Font = 1, MeshFontAsset = 2);

// Font style of a text setting.
VELMORA_ENUM(VelmoraFontStyle, uint8_t, Normal = 0, Bold = 1, Italic = 2);

// Screen effect of a scenario step.
VELMORA_ENUM(DisplayEffectType, uint8_t, None = 0, NoValue = 1, Shake = 2);

// Easing of a scenario movement.
VELMORA_ENUM(EaseType, uint8_t, None = 0, Linear = 1, EaseIn = 2, EaseOut = 3);

// Animation preset of a scenario object.
VELMORA_ENUM(ObjectPresetType, uint8_t, None = 0, NoValue = 1, Jump = 2, Shake = 3, JumpTwo = 4, ExpandEarly = 5,
             ExpandSlowly = 6, DecreaseEarly = 7, DecreaseSlowly = 8, Vibration = 9, MoveLeftEnd = 10, MoveLeft = 11,
             MoveCenterLeft = 12, MoveCenter = 13, MoveCenterRight = 14, MoveRight = 15, MoveRightEnd = 16);

}  // namespace velmora
