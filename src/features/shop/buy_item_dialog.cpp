/*
 * Two dialogs that answer with a number to buy, where 0 means no purchase. The first lets the
 * player choose a quantity of a shop item or of a rising-price tier: Init works out the cap, the
 * buttons change _buyNum within it, and WriteTexts then redraws the number, the total and the
 * grey-out. The second confirms one gacha ticket purchase, for the player alone or shared with a
 * partner, whose data is fetched while the rest is already drawn.
 */
#include "features/shop/buy_item_dialog.h"

#include "base/string_util.h"
#include "features/shop/cells/property_set_scroll_item.h"
#include "features/shop/shop_state.h"
#include "master/constants/shop.h"
#include "master/tables/shop.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/edition.h"
#include "services/core/other_users.h"
#include "services/util/text_util.h"
#include "ui/cells/scroll_item.h"
#include "ui/currency_bar/property_manager.h"
#include "ui/framework/factory.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

constexpr int STEP_VALUE = 10;

std::vector<ItemMI> ItemsOf(const ShopItemMB& shopItem) {
  return Map(shopItem.itemList, [](const DistributionItemMI& item) { return static_cast<ItemMI>(item); });
}

// The request carries either a shop item with a fixed price or a tier whose price rises; the shop
// item wins if both are set. Without a shop item the tier must be set, since Limit, GetMaxBuyNum
// and the rising row read it directly.
class BuyItemDialogUIScript : public GenericDialogBase<BuyItemDialogRequest, BuyItemDialogResponse> {
 public:
  static constexpr auto kTemplate = "buy_item_dialog";

  void Init() override {
    _buyNum = param().buyNum;
    const ShopItemMB* shopItem = param().shopItem;
    const RisingPurchaseTableMB* tier = param().risingPurchaseItem;
    if (shopItem) {
      _maxNumAtOnce = shopItem->maxNumAtOnce;
      // A limitTimes of 0 means no limit here, and the cap stays at maxNumAtOnce. Otherwise the
      // purchases left lower it: with maxNumAtOnce 10, a limit of 5 and 3 already bought, the cap
      // becomes 2.
      if (shopItem->limitTimes > 0) {
        const auto left =
            shopItem->limitTimes - ShopUtil::GetPurchasedNum(*shopItem, param().shopItemPurchaseHistoryList);
        _maxNumAtOnce = static_cast<int>(std::min<int64_t>(_maxNumAtOnce, left));
      }
    } else if (tier) {
      // A tier has no cap of its own per purchase; what remains of its limit is the cap.
      _maxNumAtOnce = Limit() - param().purchaseCount;
    }
    // The currency icon goes on the same element as the total price, which is addressed as an
    // Image for this call.
    Image(_totalPriceText).SetPicture(CurrencyIconAddress(currency()));
    // This asks the item's own maxNumAtOnce, not the cap reduced above, so the quantity panel
    // stays even when only one purchase is left.
    const bool showsQuantity = shopItem
                                   ? ConstShop::IsEnabledMultipleBuyByShopItem() > 0 && shopItem->maxNumAtOnce > 1 &&
                                         shopItem->tabType == ShopTabType::RisingPurchase
                                   : tier && ConstShop::IsEnabledMultipleBuyByRisingPurchase() > 0 &&
                                         tier->groupId == RisingPurchaseTableGroupType::Fertilizer;
    _buyNumPanel.SetActive(showsQuantity);
    const bool hasMaxButton = ConstShop::IsEnabledMaxButtonWithResetButton() > 0;
    _maxButton.SetActive(hasMaxButton);
    _resetButton.SetActive(hasMaxButton);
    WriteTexts(true);

    OnTap(_buyButton, [this] { CloseAndAnswer({.num = _buyNum}); });
    CloseOnTap(_cancelButton, {.num = 0});
    OnTap(_maxButton, [this] {
      _buyNum = GetMaxBuyNum();
      WriteTexts(false);
    });
    OnTap(_resetButton, [this] {
      _buyNum = 1;
      WriteTexts(false);
    });
    // Taps and holds arrive through one stream; the tap type tells Plus and Minus whether to move
    // by one or to the next multiple of ten.
    ButtonExtension::OnClickAndHoldAsObservable(_plusButton, 1000, 5)
        .Subscribe([this](ButtonTapType type) { Plus(type); })
        .AddTo(bindings());
    ButtonExtension::OnClickAndHoldAsObservable(_minusButton, 1000, 5)
        .Subscribe([this](ButtonTapType type) { Minus(type); })
        .AddTo(bindings());
    ShowRow();
    // Any currency other than CoinBox gets the CoinOrb group.
    PropertyManager::SetPropertyGroup(currency() == ShopItemCurrencyType::CoinBox ? PropertyGroupType::CoinBox
                                                                                  : PropertyGroupType::CoinOrb);
  }

 private:
  ShopItemCurrencyType currency() const {
    if (param().shopItem) return param().shopItem->currencyType;
    return param().risingPurchaseItem ? param().risingPurchaseItem->currencyType : ShopItemCurrencyType{};
  }

  // Needs risingPurchaseItem. The limit depends on the VIP level; while no user detail is there,
  // the level of a default UserDetailInfo is used.
  int Limit() const {
    return ShopState::GetTierLimit(param().risingPurchaseItem->groupId,
                                   UserData().userDetail.value_or(UserDetailInfo{}).vipLevel);
  }

  int CalculateTotalPrice(int num) const {
    // The product is taken in 64 bits and held at INT32_MAX, as an int would overflow: 100000
    // pieces at 30000 make 3000000000, which becomes 2147483647.
    if (param().shopItem) return static_cast<int>(std::min<int64_t>(int64_t{num} * param().shopItem->price, INT32_MAX));
    if (!param().risingPurchaseItem || num < 1) return 0;
    // The price of each further piece depends on how many were bought before, so the total needs
    // the purchase count and cannot be a plain product.
    return ShopState::GetTierTotalPrice(param().risingPurchaseItem->groupId, param().purchaseCount, num);
  }

  int GetPossessionCurrencyNum() const { return ShopState::GetHeldAmount(UserData(), currency()); }

  int GetMaxBuyNum() const {
    const int held = GetPossessionCurrencyNum();
    if (const ShopItemMB* shopItem = param().shopItem) {
      // Also keeps the division below from dividing by zero.
      if (shopItem->price <= 0) return 0;
      // The smaller of the cap and what the player can pay for: holding 250 at a price of 100 with
      // a cap of 5 gives 2, holding 950 gives 5.
      return std::min(_maxNumAtOnce, held / shopItem->price);
    }
    return ShopState::GetTierMaxBuyNum(param().risingPurchaseItem->groupId, param().purchaseCount, Limit(), held);
  }

  // A hold jumps to the next multiple of ten, a tap adds one, and neither passes the cap. Held
  // from 7 it goes to 10, from 10 to 20, and with a cap of 25 from 20 to 25.
  void Plus(ButtonTapType type) {
    if (_buyNum >= _maxNumAtOnce) return;
    _buyNum = type == ButtonTapType::LongHolding ? std::min(_maxNumAtOnce, (_buyNum / STEP_VALUE + 1) * STEP_VALUE)
                                                 : _buyNum + 1;
    WriteTexts(true);
  }

  // The mirror of Plus, with 1 as the floor. Subtracting one before the division makes an exact
  // multiple move too: held from 25 it goes to 20, from 20 to 10, and from 10 to 0, which is
  // raised to 1.
  void Minus(ButtonTapType type) {
    if (_buyNum <= 1) return;
    _buyNum = type == ButtonTapType::LongHolding ? std::max(1, (_buyNum - 1) / STEP_VALUE * STEP_VALUE)
                                                 : std::max(1, _buyNum - 1);
    WriteTexts(true);
  }

  // The maximum and reset buttons write plain numbers.
  void WriteTexts(bool isGrouped) {
    _buyNumText.SetText(isGrouped ? Format("{0:#,0}", _buyNum) : ToString(_buyNum));
    _totalPriceText.SetText(ToString(CalculateTotalPrice(_buyNum)));
    // Compared again on each change, since a larger quantity can cost more than the player holds.
    _okButtonGrayOutPanel.SetActive(GetPossessionCurrencyNum() < CalculateTotalPrice(_buyNum));
  }

  // Shows exactly one of three lists, each with a single row. A shop item with one content uses
  // the buy row, any other shop item the set row, and a tier the rising row.
  void ShowRow() {
    const ShopItemMB* shopItem = param().shopItem;
    const bool isSingle = shopItem && shopItem->itemList.size() == 1;
    _buyList->widget().SetActive(isSingle);
    _setList->widget().SetActive(shopItem && !isSingle);
    _risingList->widget().SetActive(!shopItem);
    if (isSingle) {
      _buyList.Show(1, [shopItem](ShopScrollItem& cell, int) {
        const ItemMI& item = shopItem->itemList.front();
        cell.iconItem().SetIcon(item);
        cell.SetNumText(Text("[MULTIPLY_NUM_1]", item.num));
        Describe(cell, *shopItem);
      });
    } else if (shopItem) {
      _setList.Show(1, [this, shopItem](PropertySetScrollItem& cell, int) {
        // The row's name and description are written afterwards by Describe, which works in any
        // state of the panel.
        cell.SetPanelEmptyState(false);
        cell.CreateSetItem(ItemsOf(*shopItem));
        cell.SetBuyableTimesPanel(*shopItem, param().shopItemPurchaseHistoryList);
        Describe(cell, *shopItem);
      });
    } else {
      const RisingPurchaseTableMB* tier = param().risingPurchaseItem;
      _risingList.Show(1, [this, tier](ShopRisingPurchaseScrollItem& cell, int) {
        cell.SetUI(true);
        cell.SetBuyPanel(param().purchaseCount, Limit());
        cell.SetName(tier->name());
        cell.SetDescription("");
        cell.SetIcon(tier->groupId);
        // The type None empties the limit text; the count is told by SetBuyPanel instead.
        cell.SetLimitTimesPanel(ShopItemLimitType::None, 0);
        cell.ShowVipUpBalloon(false);
        cell.ShowBadge(false);
        cell.ShowCostPanelImage(false);
        cell.button().SetActive(false);
      });
    }
  }

  // Shared by the two shop item rows. It turns off the parts that matter only in a shop list, the
  // row's own button among them, because this dialog has its own buttons.
  static void Describe(ShopScrollItem& cell, const ShopItemMB& shopItem) {
    cell.SetName(shopItem.name());
    cell.SetDescription(shopItem.description());
    cell.SetLimitTimesPanel(shopItem.limitType, shopItem.limitTimes);
    cell.ShowVipUpBalloon(false);
    cell.ShowBadge(false);
    cell.ShowCostPanelImage(false);
    cell.button().SetActive(false);
  }

  int _buyNum = 1;
  int _maxNumAtOnce = 0;
  Button _cancelButton{this, "cancelButton"};
  Button _buyButton{this, "buyButton"};
  Button _plusButton{this, "plusButton"};
  Button _minusButton{this, "minusButton"};
  Button _resetButton{this, "resetButton"};
  Button _maxButton{this, "maxButton"};
  Label _buyNumText{this, "numText"};
  Label _totalPriceText{this, "totalPriceText"};
  Widget _buyNumPanel{this, "buyNumPanel"};
  Widget _okButtonGrayOutPanel{this, "okButtonGrayOutPanel"};
  RecyclingList<ShopScrollItem> _buyList{this, "buyList"};
  RecyclingList<PropertySetScrollItem> _setList{this, "setList"};
  RecyclingList<ShopRisingPurchaseScrollItem> _risingList{this, "risingList"};
};

// Needs a shop item with at least one content, as the row reads the first one directly. The
// quantity is fixed, so the answer is 1 or 0.
class BuyGachaTicketDialogUIScript : public GenericDialogBase<BuyItemDialogRequest, BuyItemDialogResponse> {
 public:
  static constexpr auto kTemplate = "buy_gacha_ticket_dialog";

  void Init() override {
    OnTap(_presentButton, [this] { CloseAndAnswer({.num = 1}); });
    CloseOnTap(_cancelButton, {.num = 0});
    const int64_t shareUserId = param().shareUserId;
    if (shareUserId < 1) {
      _confirmText.SetText(Text("[BUY_GACHA_TICKET_CONFIRM_CONTENT_2]"));
      _thumbnailIcon->SetThumbnail(ApplicationContext::userId(), {.isShowLoadingView = true});
      _thumbnailIcon->SetFrameImage(ApplicationContext::userId());
    } else {
      // Nothing waits for this, so the list below is set up without the partner's data.
      ShowPartner(shareUserId).Subscribe();
    }
    const ShopItemMB* shopItem = param().shopItem;
    _list.Show(1, [shopItem, shareUserId](BuyGachaTicketScrollItem& cell, int) {
      cell.iconItem().SetIconImage(IconItemType::Shop, shopItem->id);
      const ItemMI& ticket = shopItem->itemList.front();
      cell.SetName(TextUtil::GetItemName(ticket));
      cell.SetMyNumText(ToString(ticket.num));
      // The partner gets the same number as the buyer: a ticket item of 10 shows 10 and 10, or 10
      // and 0 when nobody shares.
      cell.SetShareUserNumText(ToString(shareUserId > 0 ? ticket.num : 0));
      cell.ShowCostPanelImage(false);
    });
  }

 private:
  Observable<Unit> ShowPartner(int64_t shareUserId) {
    const auto partner = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, shareUserId);
    // Without the partner's detail the confirm text is left as it was, while the thumbnail and
    // frame are still set from the id.
    if (partner && partner->userDetail)
      _confirmText.SetText(Text("[BUY_GACHA_TICKET_CONFIRM_CONTENT_1]", partner->userDetail->name));
    _thumbnailIcon->SetThumbnail(shareUserId, {.isShowLoadingView = true});
    _thumbnailIcon->SetFrameImage(shareUserId);
    co_return {};
  }

  Button _cancelButton{this, "cancelButton"};
  Button _presentButton{this, "presentButton"};
  Label _confirmText{this, "confirmText"};
  Child<ThumbnailIconButton> _thumbnailIcon{this, "thumbnailIcon"};
  RecyclingList<BuyGachaTicketScrollItem> _list{this, "list"};
};

}  // namespace

Observable<BuyItemDialogResponse> BuyItemDialogFactory::CreateBuyItem(BuyItemDialogRequest request) {
  return ShowDialog<BuyItemDialogUIScript>(std::move(request));
}

Observable<BuyItemDialogResponse> BuyItemDialogFactory::CreateBuyGachaTicket(BuyItemDialogRequest request) {
  return ShowDialog<BuyGachaTicketDialogUIScript>(std::move(request));
}

}  // namespace velmora
