// The entrants of a fashion contest, and becoming one.
#pragma once

#include "base/observable.h"
#include "features/fashion_contest/fashion_contest_unit.h"

namespace velmora {

struct FashionContestCandidateInfo;
struct FashionContestMB;

namespace FashionContestUtil {

// In the candidates' order, without those whom the server no longer knows.
Observable<std::vector<FashionContestUnit>> GetFashionContestUnitListObservable(
    std::vector<FashionContestCandidateInfo> candidateList);

bool CanEntry(const FashionContestMB* contest);
// As far as this device knows.
bool IsEntried(int64_t fashionContestId);
int64_t GetTargetUserGardenId(int64_t fashionContestId);
int64_t GetTargetUserGardenId(const FashionContestMB& contest);

// The server takes the entry from the worn avatar, so `userAvatar` is worn for a moment and `initialUserAvatar` after
// it, however the entry ends. Emits only if the entry was taken.
Observable<Unit> SubmitEntryObservable(int64_t contestId, int64_t gardenId, UserAvatarInfo userAvatar,
                                       UserAvatarInfo initialUserAvatar);
// Asks first. `completedAction` runs when the player has decided, and again at the end.
Observable<Unit> ConfirmToEntryFashionContestObservable(
    const FashionContestMB* contest, UserAvatarInfo userAvatar, UserAvatarInfo initialUserAvatar,
    std::function<void()> completedAction = [] {});

}  // namespace FashionContestUtil
}  // namespace velmora
