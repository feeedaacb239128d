/*
 * Runs the home of a collection event up to its last answer. The opened event is looked up, the
 * boxes, bonuses, ranking and rewards are fetched one after another, a due ranking reward is
 * handed out, and only then is the home shown. Each answer is served by claiming milestones or by
 * moving on to the gacha tab or the shop. Reward state reaches the home partly through its request
 * and partly through local prefs, so the prefs are written before it opens.
 */
#include "features/collection_event/collection_event_flows.h"

#include "features/collection_event/collection_event_home_dialog.h"
#include "features/collection_event/collection_event_result_dialog.h"
#include "features/shop/open_shop.h"
#include "master/constants/event.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "scene/garden_manager.h"
#include "server/api/endpoints/collection_event.h"
#include "server/api/endpoints/gacha.h"
#include "services/util/collection_event_prefs.h"
#include "services/util/collection_event_state.h"

namespace velmora::CollectionEventUtil {

namespace Stored = LocalPrefsUtil::CollectionEvent;
using Rewards = CollectionEventGetReceivableRewardApiResponse;

namespace {

// The home reads the received points of the normal track from these prefs, not from its request,
// so this has to finish before the home opens and again before it is told to refresh.
Observable<Rewards> FetchAndStoreRewards(int64_t eventId) {
  const Rewards rewards = co_await APIConnection::CollectionEventGetReceivableReward(eventId);
  Stored::MaxEventPoint().Set(rewards.maxCollectionEventPoint);
  Stored::ReceivedMilestoneRewardPointList().Set(rewards.receivedMilestoneRewardPointList);
  Stored::IsReceivableMilestoneReward().Set(!rewards.milestoneRewardList.empty() ||
                                            !rewards.royalMilestoneRewardList.empty());
  co_return rewards;
}

// With a term of 300 seconds and an update at 12:00:00, a call at 12:03:20 gives 100. Past the
// term the difference is negative and becomes 0, so the home's countdown does not start below
// zero.
int SecondsUntilNextRanking(DateTime lastUpdateTime) {
  const TimeSpan rest = lastUpdateTime.AddSeconds(ConstCollectionEvent::CacheChangeTermSeconds()) - QenEnv::Now();
  return static_cast<int>(std::max(rest.TotalSeconds(), 0.0));
}

Observable<CollectionEventHomeDialogRequest> PrepareHome(const CollectionEventMB* event) {
  const bool isResultTime = DateTimeUtil::IsInSession(event->endDate, event->expireDate);
  const bool fitsGarden = GetIsOpenedCollectionEvent(true);
  const auto gacha = co_await APIConnection::GachaGetGachaBoxList();
  const auto effects = co_await APIConnection::CollectionEventGetSpecialEffect(event->id);
  const auto ranking = co_await APIConnection::CollectionEventGetRanking(event->id);
  const Rewards rewards = co_await FetchAndStoreRewards(event->id);

  if (isResultTime && !rewards.rankingRewardList.empty()) {
    CollectionEventResultDialogRequest result{.collectionEventRanking = ranking.userRanking,
                                              .collectionEventId = event->id};
    result.userItemList = ItemUtil::CreateUserItemInfo(
        (co_await APIConnection::CollectionEventReceiveRankingReward(event->id)).rewardItemList);
    co_await CollectionEventResultDialogFactory::Create(std::move(result));
    // Reached only after the claim and the result dialog have completed, so a claim that fails
    // leaves the flag as it was.
    Stored::IsReceivableRankingReward().Set(false);
  }
  // A player who already has a ranking row counts as assigned even when the garden check said no.
  co_return {
      .collectionEventId = event->id,
      .isAssignedEvent = ranking.userRanking || fitsGarden,
      .initRankingReflashRemainingSecond = SecondsUntilNextRanking(ranking.lastUpdateTime),
      .topRankingList = ranking.topRankingList,
      .thresholdRankingList = ranking.thresholdRankingList,
      .selfRanking = ranking.userRanking,
      .gachaBoxList = gacha.gachaBoxList,
      .mainEffectAvatarEquipmentCoefficientList = effects.mainEffectAvatarEquipmentCoefficientList,
      .subEffectAvatarEquipmentCoefficientList = effects.subEffectAvatarEquipmentCoefficientList,
      .shareMainEffectAvatarEquipmentCoefficient = effects.shareMainEffectAvatarEquipmentCoefficient,
      .shareSubEffectAvatarEquipmentCoefficient = effects.shareSubEffectAvatarEquipmentCoefficient,
      .receivableMilestoneRewardList = rewards.milestoneRewardList,
      .receivableRoyalMilestoneRewardList = rewards.royalMilestoneRewardList,
      .receivedRoyalMilestoneRewardPointList = rewards.receivedRoyalMilestoneRewardPointList,
  };
}

// Point 0 asks for all there is, on both tracks; a tapped milestone asks for itself on its own track. A track asks
// only while something on it is due: then even a milestone that is not due (not reached, or received already) is
// asked for, and the server's refusal ends the receipt. The list of what came is shown, empty when nothing was due,
// and the lists are brought up to date after it.
Observable<Unit> ReceiveMilestones(int64_t eventId, CollectionEventHomeDialogResponse wish) {
  const int64_t point = wish.receivedMilestoneRewardPoint;
  // Asked anew, since the lists the home was opened with may be older than this tap.
  const Rewards due = co_await APIConnection::CollectionEventGetReceivableReward(eventId);
  std::vector<ItemMI> items;
  for (const bool isRoyal : {false, true}) {
    const auto& track = isRoyal ? due.royalMilestoneRewardList : due.milestoneRewardList;
    // For point 500 on the royal track only the second pass asks; for point 0 both passes do,
    // whatever the royal flag says.
    const bool isAsked = point == 0 || isRoyal == wish.isRoyalMilestoneReward;
    if (!isAsked || track.empty()) continue;
    const auto received = co_await APIConnection::CollectionEventReceiveMilestoneReward(eventId, point, isRoyal);
    items.insert(items.end(), received.rewardItemList.begin(), received.rewardItemList.end());
  }
  co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(items));
  // Not awaited: the receipt ends here and the lists follow when the answer arrives. The action is
  // copied into the callback because the coroutine's own copy may be gone by then.
  FetchAndStoreRewards(eventId).Subscribe(
      [refresh = wish.refreshReceivableMilestoneRewardListAction](const Rewards& left) {
        // The two reward lists share a type, as do the two point lists, so a swapped pair would
        // still compile. Normal comes before royal in both.
        refresh(left.milestoneRewardList, left.royalMilestoneRewardList, left.receivedMilestoneRewardPointList,
                left.receivedRoyalMilestoneRewardPointList);
      });
  co_return {};
}

// The response is taken by value because the coroutine suspends, and a reference to the caller's
// object could dangle after that.
Observable<Unit> Serve(int64_t eventId, CollectionEventHomeDialogResponse response) {
  using enum CollectionEventHomeDialogResultType;
  switch (response.result) {
    case ReceiveMilestoneReward: co_await ReceiveMilestones(eventId, response); break;
    case Gacha: GardenManager::ActivateFooterTab(FooterTabType::Gacha); break;
    case Shop: co_await ShopUtil::GetHistoryAndOpenDialogObservable(ShopTabType::Orb); break;
    case Close: break;
  }
  co_return {};
}

}  // namespace

Observable<Unit> OpenRankingDialogObservable() {
  // Without an opened event there is no home to prepare: a notice is shown and the garden's field
  // objects are reloaded after it.
  const CollectionEventMB* event = GetOpenedCollectionEvent(false);
  if (!event)
    return CommonDialogFactory::CreateConfirmOverPeriod().SelectMany(
        GardenManager::ReloadLockableFieldObjectObservable);
  return PrepareHome(event)
      .SelectMany(CollectionEventHomeDialogFactory::Create)
      .SelectMany([event](const CollectionEventHomeDialogResponse& response) { return Serve(event->id, response); });
}

}  // namespace velmora::CollectionEventUtil
