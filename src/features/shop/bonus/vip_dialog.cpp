/*
 * Lists the VIP levels with their descriptions and special sets, and lets the user buy a set once
 * its level is reached. The purchase history must arrive before the list is built, because the
 * number of purchases left is worked out from it. A tap on a row leads either to Buy or to an
 * explanation of the level needed. After a purchase the history is fetched again and the whole
 * list rebuilt, and closing hands the latest history back to the caller.
 */
#include "features/shop/bonus/vip_dialog.h"

#include "base/lists.h"
#include "features/shop/buy_item_dialog.h"
#include "master/master_record.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/api/endpoints/shop.h"
#include "server/api/endpoints/user.h"
#include "server/context/application_context.h"
#include "ui/cells/icon_item.h"
#include "ui/cells/scroll_item.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;

// The part of a row's height that does not depend on its description.
constexpr float VIP_SCROLL_ITEM_HEIGHT = 501;
constexpr float VIP_DESCRIPTION_MARGIN_HEIGHT = 42;

std::string VipSprite(int level) { return Format("IconImage/Vip/vip_{0}", level); }

// One VIP level, with what it brings and its set.
class VipScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "vip_scroll_item";

  // The three heights must grow together. For a description of 100 the row becomes 643, the inner
  // area 142 and the text 100.
  void ChangeScrollHeight(float height) {
    widget().Set("implicitHeight", height + VIP_SCROLL_ITEM_HEIGHT + VIP_DESCRIPTION_MARGIN_HEIGHT);
    _scrollItemRect.Set("implicitHeight", height + VIP_DESCRIPTION_MARGIN_HEIGHT);
    _itemDescription.Set("implicitHeight", height);
  }

  void SetLevelInfo(int vipLevel) {
    _vipLevelImage.SetPicture(VipSprite(vipLevel));
    _headerText.SetText(Text("[VIP_LEVEL_INFO]", vipLevel));
  }

  void CreateIconItem(std::vector<ItemMI> itemList) {
    _itemList.Show(std::move(itemList), [](IconItem& icon, const ItemMI& item) {
      icon.SetIcon(item);
      icon.SetNum(item.num);
    });
    _itemList->ChangeScrollPositionEdge(false);
  }

  void SetLimitTimesText(int64_t limitTimes) { _limitTimesText.SetText(Text("[TIMES]", limitTimes)); }

 private:
  Image _vipLevelImage{this, "vipLevelImage"};
  Label _headerText{this, "headerText"};
  Label _limitTimesText{this, "limitTimesText"};
  Widget _scrollItemRect{this, "scrollItemRect"};
  RecyclingList<IconItem> _itemList{this, "itemList"};
};

class VipDialogUIScript : public GenericDialogBase<VipDialogRequest, VipDialogResponse> {
 public:
  static constexpr auto kTemplate = "vip_dialog";

  void Init() override {
    _rows = GetMasterOf<VipBonusMB>().FindAll([](const VipBonusMB& vip) { return vip.level != 0; });
    // Init does not wait for the reply, so the rows appear only when the history has come in.
    RefreshPanelObservable().Subscribe();
    // The history is read when the button is tapped; it is still empty if the first reply has not
    // arrived by then.
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({_history}); });
  }

 private:
  Observable<Unit> RefreshPanelObservable() {
    _history = (co_await APIConnection::ShopGetLimitedShopItemPurchaseHistory()).shopItemPurchaseHistoryList;
    BuildList();
    co_return {};
  }

  void BuildList() {
    // The list is emptied first, so the new spacing is set while it shows no rows.
    _list.Show(0, [](VipScrollItem&, int) {});
    if (!_rows.empty()) {
      // Every row takes the height of the longest description.
      float tallest = 0;
      for (const VipBonusMB* vip : _rows)
        tallest = std::max(tallest, GetDescriptionPrefferedHeight(vip->description()));
      _rowHeight = tallest + 12;
      // The list spaces its rows by the template's height, which is that of the row grown to the description.
      _list->widget().Set("cellLength",
                          static_cast<double>(_rowHeight + VIP_SCROLL_ITEM_HEIGHT + VIP_DESCRIPTION_MARGIN_HEIGHT));
      _list.Show(static_cast<int>(_rows.size()), [this](VipScrollItem& cell, int index) { Bind(cell, index); });
    }
    // Level 0 has no row. Where the levels run 1, 2, 3 in the table, the user's level used as an
    // index therefore lands on the level after it: at level 3, index 3 is the row of level 4.
    _list->FocusIndex(std::max(0, UserData().userDetail.value_or(UserDetailInfo{}).vipLevel));
  }

  void Bind(VipScrollItem& cell, int index) {
    if (index < 0 || index >= std::ssize(_rows)) return;
    const VipBonusMB& vip = *_rows[index];
    cell.ChangeScrollHeight(_rowHeight);
    cell.SetLevelInfo(vip.level);
    cell.SetDescription(vip.description());
    const ShopItemMB* set = GetMasterOf<ShopItemMB>().Get(vip.specialItemSetId);
    if (!set) return;
    // A limit of 3 with 1 bought leaves 2; at 0 the row is grayed out below.
    const int64_t remaining = set->limitTimes - ShopUtil::GetPurchasedNum(*set, _history);
    cell.SetCost(set->currencyType, set->price);
    cell.CreateIconItem(Map(set->itemList, [](const DistributionItemMI& item) { return static_cast<ItemMI>(item); }));
    cell.SetLimitTimesText(remaining);
    // Fixed when the row is bound. The rebuild after a purchase binds the rows again and so picks
    // up a changed level.
    const bool isReached = UserData().userDetail.value_or(UserDetailInfo{}).vipLevel >= vip.level;
    // Too little currency grays out a row only if its level is reached. One not yet reached stays
    // bright while purchases remain, and its tap explains the level required.
    cell.SetGrayOutPanel(remaining < 1 ||
                         (isReached && UserData().userCurrency.value_or(UserCurrencyInfo{}).total() < set->price));
    // Copied because the lambda outlives this call, while vip is a local reference.
    const int level = vip.level;
    cell.SetOnClickAction(
        [this, set, level, index, isReached] { return isReached ? Buy(set) : Explain(level, index); });
  }

  Observable<Unit> Buy(const ShopItemMB* set) {
    BuyItemDialogRequest request{.shopItem = set};
    request.propertyGroupType = PropertyGroupType::CoinOrb;
    const BuyItemDialogResponse quantity = co_await BuyItemDialogFactory::CreateBuyItem(std::move(request));
    // Less than one means nothing was chosen, so no request is sent.
    if (quantity.num < 1) co_return {};
    const ShopBuyApiResponse bought = co_await APIConnection::BuyItem(set->id, quantity.num, 0);
    // The status is recalculated before the rewards are shown and the rows rebuilt, since Bind
    // reads the user's level and currency.
    co_await APIConnection::UserRecalculateStatus(ApplicationContext::currentUserGardenId());
    co_await CommonReceiveDialogFactory::Create(bought.rewardItemList);
    co_await RefreshPanelObservable();
    co_return {};
  }

  Observable<Unit> Explain(int level, int index) {
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"), Text("[VIP_LEVEL_TO_BUY_BONUS]", level));
    // Brings the list back to the tapped row once the notice has been dismissed.
    _list->FocusIndex(index);
    co_return {};
  }

  // As the rows' description lays it out.
  float GetDescriptionPrefferedHeight(std::string_view description) const {
    return _measureText.Measure(description, _measureText.GetFloat("width")).y;
  }

  std::vector<const VipBonusMB*> _rows;
  // Replaced by each refresh; both the remaining counts and the closing answer use it.
  std::vector<ShopItemPurchaseHistoryMI> _history;
  float _rowHeight = 0;
  RecyclingList<VipScrollItem> _list{this, "list"};
  // Used for measuring: its width decides where the descriptions wrap, so it has to match that of
  // the rows' text.
  Label _measureText{this, "measureText"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<VipDialogResponse> VipDialogFactory::Create(VipDialogRequest request) {
  // No currency group of its own: the bar is hidden while the list is on top, and its purchase dialog shows coins
  // and orbs.
  return ShowDialog<VipDialogUIScript>(std::move(request));
}

}  // namespace velmora
