// The enumerations of a player's progress: quests, the picturebook, the tutorial and what it unlocks.
#pragma once

#include "base/describe.h"

namespace velmora {

// Category of a quest.
VELMORA_ENUM(QuestCategory, uint8_t, None = 0, Normal = 1, Velmora = 2, Daily = 3, Event = 4, VelmoraDaily = 5,
             VelmoraEvent = 6, Island = 7, IslandDaily = 8, IslandEvent = 9, InviteEvent = 10);

// Period over which a quest counts.
VELMORA_ENUM(QuestEventTermType, uint8_t, All = 1, Daily = 2, Weekly = 3, Monthly = 4, Monday = 5, Tuesday = 6,
             Wednesday = 7, Thursday = 8, Friday = 9, Saturday = 10, Sunday = 11, withEventPeriod = 12);

// Achievement condition of a quest.
VELMORA_ENUM(QuestType, uint8_t, FARM_HARVEST_X_CROPS = 1, FARM_SPRINKLE_WATER_X_TIMES = 2, FARM_FERTILIZE_X_TIMES = 3,
             MATERIAL_EXTRACT_X_TIMES = 4, PICTUREBOOK_COLLECT_X_TYPES_OF_STAMPS = 5,
             PICTUREBOOK_COLLECT_STAMPS_X_TIMES = 6, OBJE_LEVELUP_X_TIMES = 7, OBJE_RANKUP_X_TIMES = 8,
             OBJE_GRADEUP_X_TIMES = 9, OBJE_BUILDUP_X_TIMES = 35, OBJE_LEVELUP_TO_X = 10, OBJE_RANKUP_TO_X = 11,
             OBJE_GRADEUP_TO_X = 12, OBJE_BUILDUP_TO_X = 36, OBJE_LEVELUP_TO_X_MULTIPLE = 45,
             OBJE_RANKUP_TO_X_MULTIPLE = 46, OBJE_GRADEUP_TO_X_MULTIPLE = 47, OBJE_BUILDUP_TO_X_MULTIPLE = 48,
             TASK_COMPLETE_THE_X = 13, TASK_COMPLETE_PROGRESS_AMOUNT_X = 14, TASK_COMPLETE_X_TIMES = 15,
             USER_GAIN_GP_TO_X = 16, USER_GAIN_GP_TO_X_INVITE = 55, USER_GAIN_LEVEL_TO_X = 17, SHOP_SELL_X_TIMES = 18,
             SHOP_REDUCT_X_TIMES = 19, SHOP_BUY_X_TIMES = 20, GACHA_EXECUTE_X_TIMES = 21,
             USER_WRITE_X_TYPES_OF_PROFILES = 22, USER_SEND_IINE_X_TIMES = 23, USER_EACH_SEND_MESSAGE_X_TIMES = 24,
             USER_SEND_MESSAGE_X_TIMES = 25, USER_SEND_MESSAGE_TOTAL_X_TIMES = 26, USER_PAIR_PASSED_X_DAYS = 27,
             USER_TO_COUPLE = 28, USER_COUPLE_PASSED_X_DAYS = 29, ANIMAL_EXTRACT_X_TIMES = 30,
             LOVEHOUSE_LEVEL_TO_X = 31, ACTIONCHAIN_ACHIEVE_X_TIMES = 32, SHOP_SELL_X_COINS = 33,
             USER_SEND_PRESENT_X_TIMES = 34, ACCOUNT_REGISTER = 37, BATTLE_COMPLETE_THE_X = 38,
             BATTLE_EXECUTE_X_TIMES = 39, BATTLE_COMPLETE_X_TIMES = 40,
             ACTIONCHAIN_ACHIEVE_OR_USER_SEND_PRESENT_X_TIMES = 41, OBJE_GET_X_VARIETY = 42,
             AVATAR_EQUIPMENT_GET_X_VARIETY = 43, USER_GAIN_VIP_TO_X = 44, COAX_SEND_PRESENT_X_TIMES = 49,
             COAX_SEND_WEAR_X_TIMES = 50, COAX_COMPLETE_PRESENT_X_TIMES = 52, COAX_COMPLETE_WEAR_X_TIMES = 53,
             INVITE_COMPLETE_X_TIMES = 51, USER_CHANGE_AVATAR_DECK_SLOT_X = 54, LUSKEN_COLLABORATION_REGISTER = 56);

// Which member of a pair must perform a quest (the garden owner or the partner).
VELMORA_ENUM(DoingPersonType, uint8_t, None = 0, Parent = 1, Child = 2);

// Picturebook category.
VELMORA_ENUM(PicturebookCategoryType, uint8_t, Crop = 1, Material = 2, Animal = 3, Obje = 4, AvatarEquipment = 5);

// What a picturebook entry counts.
VELMORA_ENUM(PicturebookTargetType, uint8_t, Quality = 1, Num = 2);

// Tutorial chapters of the main story.
VELMORA_ENUM(TutorialCategoryType, uint8_t, None = 0, SetNameAndGender = 1, System1 = 11, System2 = 12, System3 = 13,
             System4 = 14, System5 = 15, System6 = 16, System7 = 17, System8 = 18, System9 = 19, System10 = 20,
             System11 = 21, System12 = 22, System13 = 23, System14 = 24, System15 = 25, System16 = 26, System17 = 27,
             System18 = 28, System19 = 29, System20 = 30, System21 = 31, System22 = 32, System23 = 33, System24 = 34,
             System25 = 35, System26 = 36, System27 = 37, System28 = 38, System29 = 39, System30 = 40, System31 = 41,
             System32 = 42, System33 = 43, System34 = 44, System35 = 45, System36 = 46, System37 = 47, System38 = 48,
             System39 = 49, System40 = 50, End = 99);

// Kind of a tutorial step.
VELMORA_ENUM(TutorialType, uint8_t, None = 0, TapGuideUILower = 1, TapGuideField = 2, Sentence = 3,
             SentenceWithUnmask = 4, Dialog = 5, WaitButtonClick = 6, WaitCropGrowth = 7, WaitHarvestAll = 8, Save = 9,
             WaitHarvestWithTapGuideField = 10, TapGuideUIUpper = 11, MoveScroll = 12, ResisterResidence = 13,
             ResisterBirthDay = 14, MineGenerate = 15, GPSRegister = 16, Other = 99);

// Spot tutorials.
VELMORA_ENUM(SpotTutorialCategoryType, uint8_t, None = 0, EquipmentSell = 1, JobChange = 2, LimitBreak = 3,
             ZoneSearch1 = 4, ZoneSearch2 = 5, PrivateRoom = 6, Raid = 7, PanelMission = 8, MonsterTraining = 9);

// What unlocks a lockable part of the screen or garden.
VELMORA_ENUM(LockTriggerType, int32_t, None = 0, Tutorial = 1, Task = 2, Matching = 3, Battle = 4);

// How a locked part is shown: behind a blocker or hidden.
VELMORA_ENUM(LockType, int32_t, None = 0, ShowBlocker = 1, MakeInvisible = 2);

// Kind of a hint row.
VELMORA_ENUM(HintType, uint8_t, Battle = 1);

}  // namespace velmora
