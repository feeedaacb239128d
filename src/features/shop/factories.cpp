// The factories of this folder whose views are still to be built. Each moves into its view's source file.
#include "features/shop/buy_item_dialog.h"
#include "features/shop/shop_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {

Observable<BuyItemDialogResponse> BuyItemDialogFactory::CreateBuyItem(BuyItemDialogRequest) {
  return ViewNotBuiltYet("BuyItemDialogUIScript");
}

Observable<BuyItemDialogResponse> BuyItemDialogFactory::CreateBuyGachaTicket(BuyItemDialogRequest) {
  return ViewNotBuiltYet("BuyGachaTicketDialogUIScript");
}

Observable<ShopDialogResponse> ShopDialogFactory::Create(ShopDialogRequest) {
  return ViewNotBuiltYet("ShopPropertyDialogUIScript", DialogOptions{.propertyGroupType = PropertyGroupType::CoinOrb});
}

}  // namespace velmora
