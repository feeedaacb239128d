/*
 * Finds the open collection event and keeps the device's points and reward flags in step with it.
 * Points earned in play are added locally by AddEventPoint, while the two fetches overwrite or
 * fill in the stored values from the server. The stored keys depend on the open event, so each
 * function checks that there is one before it touches them.
 */
#include "services/util/collection_event_state.h"

#include <algorithm>

#include "rules/game_calendar.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/collection_event.h"
#include "server/context/application_context.h"
#include "services/util/collection_event_prefs.h"

namespace velmora::CollectionEventUtil {

using ApplicationContext::currentUserGardenId;
using ApplicationContext::UserData;
namespace Stored = LocalPrefsUtil::CollectionEvent;

namespace {

// The lower bound is excluded and the upper one included: going from 90 to 110 passes milestones
// at 100 and 110, but not one at 90, which was reached before.
bool PassesUnreceivedMilestone(const CollectionEventMB& event, int64_t fromPoint, int64_t toPoint) {
  return std::ranges::any_of(event.milestoneRewardItemListForEachPointList, [&](const auto& milestone) {
    return fromPoint < milestone.point && milestone.point <= toPoint &&
           !Stored::ReceivedMilestoneRewardPointList().Contains(milestone.point);
  });
}

}  // namespace

const CollectionEventMB* GetOpenedCollectionEvent(bool isValidationSubType) {
  return GetOpenedCollectionEvent(UserData(), currentUserGardenId(), isValidationSubType);
}

int64_t GetCurrentEventId() {
  const CollectionEventMB* event = GetOpenedCollectionEvent(false);
  return event ? event->id : 0;
}

bool IsCurrentSingleEvent() {
  const CollectionEventMB* event = GetOpenedCollectionEvent(false);
  return event && event->subType == CollectionEventSubType::Single;
}

bool IsSpotShown() {
  return GetIsOpenedCollectionEvent(false) && (Stored::EventPoint().Get() > 0 || GetIsCompletedOpenTask(UserData()));
}

// Returns true only when this call switches the waiting flag on, so further milestones passed
// while a reward waits return false.
bool AddEventPoint(int addedPoint) {
  const CollectionEventMB* event = GetOpenedCollectionEvent(true);
  if (!event) return false;

  const int64_t point = Stored::EventPoint().Get() + addedPoint;
  Stored::EventPoint().Set(point);
  // Milestones are measured from the highest point so far, not from the current one. With a
  // maximum of 120, going from 100 to 115 stores 115 and stops here.
  const int64_t oldMax = Stored::MaxEventPoint().Get();
  if (point <= oldMax) return false;

  // Stored before the milestone check, so the new maximum is kept even when no reward is waiting.
  Stored::MaxEventPoint().Set(point);
  if (Stored::IsReceivableMilestoneReward().Get() || !PassesUnreceivedMilestone(*event, oldMax, point)) return false;

  Stored::IsReceivableMilestoneReward().Set(true);
  return true;
}

Observable<Unit> FetchReceivableRewardsObservable() {
  const CollectionEventMB* event = GetOpenedCollectionEvent(true);
  if (!event || Stored::IsReceivedRankingReward().Get()) co_return {};
  const auto rewards = co_await APIConnection::CollectionEventGetReceivableReward(event->id);
  // The spot's badge is for the normal track; the event's home, which shows both, counts the royal one too.
  Stored::IsReceivableMilestoneReward().Set(!rewards.milestoneRewardList.empty());
  Stored::IsReceivableRankingReward().Set(!rewards.rankingRewardList.empty());
  Stored::MaxEventPoint().Set(rewards.maxCollectionEventPoint);
  Stored::ReceivedMilestoneRewardPointList().Set(rewards.receivedMilestoneRewardPointList);
  Stored::EventPoint().Set(rewards.collectionEventPoint);
  // Between aggregation and expiry, an empty ranking list is stored as received, which makes later
  // calls return before the request. Outside that period an empty list leaves the flag alone.
  if (DateTimeUtil::IsInSession(event->aggregateDate, event->expireDate)) {
    Stored::IsReceivedRankingReward().Set(rewards.rankingRewardList.empty());
  }
  co_return {};
}

// Asks the server only for a pair event in a shared garden whose opening task is not done, and
// only while the device has no points.
Observable<Unit> CheckAndFetchPairEventRankingObservable() {
  const CollectionEventMB* event = GetOpenedCollectionEvent(false);
  const bool isPairsEvent = event && event->subType == CollectionEventSubType::Pair &&
                            GardenUtil::IsSharedGarden(UserData(), currentUserGardenId());
  if (!isPairsEvent || GetIsCompletedOpenTask(UserData())) co_return {};

  // The key is taken once, before the request, so the answer is stored under the event and garden
  // that were current at the start, even if the player changes gardens meanwhile.
  const LocalPrefsUtil::LongKey point = Stored::EventPoint();
  if (point.Get() < 1)
    point.Set((co_await APIConnection::CollectionEventGetReceivableReward(event->id)).collectionEventPoint);
  co_return {};
}

}  // namespace velmora::CollectionEventUtil
