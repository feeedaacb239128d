// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/matching/fashion_check_dialog.h"
#include "features/matching/matching_dialog.h"
#include "features/matching/matching_filter_dialog.h"
#include "features/matching/matching_received_pair_offer_dialog.h"
#include "features/matching/matching_shadowban_user_confirm_dialog.h"
#include "features/matching/simulated_matching_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<MatchingDialogResponse> MatchingDialogFactory::CreateMatching(MatchingDialogRequest) {
  return ViewNotBuiltYet("MatchingDialogUIScript", DialogOptions{.propertyGroupType = PropertyGroupType::MatchingCard});
}

Observable<MatchingDialogResponse> MatchingDialogFactory::CreateConditionMatch(MatchingDialogRequest) {
  return ViewNotBuiltYet("MatchingConditionMatchDialogUIScript",
                         DialogOptions{.propertyGroupType = PropertyGroupType::MatchingCard});
}

Observable<MatchingFilterDialogResponse> MatchingFilterDialogFactory::Create(MatchingFilterDialogRequest) {
  return ViewNotBuiltYet("MatchingFilterDialogUIScript");
}

Observable<MatchingReceivedPairOfferDialogResponse> MatchingReceivedPairOfferDialogFactory::Create(
    MatchingReceivedPairOfferDialogRequest) {
  return ViewNotBuiltYet("MatchingReceivedPairOfferDialogUIScript",
                         DialogOptions{.propertyGroupType = PropertyGroupType::None});
}

Observable<MatchingShadowbanUserConfirmDialogResponse> MatchingShadowbanUserConfirmDialogFactory::Create(
    MatchingShadowbanUserConfirmDialogRequest) {
  return ViewNotBuiltYet("MatchingShadowbanUserConfirmDialogUIScript");
}

Observable<FashionCheckDialogResponse> FashionCheckDialogFactory::Create(FashionCheckDialogRequest) {
  return ViewNotBuiltYet("FashionCheckDialogUIScript");
}

Observable<SimulatedMatchingDialogResponse> SimulatedMatchingDialogFactory::Create(SimulatedMatchingDialogRequest) {
  return ViewNotBuiltYet("SimulatedMatchingDialogUIScript");
}

}  // namespace velmora
