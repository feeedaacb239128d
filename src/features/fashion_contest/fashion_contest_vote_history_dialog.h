// Whom the player voted for, and who voted for the player.
#pragma once

#include <vector>

#include "features/fashion_contest/fashion_contest_unit.h"
#include "records/user/contest.h"
#include "ui/framework/view_params.h"

namespace velmora {

// The three lists are held by value, so the request carries its own copies; the contest id stays 0
// when the caller sets none.
struct FashionContestVoteHistoryDialogRequest : GenericDialogParamBase {
  std::vector<FashionContestUnit> voteFashionContestCandidateList;
  std::vector<FashionContestUnit> votedFashionContestCandidateList;
  std::vector<UserFashionContestAvatarInfo> voteUserFashionContestAvatarList;
  int64_t fashionContestId = 0;
};

// Holds nothing: a caller can wait for the dialog, but learns no choice from it.
struct FashionContestVoteHistoryDialogResponse {};

namespace FashionContestVoteHistoryDialogFactory {
Observable<FashionContestVoteHistoryDialogResponse> Create(FashionContestVoteHistoryDialogRequest request);
}

}  // namespace velmora
