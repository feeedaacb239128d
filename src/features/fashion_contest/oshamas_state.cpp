/*
 * Finds the running vote event in the master table and answers questions about it from the contest
 * entry rules and the stored keys. GetOpenedOshamas is the base of the id, type, garden and ticket
 * checks, so they have a defined answer between events too. The stored keys in turn ask this code
 * for the event id.
 */
#include "features/fashion_contest/oshamas_state.h"

#include "features/fashion_contest/contest_entry.h"
#include "features/fashion_contest/oshamas_prefs.h"
#include "master/constants/event.h"
#include "master/master_record.h"
#include "prefs/badge.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "server/context/application_context.h"

namespace velmora::OshamasUtil {

using DateTimeUtil::IsInSession;
namespace Stored = LocalPrefsUtil::Oshamas;

namespace {

// Couple and Pair map to their namesakes; every other type counts as Single.
FashionContestType EntrantsOf(const OshamasMB& oshamas) {
  if (oshamas.type == OshamasType::Couple) return FashionContestType::Couple;
  return oshamas.type == OshamasType::Pair ? FashionContestType::Pair : FashionContestType::Single;
}

}  // namespace

// With the period None, being in session is enough; otherwise the event's period at the same `now`
// must match too.
const OshamasMB* GetOpenedOshamas(CurrentPeriodType period, DateTime now) {
  if (!GetIsCompletedOpenTask()) return nullptr;
  return GetMasterOf<OshamasMB>().Find([&](const OshamasMB& oshamas) {
    return IsInSession(oshamas.settingDate, oshamas.expireDate, now) &&
           (period == CurrentPeriodType::None || GetCurrentPeriodType(&oshamas, now) == period);
  });
}

bool GetIsOpenedOshamas(CurrentPeriodType period) { return GetOpenedOshamas(period) != nullptr; }

bool GetIsCompletedOpenTask() { return ConstOshamas::IsEnabled() >= 1 && ContestEntry::IsOpenTaskCompleted(); }

int64_t GetCurrentEventId() {
  const OshamasMB* oshamas = GetOpenedOshamas();
  return oshamas ? oshamas->id : 0;
}

bool IsCurrentSingleEvent() {
  const OshamasMB* oshamas = GetOpenedOshamas();
  return oshamas && oshamas->type == OshamasType::Single;
}

int64_t GetTargetUserGardenId(const OshamasMB* oshamas) {
  if (!oshamas) oshamas = GetOpenedOshamas();
  return oshamas ? ContestEntry::TargetUserGardenId(EntrantsOf(*oshamas)) : 0;
}

int64_t GetTargetUserGardenId(int64_t oshamasId) {
  return GetTargetUserGardenId(GetMasterOf<OshamasMB>().Get(oshamasId));
}

// The list belongs to the event, and the garden looked for in it depends on the event's type.
bool IsEntried(int64_t oshamasId) {
  return LocalPrefsUtil::Badge::OshamasEntriedUserGardenIdList(oshamasId).Contains(GetTargetUserGardenId(oshamasId));
}

const char* FindEntryObstacle(const OshamasMB* oshamas) {
  return ContestEntry::FindObstacle(oshamas ? std::optional(EntrantsOf(*oshamas)) : std::nullopt);
}

bool GetIsShowBadge() {
  return Stored::IsReceivableMilestoneReward().Get() || Stored::VoteRestNum().Get() > 0 || GetIsEnableUsedBoostTicket();
}

// A boost still running blocks the next ticket: with 1 use left this is false, with 0 left the
// player's tickets decide.
bool GetIsEnableUsedBoostTicket() {
  using enum PropertyType;
  const OshamasMB* oshamas = GetOpenedOshamas();
  return oshamas && IsEntried(oshamas->id) && IsVotingPeriod(*oshamas) && Stored::BoostEffectRestCount().Get() < 1 &&
         ItemUtil::HasProperty(ApplicationContext::UserData(),
                               {OshamasBoostTicket1, OshamasBoostTicket2, OshamasBoostTicket3}, false);
}

}  // namespace velmora::OshamasUtil
