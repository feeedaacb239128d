/*
 * Turns the record of an animal's visit into the notice kept in preferences, its end being the
 * appearance time plus the duration in seconds, and tells when that notice has expired.
 */
#include "prefs/animal.h"

#include "records/user/garden.h"
#include "rules/game_calendar.h"

namespace velmora {

NoticedAnimalInfo NoticedAnimalInfo::Create(const UserAnimalAppearanceHistoryInfo& visit) {
  return {
      .animalId = visit.animalId,
      .userGardenId = visit.userGardenId,
      .pushNotificationType = visit.pushNotificationType,
      .startDate = visit.appearTime,
      .endDate = visit.appearTime.AddSeconds(static_cast<double>(visit.durationTime)),
  };
}

// The session is opened at the epoch, not at startDate, so only the end date of the visit counts.
bool NoticedAnimalInfo::IsDeletedTarget() const { return !DateTimeUtil::IsInSession(QenEnv::Epoch(), endDate); }

}  // namespace velmora
