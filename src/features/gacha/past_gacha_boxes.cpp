// The boxes whose sale has ended, by brand: to revive one, or to trade royal tokens for what it held.
#include <algorithm>

#include "avatar/ui/avatar_equipment_cells.h"
#include "base/lists.h"
#include "base/string_util.h"
#include "features/gacha/gacha_banner_scroll_item.h"
#include "features/gacha/gacha_revival_box_dialog.h"
#include "features/gacha/gacha_revival_detail_dialog.h"
#include "features/gacha/royal_token_box_dialog.h"
#include "features/gacha/royal_token_detail_dialog.h"
#include "features/gacha/trade_item_dialog.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "prefs/badge.h"
#include "prefs/sort.h"
#include "rules/gacha_cost.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "server/api/endpoints/gacha.h"
#include "server/api/endpoints/web_browser.h"
#include "server/context/application_context.h"
#include "server/context/locale/addressable_asset_util.h"
#include "server/context/locale/text.h"
#include "ui/cells/scroll_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace Sort = LocalPrefsUtil::Sort;

// An exclusive limit: an item at 999999 is listed, one at 1000000 is not.
constexpr int kHiddenPrice = 1000000;

// A cell of the brand list. Cells are reused for other brands while scrolling, so the mark is set
// both on and off.
class GachaRevivalBoxBrandScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "gacha_revival_box_brand_scroll_item";

  void ShowSelectedMark(bool isShow) const {
    // The template may lack this part, as its Optional presence says, so it is tested before use.
    if (_selectedMark) _selectedMark.SetActive(isShow);
  }
  // A brand without a picture address leaves the image as it is.
  void SetBrandImage(int64_t brandId) const {
    if (const std::string address = AddressableAssetUtil::GetSpriteAddress(AvatarBrandIconAddress(brandId));
        !address.empty()) {
      _brandImage.SetPicture(address);
    }
  }

 private:
  Image _brandImage{this, "brandImage"};
  Widget _selectedMark{this, "selectedMark", Presence::Optional};
};

class GachaRevivalBoxScrollItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "gacha_revival_box_scroll_item";

  void SetGachaBanner(std::string_view address) const {
    // An empty address is not handed on, and the image stays unchanged.
    if (!address.empty()) _gachaBannerImage.SetPicture(address);
  }
  void SetTimeText(std::string_view text) const { _timeText.SetText(text); }

 private:
  Image _gachaBannerImage{this, "gachaBannerImage"};
  Label _timeText{this, "timeText"};
};

// Joins the tables by rarity into one list, keeping their order. Repeated items are kept, and no
// tables give an empty list.
std::vector<ItemMI> ItemsOf(const WebBrowserGetGachaInformationApiResponse& information) {
  std::vector<ItemMI> items;
  for (const GachaRarityTableInfo& table : information.gachaRarityTableList) {
    for (const GachaAppearanceRateInfo& rate : table.gachaAppearanceRateList) {
      items.push_back({.itemType = rate.itemType, .itemId = rate.itemId});
    }
  }
  return items;
}

// The brand list, the order toggle and the boxes of the chosen brand, shared by both dialogs.
template <class Request, class Response>
class PastGachaBoxDialogBase : public GenericDialogBase<Request, Response> {
 protected:
  // To be called once, from the Init of the derived dialog. The handler keeps a reference to
  // order, so the key must outlive the dialog; both callers pass one from the Sort namespace.
  void InitLists(std::vector<GachaBoxInfo> boxes, const LocalPrefsUtil::FlagKey& order) {
    _gachaBoxList = std::move(boxes);
    for (const GachaBoxInfo& box : _gachaBoxList) {
      // Boxes with brands 7, 0, 3 and 7 give 7 and 3: the 0 means no brand and the second 7 is
      // known already. After the sort the list is 3, 7 and brand 3 is chosen first.
      if (box.mainBrandId > 0 && !Contains(_brandIdList, box.mainBrandId)) _brandIdList.push_back(box.mainBrandId);
    }
    std::ranges::sort(_brandIdList);
    // Without a single brand the target is 0, which matches the boxes whose brand is 0, so these
    // can still be shown.
    _targetBrandId = _brandIdList.empty() ? 0 : _brandIdList.front();
    _isAscendingOrder = order.Get();
    // Set before the handler is attached, so that restoring the stored order neither writes it
    // back nor refreshes lists that are not yet filled.
    _isAscendingOrderToggle.SetOn(_isAscendingOrder);
    // The explicit this-> is needed because the base class depends on the template parameters, and
    // the name would not be looked up there without it.
    this->OnToggleChange(_isAscendingOrderToggle, [this, &order](bool isOn) {
      _isAscendingOrder = isOn;
      order.Set(isOn);
      RefreshGachaBoxPanel();
    });
    RefreshBrandPanel();
    RefreshGachaBoxPanel();
  }

  // What a tap on a box leads to, the one step in which the two dialogs differ. The box comes by
  // value, as the work goes on after the tap has returned.
  virtual Observable<Unit> OnClickGachaBox(GachaBoxInfo box) = 0;

 private:
  void RefreshBrandPanel() {
    _brandInfiniteScroll.Show(_brandIdList, [this](GachaRevivalBoxBrandScrollItem& cell, int64_t brandId) {
      cell.SetBrandImage(brandId);
      cell.ShowSelectedMark(brandId == _targetBrandId);
      cell.SetOnClickAction([this, brandId] {
        // The new target is stored first; the visible cells are then drawn again so that the mark
        // moves from the old brand to the new one, and last the boxes are replaced.
        _targetBrandId = brandId;
        _brandInfiniteScroll->UpdateCurrentDisplayItems();
        RefreshGachaBoxPanel();
      });
    });
  }

  void RefreshGachaBoxPanel() {
    // Works on a filtered copy, so sorting here leaves _gachaBoxList in the order it was received.
    std::vector<GachaBoxInfo> target =
        Filter(_gachaBoxList, [this](const GachaBoxInfo& box) { return box.mainBrandId == _targetBrandId; });
    const auto start = [](const GachaBoxInfo& box) { return box.openingCondition.startDate; };
    // Stable in both directions: boxes with the same start date keep their received order whether
    // the list runs from the oldest or from the newest.
    if (_isAscendingOrder) {
      std::ranges::stable_sort(target, std::less{}, start);
    } else {
      std::ranges::stable_sort(target, std::greater{}, start);
    }
    _gachaBoxInfiniteScroll.Show(target, [this](GachaRevivalBoxScrollItem& cell, const GachaBoxInfo& box) {
      cell.SetName(box.name);
      cell.SetGachaBanner(GachaSubBannerAddress(box.bannerId));
      cell.SetTimeText(StringUtil::GetTermTextUpToDays(box.openingCondition.startDate, box.openingCondition.endDate));
      // Captures a copy of the box, because the reference belongs to the list being shown, which
      // the next refresh replaces.
      cell.SetOnClickAction([this, box] { return OnClickGachaBox(box); });
    });
    // A new brand or order starts again at the edge of the list. An empty list has no cell to
    // scroll to.
    if (!target.empty()) _gachaBoxInfiniteScroll->ChangeScrollPositionEdge(true, false);
  }

  RecyclingList<GachaRevivalBoxBrandScrollItem> _brandInfiniteScroll{this, "brandInfiniteScroll"};
  RecyclingList<GachaRevivalBoxScrollItem> _gachaBoxInfiniteScroll{this, "gachaBoxInfiniteScroll"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};

  std::vector<GachaBoxInfo> _gachaBoxList;
  std::vector<int64_t> _brandIdList;
  int64_t _targetBrandId = 0;
  bool _isAscendingOrder = true;
};

// Offers ended boxes for revival. It answers true only after the server has accepted one, and the
// gacha window takes that answer as the sign to fetch its boxes again.
class GachaRevivalBoxDialogUIScript
    : public PastGachaBoxDialogBase<GachaRevivalBoxDialogRequest, GachaRevivalBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "gacha_revival_box_dialog";

  void Init() override {
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.isExecutedRevival = false}); });
    InitLists(param().gachaBoxList, Sort::GachaRevivalIsAscendingOrder);
  }

 private:
  Observable<Unit> OnClickGachaBox(GachaBoxInfo box) override {
    // The items are fetched at the tap, for the one box chosen, and not for the whole list in
    // advance.
    const auto information = co_await APIConnection::GachaGetGachaItemList(box.id);
    GachaRevivalDetailDialogRequest request;
    request.gachaBox = box;
    request.gachaItemList = ItemsOf(information);
    request.isShowCoaxButton = false;
    request.propertyGroupType = PropertyGroupType::GachaRevival;
    const auto answer = co_await GachaRevivalDetailDialogFactory::Create(std::move(request));
    // Without a yes the dialog stays open and another box can be chosen.
    if (!answer.IsYes()) co_return {};
    co_await APIConnection::GachaApplyGachaRevival(box.id, {});
    // Comes after the server call, so a call that fails does not report a revival.
    CloseAndAnswer({.isExecutedRevival = true});
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
};

// Offers ended boxes whose items can be had for royal tokens. Trading happens in the detail
// dialog, so this one stays open when that closes, and its own answer carries nothing.
class RoyalTokenBoxDialogUIScript
    : public PastGachaBoxDialogBase<RoyalTokenBoxDialogRequest, RoyalTokenBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "royal_token_box_dialog";

  void Init() override {
    const int token2 = ItemUtil::GetPossessionNum(UserData(), PropertyType::RoyalToken2);
    const int token3 = ItemUtil::GetPossessionNum(UserData(), PropertyType::RoyalToken3);
    // Enough of either token will do. If 10 of the one and 20 of the other were required, holding
    // 10 and 0 would already set the flag, while 9 and 19 would not.
    if (token2 >= ConstRoyalToken::RequiredNum(2, false) || token3 >= ConstRoyalToken::RequiredNum(3, false)) {
      LocalPrefsUtil::Badge::IsRoyalTokenBoxDialogOpenedOnce.Set(true);
    }
    // The time is read once, when the filter is made, so all boxes are judged by the same moment.
    std::vector<GachaBoxInfo> shown = Filter(param().gachaBoxList, [now = QenEnv::Now()](const GachaBoxInfo& box) {
      return GachaCostUtil::IsTradedForRoyalTokens(box.openingCondition.startDate, now);
    });
    const std::string notice = ConstRoyalToken::NoticeUrl();
    // Without an address the button is hidden, and the handler below is not attached either.
    _noticeButtonPanel.SetActive(!notice.empty());
    if (!notice.empty()) {
      OnTap(_noticeButton,
            [notice] { return WebViewDialogFactory::Create({.title = Text("[CAUTIONS]"), .url = notice}); });
    }
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    // Comes last because it takes over the filtered list and draws it at once.
    InitLists(std::move(shown), Sort::RoyalTokenIsAscendingOrder);
  }

 private:
  Observable<Unit> OnClickGachaBox(GachaBoxInfo box) override {
    const auto information = co_await APIConnection::GachaGetGachaItemList(box.id);
    RoyalTokenDetailDialogRequest request;
    request.gachaBox = box;
    request.gachaItemList = ItemsOf(information);
    request.propertyGroupType = PropertyGroupType::RoyalToken2RoyalToken3;
    // The answer is not used: the trades are complete by the time the detail dialog closes.
    co_await RoyalTokenDetailDialogFactory::Create(std::move(request)).Maybe();
    co_return {};
  }

  Button _noticeButton{this, "noticeButton"};
  Widget _noticeButtonPanel{this, "noticeButtonPanel"};
  Button _closeButton{this, "closeButton"};
};

class RoyalTokenDetailScrollItem : public AvatarEquipmentDetailScrollItem {
 public:
  static constexpr auto kTemplate = "royal_token_detail_scroll_item";

  // A row beyond the tokens held is greyed, and still leads to its trade, which the server then answers.
  void ShowShortOfTokens(bool isShort) {
    ShowGrayoutPanel(isShort);
    // Set after ShowGrayoutPanel, so that this value is the one that stands.
    _grayoutPanel.Set("clickable", true);
  }
};

// Lists what one box held, at its price in royal tokens, and trades a chosen item. The list is
// fixed in Init; after a trade the owned ids, the count and the rows are worked out again from the
// user data.
class RoyalTokenDetailDialogUIScript
    : public GenericDialogBase<RoyalTokenDetailDialogRequest, RoyalTokenDetailDialogResponse> {
 public:
  static constexpr auto kTemplate = "royal_token_detail_dialog";

  void Init() override {
    for (const ItemMI& item : param().gachaItemList) {
      // Other kinds of item in the box are left out, as the price below is read from avatar
      // equipment rows.
      if (item.itemType != ItemType::AvatarEquipment) continue;
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(item.itemId);
      // A price of a million or more hides an item; a grade that has no price (above the third) cannot be traded at
      // all, and the server refuses it.
      const int price = row ? GetRequiredCost(*row, TradeItemCostType::RoyalToken) : 0;
      if (price > 0 && price < kHiddenPrice) _avatarEquipmentList.push_back(*row);
    }
    std::ranges::sort(_avatarEquipmentList, [](const AvatarEquipmentMB& a, const AvatarEquipmentMB& b) {
      // Highest grade first, then lowest id: grade 3 id 9 comes before grade 2 id 1, which comes
      // before grade 2 id 4.
      return a.grade != b.grade ? a.grade > b.grade : a.id < b.id;
    });
    // Before RefreshPanel, because the rows read _ownedIds for their status.
    RefreshOwned();
    RefreshPanel(true);
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
  }

 private:
  // Counts the different listed items the player holds, not how many pieces. With five items
  // listed and holdings of item 1 twice over and item 2 with num 0, only item 1 counts and the
  // text begins with 1/5.
  void RefreshOwned() {
    // Built anew each time, so an item that is no longer held drops out.
    _ownedIds.clear();
    for (const UserAvatarEquipmentInfo& held : UserData().userAvatarEquipmentList) {
      const bool isListed = std::ranges::any_of(
          _avatarEquipmentList, [&held](const AvatarEquipmentMB& row) { return row.id == held.avatarEquipmentId; });
      if (isListed && held.num > 0 && !Contains(_ownedIds, held.avatarEquipmentId)) {
        _ownedIds.push_back(held.avatarEquipmentId);
      }
    }
    _possesNumText.SetText(Format("{0}/{1}{2}", _ownedIds.size(), _avatarEquipmentList.size(), Text("[ITEM]")));
  }

  // The flag is true on opening and false after a trade, so that the player keeps the place in the
  // list.
  void RefreshPanel(bool isChangeScrollPositionEdge) {
    _infiniteScroll.Show(_avatarEquipmentList, [this](RoyalTokenDetailScrollItem& row, const AvatarEquipmentMB& item) {
      OnUpdateAvatarEquipmentItem(row, item);
    });
    if (isChangeScrollPositionEdge && !_avatarEquipmentList.empty()) {
      _infiniteScroll->ChangeScrollPositionEdge(true, false);
    }
  }

  // Rows are reused while scrolling, so each part is set for each item, including those that are
  // merely switched off.
  void OnUpdateAvatarEquipmentItem(RoyalTokenDetailScrollItem& row, const AvatarEquipmentMB& equipment) {
    row.SetHeaderIcon(equipment.type);
    row.SetGrade(equipment.grade);
    row.SetBrandImage(equipment.brandId);
    row.SetName(equipment.name());
    row.iconItem().SetIconImage(ItemType::AvatarEquipment, equipment.id);
    row.ShowPossessStatusPanel(true);
    row.SetPossesStatus(Contains(_ownedIds, equipment.id));
    // Lies between 1 and 999999 here, since Init kept no other rows.
    const int price = GetRequiredCost(equipment, TradeItemCostType::RoyalToken);
    row.SetCost(RoyalTokenCurrencyOf(equipment), price);
    // Holding exactly the price is enough: with 30 held and a price of 30, 30 < 30 is false and
    // the row is not greyed.
    row.ShowShortOfTokens(ItemUtil::GetPossessionNum(UserData(), RoyalTokenPropertyOf(equipment)) < price);
    row.ShowExternalLinkIcon(false);
    row.ShowButton(false);
    // The trade is subscribed to by hand and tied to bindings(), so it does not outlast the
    // dialog. The item is captured by copy because the row will be reused.
    row.SetOnClickRow([this, equipment] { Exchange(equipment).Subscribe().AddTo(bindings()); });
  }

  // Asks for confirmation, trades, shows what was received and only then updates the list. The
  // order keeps the new status from appearing behind the reward dialog.
  Observable<Unit> Exchange(AvatarEquipmentMB equipment) {
    TradeItemDialogRequest request{.itemList = {{.itemType = ItemType::AvatarEquipment, .itemId = equipment.id}},
                                   .costType = TradeItemCostType::RoyalToken};
    request.propertyGroupType = PropertyGroupType::RoyalToken2RoyalToken3;
    const auto confirmed = co_await TradeItemDialogFactory::Create(std::move(request));
    // Without an OK no request reaches the server, and nothing has to be refreshed.
    if (!confirmed.isOK) co_return {};
    const auto traded = co_await APIConnection::RoyalTokenExchange(param().gachaBox.id, equipment.id);
    co_await CommonReceiveDialogFactory::Create(traded.rewardItemList);
    // Must follow the exchange, as it reads the holdings from the user data. The rows come after
    // it because they show the ids it collects.
    RefreshOwned();
    RefreshPanel(false);
    co_return {};
  }

  Label _possesNumText{this, "possesNumText"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<RoyalTokenDetailScrollItem> _infiniteScroll{this, "infiniteScroll"};
  // Copies of the master rows, in the order they are shown.
  std::vector<AvatarEquipmentMB> _avatarEquipmentList;
  // Holds no id twice and none that is absent from _avatarEquipmentList, so its size can never
  // exceed the total shown beside it.
  std::vector<int64_t> _ownedIds;
};

}  // namespace

// The dialog classes have internal linkage, so other source files can open them only through
// factories such as this one. The request is moved into the dialog, which reads it through
// param().
Observable<GachaRevivalBoxDialogResponse> GachaRevivalBoxDialogFactory::Create(GachaRevivalBoxDialogRequest request) {
  return ShowDialog<GachaRevivalBoxDialogUIScript>(std::move(request));
}

Observable<RoyalTokenBoxDialogResponse> RoyalTokenBoxDialogFactory::Create(RoyalTokenBoxDialogRequest request) {
  return ShowDialog<RoyalTokenBoxDialogUIScript>(std::move(request));
}

Observable<RoyalTokenDetailDialogResponse> RoyalTokenDetailDialogFactory::Create(
    RoyalTokenDetailDialogRequest request) {
  return ShowDialog<RoyalTokenDetailDialogUIScript>(std::move(request));
}

}  // namespace velmora
