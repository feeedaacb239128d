/*
 * Finds the event whose session covers a given time, on request only one that suits the kind of
 * garden, and tells whether the task that opens the feature is cleared. The two answers are
 * independent: the lookup does not ask about the task, so a caller that needs both must ask for
 * both.
 */
#include "rules/collection_event.h"

#include "master/constants/event.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"
#include "rules/garden_progress.h"
#include "rules/heartplot.h"

namespace velmora::CollectionEventUtil {

namespace {

bool Fits(CollectionEventSubType subType, const UserGardenInfo& garden) {
  switch (subType) {
    case CollectionEventSubType::Pair: return garden.shareUserId > 0;
    case CollectionEventSubType::Couple: return garden.isCouple;
    // A sub type other than the two above suits a garden with or without a partner.
    default: return true;
  }
}

}  // namespace

const CollectionEventMB* GetOpenedCollectionEvent(const UserDataInfo& data, int64_t userGardenId,
                                                  bool isValidationSubType, DateTime now) {
  const UserGardenInfo* garden = GardenUtil::FindGarden(data, userGardenId);
  if (!garden) return nullptr;
  return GetMasterOf<CollectionEventMB>().Find([&](const CollectionEventMB& event) {
    return DateTimeUtil::IsInSession(event.startDate, event.expireDate, now) &&
           (!isValidationSubType || Fits(event.subType, *garden));
  });
}

bool GetIsCompletedOpenTask(const UserDataInfo& data) {
  return TaskUtil::IsClearedTask(data, ConstCollectionEvent::OpenTaskId());
}

}  // namespace velmora::CollectionEventUtil
