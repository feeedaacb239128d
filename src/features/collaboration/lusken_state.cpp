/*
 * Decides from master data, prefs and the clock which collaboration is open to the player, and
 * reduces the server's lists to the latest registration. That data set is written to the prefs,
 * and the check for an open collaboration reads them back, so a receipt or a new expiry affects it
 * only once stored. Progress is measured by the highest quest number, not by counting quests.
 */
#include "features/collaboration/lusken_state.h"

#include "base/lists.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "master/tables/garden.h"
#include "prefs/lusken.h"
#include "prefs/stackable_dialog.h"
#include "rules/game_calendar.h"
#include "scene/lockable_util.h"
#include "services/util/current_player.h"

namespace velmora::LuskenCollaborationUtil {

namespace Stored = LocalPrefsUtil::Lusken;

namespace {

// Stored in place of a partner id when the server knows no registration, which keeps
// InitLuskenCollaborationPrefsIfNeededObservable from asking again.
constexpr int64_t kNotRegistered = -1;

const LuskenCollaborationQuestMB* FindQuest(int64_t id) { return GetMasterOf<LuskenCollaborationQuestMB>().Get(id); }

std::optional<int> HighestQuestNumber(const std::vector<int64_t>& questIds) {
  std::optional<int> highest;
  for (const int64_t id : questIds) {
    // An empty optional compares less than any number, so the first quest found is taken even if
    // its number is 0. Ids without a master row are skipped.
    if (const auto* quest = FindQuest(id); quest && quest->numToClear > highest) highest = quest->numToClear;
  }
  return highest;
}

// Where a collaboration lasts some days from the registration, those days take the place of its condition.
bool AdmitsPlayer(const LuskenCollaborationMB& collaboration, DateTime now) {
  // The stored expiry belongs to the collaboration registered last, hence the comparison of ids;
  // any other goes by its condition.
  if (collaboration.eventDays >= 1 && collaboration.id == Stored::LatestRegisteredLuskenCollaborationId.Get()) {
    return Stored::ExpireDateTime.Get() >= now;
  }
  return ConditionUtil::ValidateUserCondition(collaboration.conditionId);
}

}  // namespace

const LuskenCollaborationMB* GetOpenedLuskenCollaboration(DateTime now) {
  // Without a valid spot in the garden nothing counts as open, whatever the dates say.
  if (!IsValidLuskenCollaborationLockableFieldObject()) return nullptr;
  const auto running = GetMasterOf<LuskenCollaborationMB>().FindAll([&](const LuskenCollaborationMB& collaboration) {
    // The start is included and the end is not: a period from 10:00 to 12:00 is over at 12:00
    // sharp.
    return collaboration.startDate <= now && now < collaboration.endDate && AdmitsPlayer(collaboration, now) &&
           !IsCollaborationQuestAllReceived(collaboration);
  });
  return running.empty() ? nullptr : *MaxElement(running, &LuskenCollaborationMB::startDate);
}

bool IsValidLuskenCollaborationLockableFieldObject() {
  return std::ranges::any_of(GetMasterOf<LockableFieldObjectMB>(), [](const LockableFieldObjectMB& lockable) {
    return lockable.targetName == "GardenLuskenCollaborationProperty" &&
           LockableUtil::IsValidLockableFieldObject(lockable);
  });
}

bool IsCollaborationQuestAllReceived(const LuskenCollaborationMB& collaboration) {
  const std::optional<int> reached = HighestQuestNumber(Stored::ReceivedCollaborationQuestIdList.Get());
  // If the collaboration's quests are numbered 1, 2 and 5, a received 5 is enough. With nothing
  // received the answer is false.
  return reached && reached >= HighestQuestNumber(collaboration.initialLuskenCollaborationQuestIdList);
}

bool IsStackLuskenCollaborationOpened() {
  const LuskenCollaborationMB* running = GetOpenedLuskenCollaboration();
  // Neither the initial collaboration nor the one stored as opened before is announced.
  return running && running->id != ConstLuskenCollaboration::InitialLuskenCollaborationId() &&
         running->id != LocalPrefsUtil::StackableDialog::BeforeOpenedLuskenCollaborationId.Get();
}

LuskenCollaborationDataSet FilterLatestLuskenCollaboration(
    const std::vector<UserLuskenCollaborationInfo>& registrations,
    const std::vector<UserLuskenCollaborationQuestInfo>& quests) {
  const auto rowOf = [](const UserLuskenCollaborationInfo& registration) {
    return GetMasterOf<LuskenCollaborationMB>().Get(registration.luskenCollaborationId);
  };
  // Drops registrations whose collaboration has no master row, so the result of rowOf can be
  // followed from here on.
  const auto known = Filter(registrations, rowOf);
  const auto* latest = MaxElement(known, [&](const auto& registration) { return rowOf(registration)->startDate; });
  // The empty set is what the prefs setter below takes as not registered.
  if (!latest) return {};

  const auto belongs = [&](const UserLuskenCollaborationQuestInfo& quest) {
    // The lookup also guarantees that numberOf finds a row when the quests are sorted.
    return Contains(rowOf(*latest)->initialLuskenCollaborationQuestIdList, quest.luskenCollaborationQuestId) &&
           FindQuest(quest.luskenCollaborationQuestId);
  };
  const auto numberOf = [](const UserLuskenCollaborationQuestInfo& quest) {
    return FindQuest(quest.luskenCollaborationQuestId)->numToClear;
  };
  return {*latest, OrderBy(Filter(quests, belongs), numberOf)};
}

void SetLatestRegisteredLuskenCollaborationPrefs(const LuskenCollaborationDataSet& latest) {
  const auto& registration = latest.userLuskenCollaboration;
  // Overwrites the partner id alone; the stored collaboration, expiry and received quests stay as
  // they were.
  if (!registration) return Stored::LatestRegisteredLuskenUserId.Set(kNotRegistered);

  Stored::LatestRegisteredLuskenUserId.Set(registration->luskenUserId);
  Stored::LatestRegisteredLuskenCollaborationId.Set(registration->luskenCollaborationId);
  Stored::ExpireDateTime.Set(registration->expireDate);
  const auto received = Filter(latest.userLuskenCollaborationQuestList,
                               [](const auto& quest) { return DateTimeUtil::IsSet(quest.receiveTime); });
  // An answer in which no quest has been received leaves the list that is recorded as it was.
  if (received.empty()) return;
  // Replaces the list and does not append, so ids added by AllQuestReceiveObservable last until an
  // answer with received quests arrives.
  Stored::ReceivedCollaborationQuestIdList.Set(
      Map(received, &UserLuskenCollaborationQuestInfo::luskenCollaborationQuestId));
}

}  // namespace velmora::LuskenCollaborationUtil
