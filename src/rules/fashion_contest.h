// When a fashion contest takes entries, and the periods of a vote event. The contests' windows, the avatar's footer,
// the garden's badges and the entries' confirmations show them by these rules, and the development server takes
// entries, votes and results by them.
#pragma once

#include "master/tables/contest.h"
#include "records/qen_env.h"

namespace velmora {

namespace FashionContestUtil {

// `settingDate` plus `targetDateUserChangeAvatar` days: the first instant at which the contest takes no more entries.
DateTime GetEntryEndDate(const FashionContestMB& contest);
// From `settingDate` up to, not including, the end above.
bool IsInEntryWindow(const FashionContestMB& contest, DateTime now = QenEnv::Now());
// The first contest in table order that takes entries now: the next one.
const FashionContestMB* FindEntryContest(DateTime now = QenEnv::Now());
// The first contest in table order that holds its vote now, from `startDate` up to, not including, `endDate`: one
// whose end the table leaves unset holds none. Null while none does.
const FashionContestMB* FindVotingContest(DateTime now = QenEnv::Now());

}  // namespace FashionContestUtil

// Where a vote event stands: taking entries, taking entries while the votes run, only the votes, counting them, showing
// the results, or none of these.
enum class CurrentPeriodType { None, Entry, AvatarChangeWithPointSpawn, PointSpawn, Aggregation, Result };

namespace OshamasUtil {

// From `settingDate` up to `settingEndDate`: entries are taken and changed.
bool IsEntryPeriod(const OshamasMB& oshamas, DateTime now = QenEnv::Now());
// From `startDate` up to `endDate`.
bool IsVotingPeriod(const OshamasMB& oshamas, DateTime now = QenEnv::Now());
// From `aggregateDate` up to `expireDate`.
bool IsResultPeriod(const OshamasMB& oshamas, DateTime now = QenEnv::Now());
CurrentPeriodType GetCurrentPeriodType(const OshamasMB* oshamas, DateTime now = QenEnv::Now());
// Whether a running boost with `restCount` uses left takes a ticket's `activations` more: up to
// `ConstOshamas::BoostEffectActivationCapacity`. A ticket of another kind replaces the boost, from a rest of 0.
bool IsWithinBoostCapacity(int restCount, int activations);

}  // namespace OshamasUtil
}  // namespace velmora
