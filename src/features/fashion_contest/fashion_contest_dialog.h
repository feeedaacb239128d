// The screens of a fashion contest: its main page, results, voting and rewards.
#pragma once

#include <vector>

#include "features/fashion_contest/fashion_contest_unit.h"
#include "records/user/contest.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct FashionContestMB;

enum class FashionContestDialogResult { Close, Oshamas };

struct FashionContestDialogRequest : GenericDialogParamBase {
  const FashionContestMB* fashionContest = nullptr;  // Null while none runs, when there is no voting either.
  std::vector<FashionContestUnit> fashionContestUnitList;
  std::vector<UserFashionContestAvatarInfo> userFashionContestAvatarList;
  int restVoteNum = 0;
};

struct FashionContestDialogResponse {
  FashionContestDialogResult result{};
};

namespace FashionContestDialogFactory {
Observable<FashionContestDialogResponse> CreateMain(FashionContestDialogRequest request);
Observable<FashionContestDialogResponse> CreateResult(FashionContestDialogRequest request);
Observable<FashionContestDialogResponse> CreateVote(FashionContestDialogRequest request);
Observable<FashionContestDialogResponse> CreateReward(FashionContestDialogRequest request);
}  // namespace FashionContestDialogFactory

}  // namespace velmora
