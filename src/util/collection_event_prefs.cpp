/*
 * Builds the preference keys for the progress and rewards of the collection event now open. Each
 * call asks for the current event anew, so a key belongs to the event of that moment and should
 * not be kept past it. Milestones are stored per event, points and ranking rewards per garden as
 * well.
 */
#include "util/collection_event_prefs.h"

#include "context/application_context.h"
#include "util/collection_event_state.h"

namespace velmora::LocalPrefsUtil {

namespace {

struct OpenEvent {
  // 0 between events.
  int64_t id = 0;
  // Played alone, so that one value serves in all the player's gardens.
  bool isSingle = false;

  KeyName PerEvent(const char* pattern) const { return {pattern, id}; }
  KeyName PerGarden(const char* pattern) const {
    // A single event puts 0 in the garden's place: event 12 gives eventPoint_12_0 in every garden,
    // while a shared one gives eventPoint_12_5 in garden 5.
    return {pattern, id, isSingle ? 0 : ApplicationContext::currentUserGardenId()};
  }
};

OpenEvent OpenCollectionEvent() {
  return {CollectionEventUtil::GetCurrentEventId(), CollectionEventUtil::IsCurrentSingleEvent()};
}

}  // namespace

namespace CollectionEvent {

LongKey EventPoint() { return OpenCollectionEvent().PerGarden("collectionEvent/eventPoint_{}_{}"); }

LongKey MaxEventPoint() { return OpenCollectionEvent().PerEvent("collectionEvent/maxEventPoint_{}"); }

FlagKey IsReceivableMilestoneReward() {
  return OpenCollectionEvent().PerEvent("collectionEvent/isReceivableMilestoneReward_{}");
}

IdListKey ReceivedMilestoneRewardPointList() {
  return OpenCollectionEvent().PerEvent("collectionEvent/receivedMilestoneRewardPointList_{}");
}

FlagKey IsReceivableRankingReward() {
  return OpenCollectionEvent().PerGarden("collectionEvent/isReceivableRankingReward_{}_{}");
}

FlagKey IsReceivedRankingReward() {
  return OpenCollectionEvent().PerGarden("collectionEvent/isReceivedRankingReward_{}_{}");
}

}  // namespace CollectionEvent

}  // namespace velmora::LocalPrefsUtil
