// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/fashion_contest/fashion_contest_award_dialog.h"
#include "features/fashion_contest/fashion_contest_entry_dialog.h"
#include "features/fashion_contest/fashion_contest_user_dialog.h"
#include "features/fashion_contest/fashion_contest_vote_history_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

// The request stays unnamed because nothing here reads it. One ViewNotBuiltYet serves factories
// with different responses, so its result has to convert to each of their Observable types.
Observable<FashionContestEntryDialogResponse> FashionContestEntryDialogFactory::Create(
    FashionContestEntryDialogRequest) {
  return ViewNotBuiltYet("FashionContestEntryDialogUIScript");
}

// The view is named by a string, so the compiler does not notice when that name is misspelt or out
// of step with the class.
Observable<FashionContestUserDialogResponse> FashionContestUserDialogFactory::Create(FashionContestUserDialogRequest) {
  return ViewNotBuiltYet("FashionContestUserDialogUIScript");
}

Observable<FashionContestVoteHistoryDialogResponse> FashionContestVoteHistoryDialogFactory::Create(
    FashionContestVoteHistoryDialogRequest) {
  return ViewNotBuiltYet("FashionContestVoteHistoryDialogUIScript");
}

Observable<FashionContestAwardDialogResponse> FashionContestAwardDialogFactory::Create(
    FashionContestAwardDialogRequest) {
  return ViewNotBuiltYet("FashionContestAwardDialogUIScript");
}

}  // namespace velmora
