// Every master table, for the few places that walk them all. Anything else includes the topic it reads.
#pragma once

#include "master/tables/access.h"
#include "master/tables/animal.h"
#include "master/tables/avatar.h"
#include "master/tables/battle.h"
#include "master/tables/bonus.h"
#include "master/tables/campaign.h"
#include "master/tables/condition.h"
#include "master/tables/contest.h"
#include "master/tables/couple.h"
#include "master/tables/event.h"
#include "master/tables/farm.h"
#include "master/tables/gacha.h"
#include "master/tables/garden.h"
#include "master/tables/item_text.h"
#include "master/tables/matching.h"
#include "master/tables/material.h"
#include "master/tables/obje.h"
#include "master/tables/picturebook.h"
#include "master/tables/push.h"
#include "master/tables/shop.h"
#include "master/tables/system.h"
#include "master/tables/task.h"
#include "master/tables/tutorial.h"

namespace velmora {

// A list of row types that holds no data; it exists to be walked at compile time. The fold over
// the comma operator runs the calls strictly from left to right, so a TableList of AgeMB and
// AnimalMB visits AgeMB first. A typical visitor is a lambda with a template parameter and no
// arguments. It is taken by value, so results must go out through captured references; what a call
// returns is dropped. An empty list does nothing, a type listed twice is visited twice, and an
// exception ends the walk. A table left out of AllTables is skipped without any error.
template <class... Rows>
struct TableList {
  // Calls `visit.template operator()<Row>()` for each table in order.
  template <class Visit>
  static void ForEach(Visit visit) {
    (visit.template operator()<Rows>(), ...);
  }
};

using AllTables = TableList<
    AccountDeleteReasonMB, AchievementPackMB, AchievementPackQuestMB, ActionChainMB, ActionMB, AgeMB, AnimalMB,
    AppReviewMB, AppleInReviewVersionMB, AreaMB, AvatarDeckMB, AvatarDeckTagMB, AvatarEquipmentColorMB,
    AvatarEquipmentMB, BanAccountMB, BattleAreaMB, BattleAvatarDeckMB, BattleFastReachRewardMB, BattleRankingRewardMB,
    BattleStageMB, BattleStagePlayTypeMB, BlockedDeviceMB, BlockedIpAddressMB, BrandMB, CalendarEventMB,
    CellularCarriersIpAddressMB, ChargeBonusMB, ChargeBonusRewardMB, ClientVersionMB, ClosenessMB, CollectionEventMB,
    ConditionMB, ConditionMatchMB, ConstMB, CountryMB, CropFamilyMB, CropMB, DailyLoginBonusMB, DecorationMB, DialogMB,
    DistanceDisplayMB, DistanceFilterMB, ElementMB, EmblemMB, FarmMB, FashionContestMB, FashionContestRewardMB, FeedMB,
    FertilizerMB, FixedMessageMB, GPRankingRewardMB, GachaBoxContainerMB, GachaBoxDetailMB, GachaBoxMB, GardenMB,
    GpsChallengeRewardMB, HintMB, HouseLevelUpTableMB, HouseLimitedObjeCategoryMB, InitialItemMB, InviteEventMB,
    ItemDescriptionMB, LevelUpTableMB, LockableFieldObjectMB, LockableUIMB, LuskenCollaborationMB,
    LuskenCollaborationQuestMB, MaintenanceIgnoredIPMB, MaintenanceIgnoredUserMB, MaintenanceMB, MaterialMB,
    MaterialPurchaseTableMB, MineMB, NgWordMB, ObjeBuildUpTableMB, ObjeGradeUpTableMB, ObjeLevelUpTableMB, ObjeMB,
    ObjeRankUpItemMB, OshamasMB, PairOfferIgnoredBirthdayMB, PairWithdrawRewardMB, PetBattleMB, PetMB, PicturebookMB,
    PicturebookSheetMB, PopupQuestionnaireMB, PresentManagementMB, PrivateQuestionMB, ProfileMB, PropertyMB,
    PurposeTypeMB, PushNotificationIntervalMB, PushNotificationMessageMB, PushNotificationTimeSpecifiedMB, QuestMB,
    RefineMB, ResidenceMB, RibbonMB, RisingPurchaseTableMB, RushEventMB, SeedConditionToEvolutionMB, SeedMB, ShopItemMB,
    SkillLevelUpTableMB, SkillMB, SpecialLoginBonusMB, SpotBonusMB, SpotPopupMB, StampCategoryMB, StampMB,
    TaskAnimationMB, TaskMB, TipMB, TutorialMB, TutorialPlayTypeMB, VipBonusMB, WarnedAccountMB>;

}  // namespace velmora
