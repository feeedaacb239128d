// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/couple/buddy_offer_dialog.h"
#include "features/couple/couple_dialog.h"
#include "features/couple/couple_offer_message_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<CoupleDialogResponse> CoupleDialogFactory::CreateOffer(CoupleDialogRequest) {
  return ViewNotBuiltYet("CoupleOfferDialogUIScript");
}

Observable<CoupleDialogResponse> CoupleDialogFactory::CreateWithdraw(CoupleDialogRequest) {
  return ViewNotBuiltYet("CoupleWithdrawDialogUIScript");
}

Observable<CoupleOfferMessageDialogResponse> CoupleOfferMessageDialogFactory::Create(CoupleOfferMessageDialogRequest) {
  return ViewNotBuiltYet("CoupleOfferMessageDialogUIScript");
}

Observable<BuddyOfferDialogResponse> BuddyOfferDialogFactory::Create(BuddyOfferDialogRequest) {
  return ViewNotBuiltYet("BuddyOfferDialogUIScript");
}

}  // namespace velmora
