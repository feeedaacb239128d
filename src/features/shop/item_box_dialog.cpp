/*
 * Shows the crops, materials and fertilizers a player holds in three tabs and sells one stack's
 * pieces or a whole tab. The dialog keeps the held records per tab in user data order and hands
 * each panel a copy, which the panel sorts and draws; a panel reports its selected record back
 * through a callback. Selling goes from a question dialog to the server call and a receipt, after
 * which the current tab is read again from the user data. A PanelKind supplies what differs
 * between the panels, so one panel class serves all three.
 */
#include "features/shop/item_box_dialog.h"

#include "base/format.h"
#include "base/reflection.h"
#include "features/shop/sell_item_dialog.h"
#include "master/constants/shop.h"
#include "master/master_record.h"
#include "master/tables/farm.h"
#include "master/tables/material.h"
#include "prefs/sort.h"
#include "rules/item.h"
#include "rules/item_shares.h"
#include "rules/shop.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "services/util/crop_category.h"
#include "services/util/sort_choices.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/lists/recycling_list.h"

namespace velmora {

namespace {

// The tab numbers index the lists, selections and panels of the dialog, and loops run from the
// first to the last, so they must stay consecutive from 0.
constexpr int kCropTab = 0;
constexpr int kMaterialTab = 1;
constexpr int kFertilizerTab = 2;
constexpr int kInlineCount = 5;

// The items held, count above 0. An item that `before` holds as it is stays that very record: a panel tells its
// selection among its rows by the record, so the selected row stays marked while the user data keeps it unchanged.
template <class Item>
std::vector<UserItemPtr> HeldOnes(const std::vector<Item>& items, const std::vector<UserItemPtr>& before = {}) {
  std::vector<UserItemPtr> held;
  // Lets each earlier record be reused once only. If two equal items are held and one equal record
  // exists, the first item gets that record and the second a new one; otherwise two rows would
  // share a record and both appear selected.
  std::vector<bool> isTaken(before.size());
  for (const Item& item : items) {
    if (item.num <= 0) continue;
    const auto same = std::ranges::find_if(before, [&](const UserItemPtr& kept) {
      const auto* record = dynamic_cast<const Item*>(kept.get());
      // The cast skips records of another item type. Since kept refers to an element of the vector
      // itself, its address gives the index into isTaken.
      return record && !isTaken[&kept - before.data()] && DeepEquals(*record, item);
    });
    if (same == before.end()) {
      // A copy of its own, so the row does not depend on the user data list staying unchanged. An
      // item whose count changed also lands here, as it no longer equals its old record.
      held.push_back(std::make_shared<Item>(item));
      continue;
    }
    isTaken[same - before.begin()] = true;
    held.push_back(*same);
  }
  return held;
}

// What tells the three panels apart.
struct PanelKind {
  // The span and the two key pointers refer to data kept elsewhere, which must outlive the panel.
  std::span<const OrderByType> orders;
  const LocalPrefsUtil::IntKey* orderKey;
  const LocalPrefsUtil::FlagKey* ascendingKey;
  std::string (*name)(const UserItemInfo&);
  std::string (*description)(const UserItemInfo&);
  // The key of an order that the kind knows beyond those of every kind; nothing sorts by id.
  std::optional<int64_t> (*extraKey)(const UserItemInfo&, OrderByType);
  std::string (*categoryImage)(const UserItemInfo&);
};

template <class Row>
const Row* RowOf(const UserItemInfo& item) {
  // Can be null for an id without a master row, which is why the users of this check before
  // reading a name or description.
  return GetMasterOf<Row>().Get(item.itemId());
}

// Valid for crops only, because the cast is unchecked. The crop panel is given nothing but the
// crop list.
const CropMB* CropOf(const UserItemInfo& item) {
  return GetMasterOf<CropMB>().Get(static_cast<const UserCropInfo&>(item).cropId);
}

const PanelKind kCropPanel{
    FilterConfig::itemBoxCropOrderList,
    &LocalPrefsUtil::Sort::ItemBoxCropPanelOrderByType,
    &LocalPrefsUtil::Sort::ItemBoxCropPanelIsAscendingOrder,
    [](const UserItemInfo& item) { return CropOf(item) ? CropOf(item)->name() : std::string(); },
    [](const UserItemInfo& item) { return CropOf(item) ? CropOf(item)->description() : std::string(); },
    [](const UserItemInfo& item, OrderByType order) -> std::optional<int64_t> {
      // A crop without a master row sorts with rarity and category 0. Quality comes from the held
      // crop itself, so two stacks of the same crop can differ in it.
      const CropMB* crop = CropOf(item);
      switch (order) {
        case OrderByType::rarely: return crop ? static_cast<int64_t>(crop->rarity) : 0;
        case OrderByType::quality: return static_cast<int64_t>(static_cast<const UserCropInfo&>(item).quality);
        case OrderByType::category: return crop ? static_cast<int64_t>(crop->category) : 0;
        // An empty result makes SortKey fall back to the item id.
        default: return std::nullopt;
      }
    },
    [](const UserItemInfo& item) {
      const CropMB* crop = CropOf(item);
      return std::string(crop ? CropCategoryIcon(crop->category) : "");
    },
};

// Materials add no orders of their own and share one category picture, so the extra key is always
// empty.
const PanelKind kMaterialPanel{
    FilterConfig::itemBoxMaterialOrderList,
    &LocalPrefsUtil::Sort::ItemBoxMaterialPanelOrderByType,
    &LocalPrefsUtil::Sort::ItemBoxMaterialPanelIsAscendingOrder,
    [](const UserItemInfo& item) { return RowOf<MaterialMB>(item) ? RowOf<MaterialMB>(item)->name() : std::string(); },
    [](const UserItemInfo& item) {
      return RowOf<MaterialMB>(item) ? RowOf<MaterialMB>(item)->description() : std::string();
    },
    [](const UserItemInfo&, OrderByType) -> std::optional<int64_t> { return std::nullopt; },
    [](const UserItemInfo&) { return std::string("Icon/sparkle"); },
};

const PanelKind kFertilizerPanel{
    FilterConfig::itemBoxFirtilizerOrderList,
    &LocalPrefsUtil::Sort::ItemBoxFertilizerPanelOrderByType,
    &LocalPrefsUtil::Sort::ItemBoxFertilizerPanelIsAscendingOrder,
    [](const UserItemInfo& item) {
      return RowOf<FertilizerMB>(item) ? RowOf<FertilizerMB>(item)->name() : std::string();
    },
    [](const UserItemInfo& item) {
      return RowOf<FertilizerMB>(item) ? RowOf<FertilizerMB>(item)->description() : std::string();
    },
    [](const UserItemInfo&, OrderByType) -> std::optional<int64_t> { return std::nullopt; },
    [](const UserItemInfo&) { return std::string("Icon/sprout"); },
};

// Orders common to every kind are answered first, then the kind is asked, and an order that
// neither knows sorts by id. Rarity, for example, has a key for crops but means id order for
// materials.
int64_t SortKey(const PanelKind& kind, const UserItemInfo& item, OrderByType order) {
  switch (order) {
    case OrderByType::getTime: return item.modifyAt.Ticks();
    case OrderByType::count: return item.num;
    case OrderByType::price: return ShopUtil::GetUnitSalePrice(item);
    default: return kind.extraKey(item, order).value_or(item.itemId());
  }
}

// Ties go by id, and crops then by quality, always ascending.
bool TieBreak(const UserItemInfo& a, const UserItemInfo& b) {
  if (a.itemId() != b.itemId()) return a.itemId() < b.itemId();
  // Guards the crop casts below. Other items with the same id compare as equal, and the stable
  // sort leaves them in their previous order.
  if (a.itemType() != ItemType::Crop) return false;
  return static_cast<const UserCropInfo&>(a).quality < static_cast<const UserCropInfo&>(b).quality;
}

// The grid of held items of one kind, five to a line, with the details of the selected one.
class ItemBoxPanel : public UIScript {
 public:
  // Prepares the state and the buttons but does not draw the grid; the owner must call Refresh
  // afterwards.
  void Init(const PanelKind& kind, std::vector<UserItemPtr> items, std::function<void(UserItemPtr)> onClickIconItem) {
    _kind = &kind;
    _items = std::move(items);
    _onClickIconItem = std::move(onClickIconItem);
    // The stored number is taken unchecked. If it is not among the panel's orders, SortList sorts
    // by id and NextOrder starts again at the first one.
    _order = static_cast<OrderByType>(kind.orderKey->Get());
    DrawOrder();
    // Set before the handler below is bound, as that handler redraws the grid and stores the
    // setting.
    _isAscendingOrderToggle.SetOn(kind.ascendingKey->Get());
    _isAscending = kind.ascendingKey->Get();
    // Must come before the selection, so that the first item in shown order is selected rather
    // than the first in the user data.
    SortList();
    _selected = _items.empty() ? nullptr : _items.front();
    OnTap(_filterButton, [this] {
      _order = NextOrder();
      DrawOrder();
      // No new items and no new selection: the same records are only sorted and drawn again.
      Refresh(std::nullopt, false);
      _kind->orderKey->Set(static_cast<int32_t>(_order));
    });
    OnToggle(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscending = isOn;
      Refresh(std::nullopt, false);
      _kind->ascendingKey->Set(isOn);
    });
  }

  // Without items the present ones are kept. With isRefreshSelectedItem the selection moves to the
  // first row after sorting; otherwise it stays on the same record, wherever that has moved.
  void Refresh(std::optional<std::vector<UserItemPtr>> items, bool isRefreshSelectedItem) {
    if (items) _items = std::move(*items);
    SortList();
    if (isRefreshSelectedItem) _selected = _items.empty() ? nullptr : _items.front();
    // An empty grid is set to a single column.
    _grid->widget().Set("inlineItemCount", _items.empty() ? 1 : kInlineCount);
    _grid->widget().Set("isEmpty", _items.empty());
    _grid.Show(_items, [this](IconItem& icon, const UserItemPtr& item) { FillIcon(icon, item); });
    // Back to the top, since a new order or new items make the old scroll position meaningless.
    _grid->FocusSpecifiedPosition(0);
    DrawDetail();
  }

 private:
  // Goes round the offered orders: with A, B and C, A leads to B, and C or an order not in the
  // list leads to A. The list must not be empty.
  OrderByType NextOrder() const {
    const auto at = std::ranges::find(_kind->orders, _order);
    if (at == _kind->orders.end() || std::next(at) == _kind->orders.end()) return _kind->orders.front();
    return *std::next(at);
  }

  void DrawOrder() { _filterText.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_order))); }

  void SortList() {
    // An order that the panel does not offer sorts by id.
    const OrderByType order =
        std::ranges::find(_kind->orders, _order) == _kind->orders.end() ? OrderByType::id : _order;
    std::ranges::stable_sort(_items, [&](const UserItemPtr& a, const UserItemPtr& b) {
      const int64_t keyA = SortKey(*_kind, *a, order);
      const int64_t keyB = SortKey(*_kind, *b, order);
      // The direction turns only the key, not the tie-break. Descending by count, items with count
      // and id (5, 2), (3, 9) and (5, 1) come out as (5, 1), (5, 2), (3, 9).
      if (keyA != keyB) return _isAscending ? keyA < keyB : keyA > keyB;
      return TieBreak(*a, *b);
    });
  }

  void FillIcon(IconItem& icon, const UserItemPtr& item) {
    icon.SetIcon(*item);
    icon.SetNum(item->num);
    icon.name = _kind->name(*item);
    icon.description = _kind->description(*item);
    icon.SetSelectionState(item == _selected);
    // The handler holds the record by value, which keeps it alive, and the icon by reference, as
    // Select copies the look of that very row.
    icon.SetOnClickAction([this, item, &icon] { Select(item, icon); });
  }

  // A tapped row lends the detail its icon as it stands, its count with it.
  void Select(const UserItemPtr& item, const IconItem& tapped) {
    _selected = item;
    // Redraws the visible rows so that the mark leaves the old one and appears on the new one.
    _grid->UpdateCurrentDisplayItems();
    DrawDetail();
    // Must follow DrawDetail, whose SetIcon would replace the copied look.
    _detailIcon->CopyFrom(tapped).SetShadowNoneBackgroundSprite();
    _isDetailCountShown = true;
  }

  void DrawDetail() {
    // With nothing selected the area stays, emptied.
    if (!_selected) {
      _detailIcon->SetEmpty();
      _isDetailCountShown = false;
      for (const Label& text : {_nameText, _priceText, _numText, _descriptionText}) text.SetText("");
      _categoryImage.SetPicture("");
      return;
    }
    // Told on every draw with a selection, not just on a tap. That is how the dialog learns of the
    // first row that was selected on opening or after a sale.
    _onClickIconItem(_selected);
    _detailIcon->SetIcon(*_selected);
    // The count that a tapped row lent the icon stays, of the item now shown.
    if (_isDetailCountShown) _detailIcon->SetNum(_selected->num);
    _nameText.SetText(_kind->name(*_selected));
    // The price of one piece, not of the stack: 12 pieces at 1500 show 1,500.
    _priceText.SetText(Text("[COIN]", Format("{0:#,0}", ShopUtil::GetUnitSalePrice(*_selected))));
    _numText.SetText(ToString(_selected->num));
    _descriptionText.SetText(_kind->description(*_selected));
    _categoryImage.SetPicture(_kind->categoryImage(*_selected));
  }

  const PanelKind* _kind = nullptr;
  std::vector<UserItemPtr> _items;
  UserItemPtr _selected;
  bool _isDetailCountShown = false;
  std::function<void(UserItemPtr)> _onClickIconItem;
  OrderByType _order = OrderByType::id;
  bool _isAscending = false;
  Button _filterButton{this, "filterButton"};
  Label _filterText{this, "filterText"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Child<IconItem> _detailIcon{this, "detailIcon"};
  Label _nameText{this, "detailItemName"};
  Label _priceText{this, "detailItemPrice"};
  Label _numText{this, "detailItemNumText"};
  Label _descriptionText{this, "detailItemDescription"};
  Image _categoryImage{this, "categoryImage"};
  RecyclingList<IconItem> _grid{this, "grid"};
};

class ItemBoxDialogUIScript : public DialogWithLockedUIBase<ItemBoxDialogRequest, ItemBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "item_box_dialog";

  void Init() override {
    DialogWithLockedUIBase<ItemBoxDialogRequest, ItemBoxDialogResponse>::Init();
    const ItemBoxDialogRequest& request = param();
    // The first lists come from the request; each later reading takes them from the user data.
    _lists = {HeldOnes(request.userCropList), HeldOnes(request.userMaterialList), HeldOnes(request.userFertilizerList)};
    _panels[kCropTab]->Init(kCropPanel, _lists[kCropTab], [this](UserItemPtr item) { _selected[0] = item; });
    _panels[kMaterialTab]->Init(kMaterialPanel, _lists[kMaterialTab],
                                [this](UserItemPtr item) { _selected[1] = item; });
    _panels[kFertilizerTab]->Init(kFertilizerPanel, _lists[kFertilizerTab],
                                  [this](UserItemPtr item) { _selected[2] = item; });
    // Draws all three panels once, which also reports their first selections to _selected. Init
    // has already chosen those, so they are kept.
    for (auto& panel : _panels) panel->Refresh(std::nullopt, false);
    OnTab(_tabs, [this](int tab) {
      // _currentTab starts at -1, so the first tab reported counts as a switch even if it is tab
      // 0. Reporting the current tab again does nothing and leaves the scroll position alone.
      if (tab != _currentTab) SwitchTab(tab);
    });
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({}); });
    OnTap(_sellButton, [this] { return SellSelected(); });
    OnTap(_allSellButton, [this] { return SellAll(); });
    // While no tab is chosen the current list is empty, so both sell buttons are greyed out.
    SetButtonGrayOutPanel();
  }

 private:
  static bool IsTab(int tab) { return tab >= kCropTab && tab <= kFertilizerTab; }

  void SwitchTab(int tab) {
    // The number is used as an array index, so anything outside the three tabs is dropped.
    if (!IsTab(tab)) return;
    for (int other = kCropTab; other <= kFertilizerTab; ++other) _changePanels[other].SetActive(other == tab);
    _currentTab = tab;
    // Reads the user data again, so counts changed since the last visit show up, but keeps the
    // selection. The grey-out below must follow, as it looks at the list replaced here.
    RefreshPanel(false);
    SetButtonGrayOutPanel();
  }

  std::vector<UserItemPtr> HeldNow() const {
    const UserDataInfo& data = ApplicationContext::UserData();
    switch (_currentTab) {
      case kCropTab:
        // The old list is passed along so that unchanged items keep their records, and with them
        // the selection mark.
        return HeldOnes(std::vector<UserCropInfo>(data.userCropList.begin(), data.userCropList.end()),
                        _lists[kCropTab]);
      case kMaterialTab:
        return HeldOnes(std::vector<UserMaterialInfo>(data.userMaterialList.begin(), data.userMaterialList.end()),
                        _lists[kMaterialTab]);
      case kFertilizerTab:
        return HeldOnes(std::vector<UserFertilizerInfo>(data.userFertilizerList.begin(), data.userFertilizerList.end()),
                        _lists[kFertilizerTab]);
      default: return {};
    }
  }

  void RefreshPanel(bool isRefreshSelectedItem) {
    if (!IsTab(_currentTab)) return;
    _lists[_currentTab] = HeldNow();
    _panels[_currentTab]->Refresh(_lists[_currentTab], isRefreshSelectedItem);
  }

  // In the order of the user data, whatever order the panel shows: an all-sell sends its lines so.
  std::vector<UserItemPtr> CurrentList() const {
    return IsTab(_currentTab) ? _lists[_currentTab] : std::vector<UserItemPtr>();
  }

  void SetButtonGrayOutPanel() {
    const bool isEmpty = CurrentList().empty();
    _sellButtonGrayOut.SetActive(isEmpty);
    // Selling a whole tab can be switched off for materials and fertilizers by a constant below 1;
    // crops have no such switch. Selling a single item is not affected.
    const bool isAllSellOff = (_currentTab == kMaterialTab && ConstItemBox::IsEnableSellAllMaterialButton() < 1) ||
                              (_currentTab == kFertilizerTab && ConstItemBox::IsEnableSellAllFertilizerButton() < 1);
    _allSellButtonGrayOut.SetActive(isEmpty || isAllSellOff);
  }

  Observable<Unit> SellSelected() {
    if (!IsTab(_currentTab)) co_return {};
    const UserItemPtr item = _selected[_currentTab];
    // Also ends here for an item without a sale price.
    if (!item || ShopUtil::GetUnitSalePrice(*item) <= 0) co_return {};
    // For a single item the question dialog gets the unit price, while SellAll passes the total of
    // its list.
    co_return co_await SellItemObservable({item}, ShopUtil::GetUnitSalePrice(*item), false);
  }

  Observable<Unit> SellAll() {
    const std::vector<UserItemPtr> items = CurrentList();
    if (items.empty() || ShopUtil::GetSalePrice(items) <= 0) co_return {};
    co_return co_await SellItemObservable(items, ShopUtil::GetSalePrice(items), true);
  }

  // The question, the sale and the receipt run one after the other, each waiting for the one
  // before.
  Observable<Unit> SellItemObservable(std::vector<UserItemPtr> items, int price, bool isAllSell) {
    const SellItemDialogResponse answer =
        co_await SellItemDialogFactory::Create({.userItemList = items, .price = price, .isAllSell = isAllSell});
    // A number below 1 ends it before anything reaches the server.
    if (answer.num < 1) co_return {};
    std::vector<ShopSellSetMI> sales;
    // One line per stack. An all-sell takes each stack whole, so stacks of 4, 7 and 1 send 4, 7
    // and 1 whatever number was answered; otherwise the single item is sold in the answered
    // number.
    for (const UserItemPtr& item : items)
      sales.push_back(ItemUtil::CreateShopSellSet(*item, isAllSell ? item->num : answer.num));
    const ShopSellApiResponse sold = co_await APIConnection::SellItem(sales, answer.isDoublePrice);
    CommonReceiveDialogRequest receipt;
    receipt.type = CommonDialogInfo::DialogType::Information;
    // The rewards are merged before they are shown in the receipt.
    receipt.userItemList = ItemUtil::CreateUserItemInfo(ItemUtil::PutTogetherItemMI(sold.rewardItemList));
    receipt.isDoublePrice = answer.isDoublePrice;
    receipt.displayingOnDialog = false;
    co_await CommonReceiveDialogFactory::Create(std::move(receipt));
    // Built from the user data, not from the response. The selection moves to the first row,
    // because the sold item may be gone or have a new record for its lower count.
    RefreshPanel(true);
    SetButtonGrayOutPanel();
    co_return {};
  }

  int _currentTab = -1;
  std::array<std::vector<UserItemPtr>, 3> _lists;
  std::array<UserItemPtr, 3> _selected;
  // The same three elements are bound twice: here as panels with their content, and below as plain
  // widgets that SwitchTab shows or hides.
  std::array<Child<ItemBoxPanel>, 3> _panels{Child<ItemBoxPanel>{this, "cropPanel"},
                                             Child<ItemBoxPanel>{this, "materialPanel"},
                                             Child<ItemBoxPanel>{this, "fertilizerPanel"}};
  std::array<Widget, 3> _changePanels{Widget{this, "cropPanel"}, Widget{this, "materialPanel"},
                                      Widget{this, "fertilizerPanel"}};
  std::vector<Toggle> _tabs = All<Toggle>(this, "tab");
  Button _closeButton{this, "closeButton"};
  Button _sellButton{this, "sellButton"};
  Button _allSellButton{this, "allSellButton"};
  Widget _sellButtonGrayOut{this, "sellButtonGrayOut"};
  Widget _allSellButtonGrayOut{this, "allSellButtonGrayOut"};
};

}  // namespace

Observable<ItemBoxDialogResponse> ItemBoxDialogFactory::Create(ItemBoxDialogRequest request) {
  return ShowDialog<ItemBoxDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
