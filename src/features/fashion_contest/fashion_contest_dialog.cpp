#include "features/fashion_contest/fashion_contest_dialog.h"

#include "master/tables/contest.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateMain(FashionContestDialogRequest) {
  return ViewNotBuiltYet("FashionContestDialogUIScript");
}

Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateResult(FashionContestDialogRequest) {
  return ViewNotBuiltYet("FashionContestResultDialogUIScript");
}

Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateVote(FashionContestDialogRequest request) {
  if (request.fashionContest->type == FashionContestType::Single) {
    return ViewNotBuiltYet("FashionContestVoteSingleDialogUIScript");
  }
  return ViewNotBuiltYet("FashionContestVotePairDialogUIScript");
}

Observable<FashionContestDialogResponse> FashionContestDialogFactory::CreateReward(FashionContestDialogRequest) {
  return ViewNotBuiltYet("FashionContestRewardDialogUIScript");
}

}  // namespace velmora
