/*
 * Handles the buying of a parting present in two steps that an item id joins: the first lets the
 * player choose and gives the id, the second buys it for the partner. One purchase history,
 * fetched at the start, serves the offers, the dialog and the final check, so all three judge by
 * the same state. An id of 0 means no present and passes through the second step without a
 * request.
 */
#include "features/present/parting_present.h"

#include "features/present/withdraw_present_dialog.h"
#include "features/shop/open_shop.h"
#include "features/shop/purchase_flows.h"
#include "master/master_record.h"
#include "master/tables/item_text.h"
#include "rules/shop.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/texts/row_name.h"
#include "ui/dialogs/common_dialog.h"

namespace velmora::PartingPresent {

using ApplicationContext::UserData;

namespace {

// Says why the present cannot be bought, and offers the shop when what it costs is short.
Observable<Unit> ExplainRefusal(const ShopItemMB* goods) {
  // Enough currency rules out the price as the reason, so the item is reported as sold out.
  if (ShopUtil::IsEnoughCurrency(UserData(), *goods)) {
    co_await CommonDialogFactory::CreateNotice(Text("[PARTING_PRESENT_SOLD_OUT]"));
    co_return {};
  }
  // Coins are the one currency with its own branch; any other leads to the orb question and the
  // orb shop.
  const bool isPaidInCoins = goods->currencyType == ShopItemCurrencyType::Coin;
  const std::string question =
      isPaidInCoins ? Text("[MISSING_MESSAGE]", RowName<PropertyMB>(static_cast<int64_t>(PropertyType::Coin)))
                    : Text("[MISSING_ORB_MESSAGE]");
  if (!(co_await CommonDialogFactory::CreateConfirm(question)).IsYes()) co_return {};
  if (isPaidInCoins) {
    co_await ShopUtil::OpenCoinShopDialogObservable();
  } else {
    co_await ShopUtil::OpenOrbShopDialogObservable();
  }
  co_return {};
}

}  // namespace

Observable<int64_t> ChooseObservable(int64_t targetUserGardenId, std::string shareUserName) {
  const auto history = (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList;
  ShopUtil::ShopItemList offers =
      co_await ShopUtil::GetSelectablePairWithdrawPresentShopItemListObservable(targetUserGardenId, history);
  if (offers.empty()) co_return 0;

  const WithdrawPresentDialogResponse choice =
      co_await WithdrawPresentDialogFactory::Create({.shopItemPurchaseHistoryList = history,
                                                     .shareUserName = std::move(shareUserName),
                                                     .selectablePairWithdrawPresentShopItemList = std::move(offers)});
  // An empty stream ends the choice without a value, unlike the 0 for no offers, so a caller's
  // next step doesn't run.
  if (!choice.IsYes()) co_await Observable<Unit>::Empty();
  const ShopItemMB* goods = GetMasterOf<ShopItemMB>().Get(choice.presentShopItemId);
  if (goods && !ShopUtil::CanBuy(UserData(), *goods, history)) {
    co_await ExplainRefusal(goods);
    co_await Observable<Unit>::Empty();
  }
  // An id without a shop item row ends as 0, which buys nothing.
  co_return goods ? goods->id : 0;
}

Observable<Unit> SendObservable(int64_t presentShopItemId, int64_t targetUserGardenId) {
  if (presentShopItemId < 1) co_return {};
  co_await APIConnection::BuyItem(presentShopItemId, 1, targetUserGardenId);
  co_return {};
}

}  // namespace velmora::PartingPresent
