// The enumerations of items, currencies and their grades.
#pragma once

#include "base/describe.h"

namespace velmora {

// Kind of an item reference.
VELMORA_ENUM(ItemType, uint8_t, Currency = 1, Property = 2, Seed = 3, Crop = 4, Fertilizer = 5, Obje = 6, Material = 7,
             AvatarEquipment = 8, GachaTicket = 9, Stamp = 10, Ribbon = 11, VoteTicket = 12, RoyalPass = 13);

// Currencies and countable properties (coins, orbs, hearts, drops, emblems, tickets).
VELMORA_ENUM(PropertyType, int64_t, Coin = 1, Ruby = 2, Sapphire = 3, Exp = 4, Clover = 5, Heart1 = 6, Heart2 = 7,
             Heart3 = 8, Heart4 = 50, Rainbow = 9, DropGreenS = 10, DropGreenM = 11, DropGreenL = 12, DropYellowS = 13,
             DropYellowM = 14, DropYellowL = 15, DropRedS = 16, DropRedM = 17, DropRedL = 18, DropBlueS = 19,
             DropBlueM = 20, DropBlueL = 21, Mana = 22, HeartX = 23, MatchingCard = 24, BuildingMaterial = 25,
             BoostTicket = 26, EmblemBronze = 27, EmblemDoubleBronze = 28, EmblemSilver = 29, EmblemDoubleSilver = 30,
             EmblemGold = 31, DropLightS = 32, DropLightM = 33, DropLightL = 34, PipiaGreen = 35, PipiaYellow = 36,
             PipiaRed = 37, PipiaBlue = 38, PipiaLight = 39, ShilverScroll = 40, GoldScroll = 41, EmblemDoubleGold = 42,
             EmblemPlatinum = 43, EmblemDoublePlatinum = 44, EmblemRainbow = 45, EmblemDoubleRainbow = 46,
             PetToken = 47, GachaTicketPlus = 48, Moon = 49, AchievementPack1 = 51, AchievementPack2 = 52,
             AchievementPack3 = 53, SuperMatchingCard = 54, MatchingBoostTicket = 55, MessageReadCheckTicket = 56,
             CoinBox = 57, CollectionEventHarvestPoint = 58, AchievementPack4 = 59, AchievementPack5 = 60,
             AchievementPack6 = 61, AchievementPack7 = 62, AchievementPack8 = 63, AchievementPack9 = 64,
             AchievementPack10 = 65, AchievementPack11 = 66, GachaRevivalItem = 67, OshamasBoostTicket1 = 68,
             OshamasBoostTicket2 = 69, OshamasBoostTicket3 = 70, RoyalToken2 = 71, RoyalToken3 = 72);

// Whether in-game currency was received free or paid.
VELMORA_ENUM(CurrencyType, uint8_t, None = 0, Free = 1, Paid = 2);

// Which orbs a price may be paid with: free and paid, or paid only.
VELMORA_ENUM(CurrencyConsumeType, uint8_t, None = 0, FreeAndPaid = 1, Paid = 2);

// Rarity of crops, materials, animals and gacha items.
VELMORA_ENUM(RarityType, uint8_t, None = 0, N = 1, R = 2, SR = 3, UR = 4);

// Quality rank of a crop.
VELMORA_ENUM(QualityType, uint8_t, C = 0, B = 1, A = 2, S = 3, SS = 4, None = 255);

// Colour of a drop (obje experience item).
VELMORA_ENUM(DropColorType, uint8_t, Green = 1, Blue = 2, Red = 3, Yellow = 4, Light = 5);

// Size of a drop.
VELMORA_ENUM(DropSizeType, uint8_t, S = 1, M = 2, L = 3);

// Who receives a distributed item: the user and the current partner, or the partner only.
VELMORA_ENUM(ItemDistributionType, uint8_t, None = 0, MeAndCurrentShareUser = 1, CurrentShareUser = 2);

// Favourite mark of an avatar item.
VELMORA_ENUM(ItemFavoriteType, uint8_t, None = 0, Spade = 1, Heart = 2, Diamond = 3, Club = 4);

}  // namespace velmora
