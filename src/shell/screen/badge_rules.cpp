// When each badge of the garden shows.

#include "base/lists.h"
#include "features/fashion_contest/fashion_contest_flows.h"
#include "features/fashion_contest/oshamas_state.h"
#include "features/rush_event/rush_event_flows.h"
#include "master/constants/battle.h"
#include "master/constants/event.h"
#include "master/constants/shop.h"
#include "master/enums/item_extends.h"
#include "master/master_record.h"
#include "master/tables/animal.h"
#include "master/tables/battle.h"
#include "master/tables/bonus.h"
#include "master/tables/contest.h"
#include "master/tables/event.h"
#include "master/tables/garden.h"
#include "master/tables/shop.h"
#include "master/tables/task.h"
#include "prefs/badge.h"
#include "prefs/battle.h"
#include "rules/fashion_contest.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"
#include "rules/item.h"
#include "rules/obje_growth.h"
#include "rules/picturebook.h"
#include "server/context/application_context.h"
#include "services/util/collection_event_prefs.h"
#include "shell/screen/badge_manager.h"

namespace velmora::BadgeManager {
namespace {

using ApplicationContext::UserData;
using DateTimeUtil::IsInSession;
using DateTimeUtil::IsSet;
using std::ranges::any_of;
namespace Stored = LocalPrefsUtil::Badge;

// The detail is read with no test for its presence, so the rules that pass through here need user
// data that has already been loaded.
const UserDetailInfo& Detail() { return UserData().userDetail.value(); }

bool HasCompleted(int64_t taskId) { return TaskUtil::IsCompletedAnywhere(UserData().userTaskList, taskId); }

// A bonus counts until its id is in the received list. Among several rows of the type, one
// unreceived row is enough; with no row of the type the answer is false.
bool HasSpotBonus(SpotBonusType type) {
  return any_of(GetMasterOf<SpotBonusMB>(), [type](const SpotBonusMB& bonus) {
    return bonus.type == type && !Contains(Detail().receivedSpotBonusIdList, bonus.id);
  });
}

// Asks the badge manager by key instead of calling the rules, so these strings have to match the
// keys that SubScribeGardenUIBadgeFunc registers; a renamed key must change in both places. The
// shop and the received pair offers have no key here and don't light this tab.
bool HomeTab() {
  constexpr const char* kButtons[] = {"questButtonFunc",         "picturebookButtonFunc",    "taskButtonFunc",
                                      "presentBoxButtonFunc",    "fashionContestButtonFunc", "oshamasButtonFunc",
                                      "royalTokenButtonFunc",    "newsButtonFunc",           "battleButtonFunc",
                                      "calendarEventButtonFunc", "gpRankingButtonFunc",      "rushEventButtonFunc"};
  return any_of(kButtons, [](const char* key) { return IsShowBadge(key, false); });
}

bool ObjeBoxTab() {
  return any_of(UserData().userObjeList, [](const UserObjeInfo& obje) {
    return obje.num >= 1 && obje.level > 0 && ObjeUtil::IsShowBadge(UserData(), obje);
  });
}

// The null test has to stay in front: with no contest to enter, the chain stops before the id is
// read.
bool CanEnterFashionContest() {
  const FashionContestMB* contest = FashionContestUtil::FindEntryContest();
  return contest && FashionContestUtil::CanEntry(contest) && !FashionContestUtil::IsEntried(contest->id);
}

bool CanEnterOshamas() {
  const OshamasMB* oshamas = OshamasUtil::GetOpenedOshamas(CurrentPeriodType::Entry);
  return oshamas && OshamasUtil::CanEntry(oshamas) && !OshamasUtil::IsEntried(oshamas->id);
}

bool AvatarTab() {
  // Each check is made, whatever the one before found.
  const bool canEnterContest = CanEnterFashionContest();
  const bool canEnterOshamas = CanEnterOshamas();
  const bool canScoutPet =
      any_of(GetMasterOf<PetMB>(), [](const PetMB& pet) { return PetUtil::CanScoutPet(UserData(), pet); });
  return canEnterContest || canEnterOshamas || canScoutPet;
}

// The stored flag is enough by itself. Otherwise a garden counts when the coax flag kept under its
// partner's id is set; one without a partner is left out before any flag is looked up.
bool ChatTab() {
  return Stored::ChatTabBadge.Get() || any_of(UserData().userGardenList, [](const UserGardenInfo& garden) {
           return garden.shareUserId > 0 && Stored::CoaxReceiveButtonBadge(garden.shareUserId).Get();
         });
}

// The avatar bonus needs no task, while the obje bonus also waits for the task that opens that
// gacha.
bool GachaTab() {
  return HasSpotBonus(SpotBonusType::AvatarGachaBonusButtonTapped) ||
         (HasSpotBonus(SpotBonusType::ObjeGachaBonusButtonTapped) && HasCompleted(ConstGacha::ObjeGachaOpenTaskId()));
}

bool Quest() {
  return any_of(UserData().userQuestList,
                [](const UserQuestInfo& quest) { return IsSet(quest.completeTime) && !IsSet(quest.receiveTime); });
}

// Goes through the statuses that have started and aren't in the stored completed list. If a sheet
// is receivable, one such status is enough. Otherwise the status needs a completed picturebook
// that the user doesn't hold: with 4 and 5 completed and only 4 held, 5 shows the badge. A
// receivable sheet without such a status shows nothing.
bool Picturebook() {
  const auto completedIds = Stored::PicturebookCompletedUserPicturebookStatusIdList.Get();
  const bool hasSheetReward = !Stored::PicturebookReceivableSheetIdList.Get().empty();
  const auto isUnreceived = [](int64_t id) {
    return !FindBy(UserData().userPicturebookList, &UserPicturebookInfo::picturebookId, id);
  };
  return any_of(UserData().userPicturebookStatusList, [&](const UserPicturebookStatusInfo& status) {
    return !Contains(completedIds, status.id) && PicturebookUtil::IsStarted(status.category, status.targetId) &&
           (hasSheetReward || any_of(PicturebookUtil::GetCompletedPicturebookIdList(&status), isUnreceived));
  });
}

// Looks for an open task of this garden that the user can pay for now. An unknown garden gives
// false, and a task whose own row or area row is missing is passed over, since its cost can't be
// told.
bool CanClearTaskIn(int64_t userGardenId) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), userGardenId);
  return garden && any_of(UserData().userTaskList, [garden](const UserTaskInfo& userTask) {
           if (userTask.userGardenId != garden->id || TaskUtil::IsCompleted(userTask)) return false;
           const TaskMB* task = GetMasterOf<TaskMB>().Get(userTask.taskId);
           const AreaMB* area = task ? GetMasterOf<AreaMB>().Get(task->targetAreaId) : nullptr;
           if (!area) return false;
           const PropertyType cost =
               PropertyTypeExtends::GetRequiredPropertyTypeToTaskClear(garden->gardenId, area->isIsland);
           // A property never held pays for nothing, not even a task that costs none of it.
           const UserPropertyInfo* held = FindBy(UserData().userPropertyList, &UserPropertyInfo::propertyId, cost);
           // The exact amount is enough: a task that takes 10 can be cleared with 10 held, but not
           // with 9.
           return held && held->num >= task->numToClear;
         });
}

// Covers the user's own garden and the one on screen. When both are the same, the inequality
// spares a second pass over the tasks.
bool Task() {
  const int64_t own = ApplicationContext::userGardenId();
  const int64_t shown = ApplicationContext::currentUserGardenId();
  return CanClearTaskIn(own) || (shown != own && CanClearTaskIn(shown));
}

bool PresentBox() {
  return HasCompleted(ConstPresent::PresentOpenTaskId()) &&
         any_of(UserData().userPresentBoxList, [](const UserPresentBoxInfo& present) {
           // Presents of these three types don't light the badge, however many are waiting; a
           // single undeleted present of another type does.
           const ReceiveType type = present.receiveType;
           return !present.isDeleted && type != ReceiveType::Present && type != ReceiveType::PurchasePresent &&
                  type != ReceiveType::GPRankingPresent;
         });
}

// A contest holds the vote from its start until its end; one without an end date holds none.
bool FashionContest() {
  return HasCompleted(ConstFashionContest::OpenTaskId()) && Detail().fashionContestRestVoteNum > 0 &&
         FashionContestUtil::FindVotingContest();
}

bool Oshamas() { return OshamasUtil::GetIsShowBadge(); }

bool RushEvent() { return RushEventUtil::IsShowBadge(); }

// Either token will do, each measured against the required number of its own grade. While the
// opened-once flag is set, no amount held shows the badge.
bool RoyalToken() {
  const auto hasEnough = [](PropertyType token, int grade) {
    return ItemUtil::GetPossessionNum(UserData(), token) >= ConstRoyalToken::RequiredNum(grade, false);
  };
  return !Stored::IsRoyalTokenBoxDialogOpenedOnce.Get() &&
         (hasEnough(PropertyType::RoyalToken2, 2) || hasEnough(PropertyType::RoyalToken3, 3));
}

// Equal times show nothing. OpenNews stores the current time as the seen time once the page has
// closed, and then asks for the badge again.
bool News() { return Stored::NewsLastUpdateTime.Get() > Stored::NewsLastSeenTime.Get(); }

// Shows while a free challenge is left. A row with no price must reach past the challenges already
// made: with a free row of count 3, the badge shows after 2 challenges and not after 3. The limit
// of the user's VIP level must leave room too, and a level without a row gives false.
bool Battle() {
  const VipBonusMB* bonus = FindBy(GetMasterOf<VipBonusMB>(), &VipBonusMB::level, Detail().vipLevel);
  const int challengedNum = LocalPrefsUtil::Battle::ChallengedNum.Get();
  return HasCompleted(ConstBattle::OpenTaskId()) && bonus && challengedNum < bonus->battlePurchaseLimitNum &&
         any_of(
             GetMasterOf<RisingPurchaseTableMB>(),
             [&](const RisingPurchaseTableMB& row) {
               return row.groupId == RisingPurchaseTableGroupType::Battle && row.price <= 0 &&
                      row.count > challengedNum;
             });
}

// With no shared garden on screen partnerId is 0, so just the events without a partner pass. With
// one, that partner's events pass as well, but not those shared with somebody else.
bool CalendarEvent() {
  const UserGardenInfo* garden = GardenUtil::FindGarden(UserData(), ApplicationContext::currentUserGardenId());
  const int64_t partnerId = garden ? garden->shareUserId : 0;
  const auto sendableIds = Stored::SendablePresentUserCalendarEventIdList.Get();
  return any_of(UserData().userCalendarEventList, [&](const UserCalendarEventInfo& event) {
    return (event.shareUserId == 0 || event.shareUserId == partnerId) && Contains(sendableIds, event.id) &&
           DateTimeExtends::IsSameDate(event.nextEventDate, QenEnv::Now());
  });
}

bool Shop() {
  return !Stored::ReceivableAchievementPackQuestIdList.Get().empty() ||
         LocalPrefsUtil::CollectionEvent::IsReceivableChargeBonusReward.Get();
}

// A template, because the two reward tables have these fields in common but not their type. Both
// rank bounds are included: a row from 11 to 50 takes rank 11 and rank 50, but not 51.
template <class Reward>
bool IsOnOffer(const Reward& reward, int rank) {
  return IsInSession(reward.startDate, reward.endDate) && reward.startRank <= rank && rank <= reward.endRank;
}

// Finds a row that fits the ranking, the date and the rank, then looks for its id among those
// received. No fitting row means no reward, hence the null test first.
bool HasGPRankingReward(RankingType type, int rank) {
  const auto* reward = GetMasterOf<GPRankingRewardMB>().Find(
      [&](const GPRankingRewardMB& row) { return row.rankingType == type && IsOnOffer(row, rank); });
  return reward && !Contains(Detail().receivedGPRankingRewardIdList, reward->id);
}

bool HasBattleRankingReward(int rank) {
  const auto* reward =
      GetMasterOf<BattleRankingRewardMB>().Find([&](const BattleRankingRewardMB& row) { return IsOnOffer(row, rank); });
  return reward && !Contains(Detail().receivedBattleRankingRewardIdList, reward->id);
}

// The open task gates everything after it. From there one source is enough: a tap bonus, a reward
// for one of the ranks kept in prefs, or the stored crumb flag.
bool GPRanking() {
  if (!HasCompleted(ConstGPRanking::OpenTaskId())) return false;
  return HasSpotBonus(SpotBonusType::GPRankingBonusButtonTapped) ||
         HasSpotBonus(SpotBonusType::HGPRankingBonusButtonTapped) ||
         HasSpotBonus(SpotBonusType::BattleRankingBonusButtonTapped) ||
         HasGPRankingReward(RankingType::GPWithIslandRanking, Stored::GPRankingRank.Get()) ||
         HasGPRankingReward(RankingType::HgpWithIslandRanking, Stored::HgpRankingRank.Get()) ||
         HasBattleRankingReward(Stored::BattleRankingRank.Get()) || Stored::ReceivableBattleCrumbRewardExists.Get();
}

bool ReceivedPairOffer() {
  return Stored::ReceivedPairOfferLastUpdateTime.Get() > Stored::ReceivedPairOfferLastSeenTime.Get();
}

bool CollectionEvent() { return LocalPrefsUtil::CollectionEvent::IsReceivableMilestoneReward().Get(); }

}  // namespace

// The rules are plain functions without state of their own, so a call reads user data, master
// tables and prefs as they are at that moment. A new button that should also light the home tab
// needs its key in HomeTab's list as well as here.
void SubScribeGardenUIBadgeFunc() {
  constexpr std::pair<const char*, bool (*)()> kRules[] = {
      {"homeTab", HomeTab},
      {"objeBoxTab", ObjeBoxTab},
      {"avatarTab", AvatarTab},
      {"chatTab", ChatTab},
      {"gachaTab", GachaTab},
      {"questButtonFunc", Quest},
      {"picturebookButtonFunc", Picturebook},
      {"taskButtonFunc", Task},
      {"presentBoxButtonFunc", PresentBox},
      {"fashionContestButtonFunc", FashionContest},
      {"oshamasButtonFunc", Oshamas},
      {"royalTokenButtonFunc", RoyalToken},
      {"rushEventButtonFunc", RushEvent},
      {"newsButtonFunc", News},
      {"battleButtonFunc", Battle},
      {"calendarEventButtonFunc", CalendarEvent},
      {"shopButtonFunc", Shop},
      {"gpRankingButtonFunc", GPRanking},
      {"receivedPairOfferButtonFunc", ReceivedPairOffer},
  };
  for (const auto& [key, rule] : kRules) SubscribeShowBadgeFunc(key, rule);
}

// The oshamas rule is registered under a second key, so the object in the field and the button
// follow the same condition.
void SubScribeGardenFieldObjectBadgeFunc() {
  SubscribeShowBadgeFunc("gardenCollectionEventPropertyBadgeFunc", CollectionEvent);
  SubscribeShowBadgeFunc("gardenOshamasPropertyBadgeFunc", Oshamas);
}

}  // namespace velmora::BadgeManager
