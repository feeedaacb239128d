// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/matching/search/furufuru_challenge_dialog.h"
#include "features/matching/search/gps_matching_confirm_dialog.h"
#include "features/matching/search/gps_matching_dialog.h"
#include "features/matching/search/id_search_confirm_dialog.h"
#include "features/matching/search/id_search_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<GpsMatchingDialogResponse> GpsMatchingDialogFactory::Create(GpsMatchingDialogRequest) {
  return ViewNotBuiltYet("GpsMatchingDialogUIScript");
}

Observable<GpsMatchingConfirmDialogResponse> GpsMatchingConfirmDialogFactory::Create(GpsMatchingConfirmDialogRequest) {
  return ViewNotBuiltYet("GpsMatchingConfirmDialogUIScript");
}

Observable<IdSearchDialogResponse> IdSearchDialogFactory::Create(IdSearchDialogRequest) {
  return ViewNotBuiltYet("IdSearchDialogUIScript");
}

Observable<IdSearchConfirmDialogResponse> IdSearchConfirmDialogFactory::Create(IdSearchConfirmDialogRequest) {
  return ViewNotBuiltYet("IdSearchConfirmDialogUIScript",
                         DialogOptions{.propertyGroupType = PropertyGroupType::MatchingCard});
}

Observable<FurufuruChallengeDialogResponse> FurufuruChallengeDialogFactory::Create(FurufuruChallengeDialogRequest) {
  return ViewNotBuiltYet("FurufuruChallengeDialogUIScript");
}

}  // namespace velmora
