/*
 * Tells from the dates of the master rows which phase a fashion contest or a vote event is in. The
 * contest searches go through the table for a row whose window covers the time, while the period
 * of a vote event comes from one given row, whose windows are tested in order of precedence.
 */
#include "rules/fashion_contest.h"

#include "master/constants/event.h"
#include "master/master_record.h"
#include "rules/game_calendar.h"

namespace velmora {

using DateTimeUtil::IsInSession;

namespace FashionContestUtil {

DateTime GetEntryEndDate(const FashionContestMB& contest) {
  // With a settingDate on the 1st at 10:00 and 3 days, entries end on the 4th at 10:00.
  return contest.settingDate.AddDays(contest.targetDateUserChangeAvatar);
}

bool IsInEntryWindow(const FashionContestMB& contest, DateTime now) {
  return IsInSession(contest.settingDate, GetEntryEndDate(contest), now);
}

const FashionContestMB* FindEntryContest(DateTime now) {
  return GetMasterOf<FashionContestMB>().Find(
      [now](const FashionContestMB& contest) { return IsInEntryWindow(contest, now); });
}

const FashionContestMB* FindVotingContest(DateTime now) {
  return GetMasterOf<FashionContestMB>().Find(
      [now](const FashionContestMB& contest) { return contest.startDate <= now && now < contest.endDate; });
}

}  // namespace FashionContestUtil

namespace OshamasUtil {

bool IsEntryPeriod(const OshamasMB& oshamas, DateTime now) {
  return IsInSession(oshamas.settingDate, oshamas.settingEndDate, now);
}

bool IsVotingPeriod(const OshamasMB& oshamas, DateTime now) {
  return IsInSession(oshamas.startDate, oshamas.endDate, now);
}

bool IsResultPeriod(const OshamasMB& oshamas, DateTime now) {
  return IsInSession(oshamas.aggregateDate, oshamas.expireDate, now);
}

CurrentPeriodType GetCurrentPeriodType(const OshamasMB* oshamas, DateTime now) {
  using enum CurrentPeriodType;
  if (!oshamas) return None;
  // The vote may overlap the entries, and the overlap is a period of its own, so both must be
  // known before either is reported.
  const bool isVoting = IsVotingPeriod(*oshamas, now);
  if (IsEntryPeriod(*oshamas, now)) return isVoting ? AvatarChangeWithPointSpawn : Entry;
  if (isVoting) return PointSpawn;
  // Counting has no dates of its own: it fills the time between the end of the vote and
  // aggregateDate.
  if (IsInSession(oshamas->endDate, oshamas->aggregateDate, now)) return Aggregation;
  return IsResultPeriod(*oshamas, now) ? Result : None;
}

bool IsWithinBoostCapacity(int restCount, int activations) {
  // Reaching the capacity exactly is allowed: 3 uses left and 2 more need a capacity of at least
  // 5.
  return restCount + activations <= ConstOshamas::BoostEffectActivationCapacity();
}

}  // namespace OshamasUtil
}  // namespace velmora
