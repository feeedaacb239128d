// The cards of possible partners, to swipe through: all of them, or those of one condition match.
#pragma once

#include <string>

#include "records/user/pair.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct MatchingDialogRequest : GenericDialogParamBase {
  std::string title;  // Of the condition match, as is the content.
  std::string content;
  int64_t conditionMatchId = 0;
  UserMatchingFilterInfo userMatchingFilter;
};

struct MatchingDialogResponse {
  int64_t userGardenId = 0;  // Of a pair formed in the dialog, else 0.
};

namespace MatchingDialogFactory {
Observable<MatchingDialogResponse> CreateMatching(MatchingDialogRequest request);
Observable<MatchingDialogResponse> CreateConditionMatch(MatchingDialogRequest request);
// The notices of offers wait for the garden, which an open matching dialog hides. An offer received while the matching
// dialog is on top is told in a toast there, and its deck is loaded again; under anything opened over it, the offer
// waits for its own notice, which then leads to it. False, doing nothing, when matching is not on top or a tutorial
// plays.
bool TellOfReceivedOffer();
}  // namespace MatchingDialogFactory

}  // namespace velmora
