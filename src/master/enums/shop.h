// The enumerations of the shop, the gacha, presents and bonuses.
#pragma once

#include "base/describe.h"

namespace velmora {

// Category of a shop item.
VELMORA_ENUM(ShopItemCategoryType, uint8_t, Orb = 1, Coin = 2, ExpenciveItem = 3, Seed = 4, Material = 5,
             CommonItem = 6, AvatarEquipment = 7, SetItem = 8, Stamp = 9, AchievementPack = 12, CoinBox = 13);

// Condition that makes a shop item available.
VELMORA_ENUM(ShopItemConditionToOpenType, uint8_t, TaskProgress = 1, Pairing = 2, Coupling = 3, Buddying = 4,
             CalendarEvent = 5, BattleStageClear = 6, QuestClear = 7);

// Currency a shop item is bought with.
VELMORA_ENUM(ShopItemCurrencyType, uint8_t, Orb = 1, Coin = 2, PaidOrb = 4, CoinBox = 5, RoyalToken2 = 6,
             RoyalToken3 = 7);

// Purchase limit of a shop item.
VELMORA_ENUM(ShopItemLimitType, uint8_t, None = 0, InADay = 1, InAWeek = 2, InAMonth = 3, ForEachUsers = 4,
             ForEachUserGardens = 5);

// Shop tab of a shop item.
VELMORA_ENUM(ShopTabType, uint8_t, None = 0, Orb = 1, RisingPurchase = 2, Expensive = 3, Present = 4, Daily = 5,
             Weekly = 6, Monthly = 7, Vip = 8, PairWithdraw = 10, Pipia = 11, Material = 12, Recommend = 13,
             LimitedTime = 14, BeginnersOnly = 15);

// Group of a rising-price shop table.
VELMORA_ENUM(RisingPurchaseTableGroupType, uint8_t, Fertilizer = 1, Coin = 2, Battle = 3);

// Kind of a gacha box.
VELMORA_ENUM(GachaBoxType, uint8_t, None = 0, Avatar = 1, Obje = 2);

// What is spent to draw a gacha.
VELMORA_ENUM(GachaCostType, int32_t, None = 0, FreeAndPaid = 1, Paid = 2, RedSeed = 3, BlueSeed = 4, GreenSeed = 5);

// Kind of a gacha item.
VELMORA_ENUM(GachaItemType, uint8_t, None = 0, EquipmentItem = 1);

// Source of a present, which selects its display text.
VELMORA_ENUM(PresentDisplayType, int64_t, DailyLoginBonus = 1, SpecialLoginBonus = 2, FashionContestReward = 3,
             ProfileUpdateReward = 4, PresentFromUser = 5, Gacha = 6, GachaPointExchange = 7, Purchase = 8,
             PurchaseFromUser = 9, FarmHarvest = 10, FarmHarvestFromUser = 11, ShopBuy = 12, ShopSell = 13,
             ObjeGradeUpReward = 14, ObjeBuildUpReward = 15, TaskComplete = 16, TaskCompleteFromUser = 17,
             QuestProgress = 18, QuestProgressFromUser = 19, MinePick = 20, MinePickFromUser = 21,
             PicturebookComplete = 22, PicturebookSheetComplete = 23, AnimalAppear = 24, PairWithdrawReward = 25,
             PrivateQuestionUpdateReward = 26, FashionContestVote = 27, RisingPurchaseBuy = 28, CoupleAccept = 29,
             GPRankingReward = 30, GPRankingRewardFromUser = 31, GpsChallengeReward = 32, BattleReward = 33,
             SpotBonus = 34, OfferWall = 35, PopupQuestionnaireReward = 36, BattleRankingReward = 37,
             BattleRankingRewardFromUser = 38, BattleFastReachReward = 39, BattleFastReachRewardCrumb = 40,
             CollectionEventMilestoneReward = 41, CollectionEventRankingReward = 42, ChargeBonusReward = 43,
             OshamasMilestoneReward = 44, OshamasRankingReward = 45, RoyalTokenExchange = 46,
             RushEventRankingReward = 47);

// How a present entered the present box.
VELMORA_ENUM(ReceiveType, uint8_t, None = 0, Share = 1, Present = 2, Distribute = 3, PurchasePresent = 4,
             GPRankingPresent = 5, PairWithdrawPresent = 6, BattleRankingPresent = 7);

// Which presents a receive request takes.
VELMORA_ENUM(ReceivingType, uint8_t, None = 0, Each = 1, ExceptPresentItem = 2, All = 3, PresentItem = 4);

// Layout of a login-bonus dialog.
VELMORA_ENUM(LoginBonusDialogType, uint8_t, Normal = 0, MatchingCard = 1);

// Button whose tap earns a spot bonus.
VELMORA_ENUM(SpotBonusType, uint8_t, None = 0, AvatarGachaBonusButtonTapped = 1, ObjeGachaBonusButtonTapped = 2,
             GPRankingBonusButtonTapped = 3, HGPRankingBonusButtonTapped = 4, BattleRankingBonusButtonTapped = 5);

// Period over which the charge bonus is summed.
VELMORA_ENUM(ChargeBonusTermType, uint8_t, All = 1, Daily = 2, Weekly = 3, Monthly = 4);

}  // namespace velmora
