// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/gacha/gacha_point_trade_dialog.h"
#include "features/gacha/gacha_revival_box_dialog.h"
#include "features/gacha/royal_token_box_dialog.h"
#include "features/gacha/royal_token_detail_dialog.h"
#include "features/gacha/trade_item_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

// The request has no name because nothing reads it; the factory hands just the view's name to
// ViewNotBuiltYet and returns what that gives, so callers can already be built against the dialog.
Observable<GachaRevivalBoxDialogResponse> GachaRevivalBoxDialogFactory::Create(GachaRevivalBoxDialogRequest) {
  return ViewNotBuiltYet("GachaRevivalBoxDialogUIScript");
}

Observable<GachaPointTradeDialogResponse> GachaPointTradeDialogFactory::Create(GachaPointTradeDialogRequest) {
  return ViewNotBuiltYet("GachaPointTradeDialogUIScript");
}

// The result of ViewNotBuiltYet converts to the Observable of each dialog's own response, which is
// why these bodies differ in the name alone.
Observable<TradeItemDialogResponse> TradeItemDialogFactory::Create(TradeItemDialogRequest) {
  return ViewNotBuiltYet("TradeItemDialogUIScript");
}

Observable<RoyalTokenBoxDialogResponse> RoyalTokenBoxDialogFactory::Create(RoyalTokenBoxDialogRequest) {
  return ViewNotBuiltYet("RoyalTokenBoxDialogUIScript");
}

Observable<RoyalTokenDetailDialogResponse> RoyalTokenDetailDialogFactory::Create(RoyalTokenDetailDialogRequest) {
  return ViewNotBuiltYet("RoyalTokenDetailDialogUIScript");
}

}  // namespace velmora
