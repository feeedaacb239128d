/*
 * Lets the player mark single copies of objes or avatar items and trades them in through the
 * shop's sell request. Init loads the stored sorting, builds _selectable from the user data and
 * draws the grid and the chosen list; a tap on an icon changes _selected and refreshes what
 * depends on it. Both exchange buttons ask for confirmation and end in SellItemObservable, which
 * sends the lines, shows the rewards, empties the choice and rebuilds the grid. Units carry ids
 * instead of pointers, so the held record is looked up again whenever it is needed.
 */
#include "features/exchange/exchange_select_item_dialog.h"

#include <climits>
#include <span>

#include "avatar/ui/avatar_filter_dialog.h"
#include "base/lists.h"
#include "features/exchange/exchange_dialog.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "master/tables/avatar.h"
#include "master/tables/obje.h"
#include "platform/device/device_info.h"
#include "prefs/sort.h"
#include "rules/avatar.h"
#include "rules/item.h"
#include "rules/obje_power.h"
#include "server/api/endpoints/shop.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/sort_choices.h"
#include "services/util/text_util.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_receive_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

using Unit_ = ItemUtil::OwnerItemDataSet;
using Units = ItemUtil::OwnerItemDataSetList;
namespace Sort = LocalPrefsUtil::Sort;

constexpr int kDefaultScrollItemInlineCount = 5;
constexpr int kNoListScrollItemInlineCount = 1;

// A copy is identified by its record, its giver and its slot. Two copies of one record from the
// same giver differ only in slotNumber, so leaving that out would select both with one tap. The
// amount and the lock are not compared.
bool IsSameUnit(const Unit_& a, const Unit_& b) {
  return a.itemType == b.itemType && a.userItemId == b.userItemId && a.ownerUserId == b.ownerUserId &&
         a.slotNumber == b.slotNumber;
}

// Any kind other than avatar equipment is looked up among the objes. The result is null when the
// record is gone, and it should be used at once and not kept across a server call, after which the
// lists may have changed.
const UserItemInfo* GetUserItem(const Unit_& unit) {
  UserDataInfo& data = ApplicationContext::UserData();
  if (unit.itemType == ItemType::AvatarEquipment)
    return FindBy(data.userAvatarEquipmentList, &UserAvatarEquipmentInfo::id, unit.userItemId);
  return FindBy(data.userObjeList, &UserObjeInfo::id, unit.userItemId);
}

// For an obje this is the initialGrade of its master row, not the grade stored in the held record,
// which only SortKey reads. Anything that is not an obje is cast to avatar equipment, so callers
// must rule out other kinds first, as SetGradeImage does.
int GradeOf(const UserItemInfo& held) {
  if (held.itemType() == ItemType::Obje)
    return GetMasterOf<ObjeMB>().Require(static_cast<const UserObjeInfo&>(held).objeId).initialGrade;
  return GetMasterOf<AvatarEquipmentMB>()
      .Require(static_cast<const UserAvatarEquipmentInfo&>(held).avatarEquipmentId)
      .grade;
}

// An icon of the grid or of the chosen list: a copy, its giver and its grade.
class ExchangeIconItem : public IconItem {
 public:
  static constexpr auto kTemplate = "exchange_icon_item";

  // An id below 1 means that there is no giver to show. The thumbnail is switched both on and off
  // here because an icon may have shown another copy before.
  void SetAvatarIcon(int64_t targetUserId) {
    _thumbnail->widget().SetActive(targetUserId >= 1);
    if (targetUserId < 1) return;
    _thumbnail->SetThumbnail(targetUserId, {.isShowLoadingView = true, .isEnabledAnonymous = true});
    _thumbnail->SetFrameImage(targetUserId);
  }

  void SetGradeImage(const UserItemInfo& held) {
    const bool hasGrade = held.itemType() == ItemType::Obje || held.itemType() == ItemType::AvatarEquipment;
    _gradeImagePanel.SetActive(hasGrade);
    if (!hasGrade) return;
    const int grade = GradeOf(held);
    // Image n stands for grade n + 1. With grade 3 and five images, indexes 0 to 2 get the full
    // star and 3 and 4 the empty one.
    for (size_t n = 0; n < _gradeImageList.size(); ++n)
      _gradeImageList[n].SetPicture(static_cast<int>(n) + 1 <= grade ? "Icon/star" : "Icon/star_empty");
  }

  // Greyed out and blocked are different states. The last copy of an obje is grey and takes no
  // tap, but a selected copy stays tappable even then, so that it can be deselected. A locked copy
  // has no tap blocker of its own; Choose turns its tap away. Avatar items are never blocked for
  // being the last.
  void SetDisplayInfo(bool isSelected, bool isOneLeft, bool isObje, bool isLocked) {
    SetSelectionState(isSelected);
    _grayOutPanel.SetActive(isSelected || isLocked || (isOneLeft && isObje));
    _tapBlocker.SetActive(isOneLeft && isObje && !isSelected);
    _lockedPanel.SetActive(isLocked);
  }

  // The icon remembers its unit so that RefreshDisplayInfo can redraw its state later without the
  // list handing the unit over again.
  void SetOwnerItemDataSet(const Unit_& unit) { _ownerItemDataSet = unit; }
  const Unit_& GetOwnerItemDataSet() const { return _ownerItemDataSet; }

 private:
  Unit_ _ownerItemDataSet;
  Child<ThumbnailIconButton> _thumbnail{this, "thumbnail"};
  Widget _gradeImagePanel{this, "gradeImagePanel"};
  std::vector<Image> _gradeImageList = All<Image>(this, "gradeImage");
  Widget _grayOutPanel{this, "grayOutPanel"};
  Widget _tapBlocker{this, "tapBlocker"};
  Widget _lockedPanel{this, "lockedPanel"};
};

// Holds what differs between avatar items and objes in sorting: where the order and the direction
// are stored, and which orders the sort button steps through.
struct Mode {
  const LocalPrefsUtil::IntKey* orderKey;
  const LocalPrefsUtil::FlagKey* ascendingKey;
  std::span<const OrderByType> orders;
};

const Mode kAvatarMode{&Sort::ExchangeSelectItemAvatarOrderByType, &Sort::ExchangeSelectItemAvatarIsAscendingOrder,
                       FilterConfig::exchangeSelectItemAvatarOrderList};
const Mode kObjeMode{&Sort::ExchangeSelectItemObjeOrderByType, &Sort::ExchangeSelectItemObjeIsAscendingOrder,
                     FilterConfig::exchangeSelectItemObjeOrderList};

// An empty stored list means that the filter is off. With stored grades {3, 4} a row of grade 4
// passes and one of grade 2 does not; with {} both pass.
template <class List, class Value>
bool PassesFilter(const List& stored, const Value& value) {
  return stored.empty() || Contains(stored, value);
}

class ExchangeSelectItemDialogUIScript
    : public GenericDialogBase<ExchangeSelectItemDialogRequest, ExchangeSelectItemDialogResponse> {
 public:
  static constexpr auto kTemplate = "exchange_select_item_dialog";

  void Init() override {
    _isAvatar = param().dialogType == ExchangeSelectItemDialogType::AvatarEquimentExchange;
    _itemTypeName = Text(_isAvatar ? "[AVATAR_ITEM]" : "[OBJE]");
    // The stored order and direction are read first, because SetSortUI displays these fields and
    // SortSelectable sorts by them.
    SetSortInfo();
    SetSortUI();
    _birdPanel.SetActive(_isAvatar);
    _avatarFilterButton.SetActive(_isAvatar);
    _titleText.SetText(Text("[EXCHANGE_ITEM_SELECTION]", _itemTypeName));
    _headerText.SetText(Text("[EXCHANGE_ITEM_SELECTION]", _itemTypeName));

    CloseOnTap(_closeButton);
    OnTap(_exchangeButton, [this] {
      StoreGridPosition();
      return ExchangeItemObservable();
    });
    OnTap(_allExchangeButton, [this] {
      StoreGridPosition();
      return AllExchangeItemObservable();
    });
    OnTap(_filterButton, [this] {
      StoreGridPosition();
      _order = NextOrder();
      mode().orderKey->Set(static_cast<int32_t>(_order));
      SetSortUI();
      RefreshSelectablePanel();
    });
    // Bound with the direction it shows, which is written at once for this kind.
    OnToggle(_isAscendingOrderToggle, [this](bool isOn) {
      _isAscending = isOn;
      StoreGridPosition();
      mode().ascendingKey->Set(isOn);
      SetSortUI();
      RefreshSelectablePanel();
    });
    OnTap(_avatarFilterButton, [this] { return OpenAvatarFilter(); });
    // In development builds a tap on the header chooses all unlocked copies of the grid at once.
    // It fills _selected directly and does not go through Choose, which is why it tests the lock
    // itself.
    if (Device::IsDevelopmentBuild()) {
      OnTap(_headerButton, [this] {
        _selected.clear();
        for (const Unit_& unit : _selectable)
          if (!unit.isLocked) _selected.push_back(unit);
        RefreshSelectablePanel();
        RefreshSelectedPanel();
        RefreshGrayoutPanel();
      });
    }

    // The list has to exist before the grid is drawn from it. On later changes the same pair of
    // calls is repeated in the same order.
    CreateSelectableItemDataList();
    RefreshSelectablePanel();
    RefreshSelectedPanel();
    RefreshAvatarFilterButton();
    RefreshGrayoutPanel();
  }

 private:
  const Mode& mode() const { return _isAvatar ? kAvatarMode : kObjeMode; }

  void SetSortInfo() {
    _order = static_cast<OrderByType>(mode().orderKey->Get());
    _isAscending = mode().ascendingKey->Get();
  }

  void SetSortUI() {
    _filterText.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_order)));
    _isAscendingOrderToggle.SetOn(_isAscending);
  }

  // Steps to the following order and wraps round at the end: in a cycle of A, B, C, the order
  // after C is A. A stored order that this kind does not offer also leads back to the first.
  OrderByType NextOrder() const {
    const auto orders = mode().orders;
    const auto at = std::ranges::find(orders, _order);
    if (at == orders.end() || std::next(at) == orders.end()) return orders.front();
    return *std::next(at);
  }

  // Must run before a refresh of the grid, which scrolls to the position kept here once the list
  // has been shown again.
  void StoreGridPosition() { _previousSelectablePosition = _grid->GetNormalizedPosition(); }

  // Rebuilds the grid's units from the user data. They are a snapshot, so this has to run again
  // after a sale or a change of filter. Objes are tested only with CanExchange; the stored filters
  // apply to avatar items alone.
  void CreateSelectableItemDataList() {
    _selectable.clear();
    const UserDataInfo& data = ApplicationContext::UserData();
    if (!_isAvatar) {
      for (const UserObjeInfo& obje : data.userObjeList) {
        if (!ObjeUtil::CanExchange(obje)) continue;
        const Units units = ItemUtil::GetExpandedItemList(obje);
        _selectable.insert(_selectable.end(), units.begin(), units.end());
      }
      return;
    }
    // The worn ids and the four filters are read once ahead of the loop, as they are the same for
    // all records.
    const std::vector<int64_t> worn = AvatarUtil::GetAllAvatarDecksEquipmentIdList(data);
    const auto favourites = Sort::ExchangeAvatarFilteredFavoriteTypeList.Get();
    const auto grades = Sort::ExchangeAvatarFilteredGradeList.Get();
    const auto brands = Sort::ExchangeAvatarFilteredBrandIdList.Get();
    const auto types = Sort::ExchangeAvatarFilteredTypeList.Get();
    for (const UserAvatarEquipmentInfo& equipment : data.userAvatarEquipmentList) {
      if (equipment.num < 1) continue;
      // A record without a master row is passed over, since the filters below read its grade,
      // brand and type.
      const AvatarEquipmentMB* row = GetMasterOf<AvatarEquipmentMB>().Get(equipment.avatarEquipmentId);
      if (!row) continue;
      // One matching mark is enough. An item without any mark passes only while the favourites
      // filter is empty.
      const bool isFavourite =
          favourites.empty() || std::ranges::any_of(equipment.itemFavoriteTypeList, [&](ItemFavoriteType mark) {
            return Contains(favourites, static_cast<int64_t>(mark));
          });
      // The four filters are joined by "and": an item of the right grade but the wrong brand is
      // left out.
      if (!isFavourite || !PassesFilter(grades, row->grade) || !PassesFilter(brands, int64_t{row->brandId}) ||
          !PassesFilter(types, static_cast<int32_t>(row->type)))
        continue;
      const Units units = ItemUtil::GetExpandedExchangableItemList(data, equipment, worn);
      _selectable.insert(_selectable.end(), units.begin(), units.end());
    }
  }

  // Valid only for objes whose record is still held: the cast is unchecked and the lookup is
  // dereferenced directly. SortSelectable calls it only when _isAvatar is false.
  int CategoryOf(const Unit_& unit) const {
    const auto& obje = static_cast<const UserObjeInfo&>(*GetUserItem(unit));
    return static_cast<int>(GetMasterOf<ObjeMB>().Require(obje.objeId).category);
  }

  // Gives the number that the chosen order compares first. The unit's record must still exist,
  // because the lookup is not tested for null; that is why the units are rebuilt after a sale
  // before they are sorted again. Orders without a key for this kind fall through to the item id.
  int64_t SortKey(const Unit_& unit, OrderByType order) const {
    const UserItemInfo& held = *GetUserItem(unit);
    switch (order) {
      case OrderByType::getTime: return unit.modifyAt.Ticks();
      // This is the amount of the whole record, not of the unit, so all copies of one record get
      // the same key.
      case OrderByType::count: return held.num;
      // A grade that this kind does not offer sorts as any other order would.
      case OrderByType::grade:
        if (_isAvatar) return GradeOf(held);
        break;
      case OrderByType::initialGrade:
        if (!_isAvatar) return GradeOf(held);
        break;
      case OrderByType::id:
        // For objes the order named id compares the grade stored in the held record, and
        // SortSelectable then separates equal grades by category.
        if (!_isAvatar) return static_cast<const UserObjeInfo&>(held).grade;
        break;
      default: break;
    }
    return held.itemId();
  }

  // Ranks a giver by the garden shared with them, in the order of gardenId. If garden 1 is shared
  // with user 70 and garden 2 with user 80, user 80 gets 1. An owner who matches no garden gets
  // INT_MAX and so comes last. The list is copied because sorting it in place would reorder the
  // user data.
  static int64_t GiverPosition(int64_t ownerUserId) {
    std::vector<UserGardenInfo> gardens = ApplicationContext::UserData().userGardenList;
    std::ranges::sort(gardens, {}, &UserGardenInfo::gardenId);
    for (size_t index = 0; index < gardens.size(); ++index)
      if (gardens[index].shareUserId == ownerUserId) return static_cast<int64_t>(index);
    return INT_MAX;
  }

  // Only the first key follows the chosen direction; ties are always settled upwards, by item id
  // and then by giver. Sorted by count downwards, items 7 and 5 with three copies each come out as
  // 5, 7. The sort is stable, so copies that still tie keep the order in which they were expanded.
  void SortSelectable() {
    std::ranges::stable_sort(_selectable, [&](const Unit_& a, const Unit_& b) {
      const int64_t keyA = SortKey(a, _order);
      const int64_t keyB = SortKey(b, _order);
      if (keyA != keyB) return _isAscending ? keyA < keyB : keyA > keyB;
      // By the obje order id, objes of one grade go by category, always ascending.
      if (!_isAvatar && _order == OrderByType::id) {
        const int categoryA = CategoryOf(a);
        const int categoryB = CategoryOf(b);
        if (categoryA != categoryB) return categoryA < categoryB;
      }
      const int64_t idA = GetUserItem(a)->itemId();
      const int64_t idB = GetUserItem(b)->itemId();
      if (idA != idB) return idA < idB;
      return GiverPosition(a.ownerUserId) < GiverPosition(b.ownerUserId);
    });
  }

  bool IsSelected(const Unit_& unit) const {
    return std::ranges::any_of(_selected, [&](const Unit_& chosen) { return IsSameUnit(chosen, unit); });
  }

  // Tells whether fewer than two copies of the record remain unchosen, counting the chosen ones of
  // all givers together. Of 3 copies with 1 chosen, 2 remain and the result is false; with 2
  // chosen, 1 remains and it is true, so the last obje gets blocked. A missing record counts as
  // one left.
  bool IsOneLeft(const Unit_& unit) const {
    const UserItemInfo* held = GetUserItem(unit);
    int chosen = 0;
    for (const Unit_& entry : _selected)
      if (entry.itemType == unit.itemType && entry.userItemId == unit.userItemId) chosen += entry.num;
    return !held || held->num - chosen < 2;
  }

  void RefreshSelectablePanel() {
    // The update callback registers the icons again as the grid shows them, so the old pointers
    // are dropped first.
    _selectableIcons.clear();
    SortSelectable();
    _cautionTextPanel.SetActive(!_isAvatar);
    const bool isEmpty = _selectable.empty();
    _grid->widget().Set("inlineItemCount", isEmpty ? kNoListScrollItemInlineCount : kDefaultScrollItemInlineCount);
    _grid->widget().Set("isEmpty", isEmpty);
    _grid.Show(_selectable, [this](ExchangeIconItem& icon, const Unit_& unit) { OnUpdateSelectableItem(icon, unit); });
    // The position is set after Show, when the list has its new content. An empty grid always
    // starts at 0.
    _grid->FocusSpecifiedPosition(isEmpty ? 0 : _previousSelectablePosition);
  }

  // Fills one icon for one unit. The grid may hand in an icon that showed another unit before, so
  // each visible part is set again and the icon is registered only once.
  void OnUpdateSelectableItem(ExchangeIconItem& icon, const Unit_& unit) {
    const UserItemInfo* held = GetUserItem(unit);
    if (!held) return;
    if (std::ranges::find(_selectableIcons, &icon) == _selectableIcons.end()) _selectableIcons.push_back(&icon);
    icon.SetOwnerItemDataSet(unit);
    icon.SetAvatarIcon(unit.ownerUserId);
    icon.SetGradeImage(*held);
    icon.SetIcon(*held);
    icon.SetDisplayInfo(IsSelected(unit), IsOneLeft(unit), unit.itemType == ItemType::Obje, unit.isLocked);
    // The unit is captured by value, because sorting or rebuilding _selectable would change what a
    // reference to its element means.
    icon.SetOnClickAction([this, unit] { Choose(unit); });
  }

  // Toggles a copy. A new choice goes to the front, so the chosen list shows the latest first. The
  // rule that one obje must stay behind is not tested here; it rests on the tap blocker that
  // SetDisplayInfo switches on. The grid is not sorted or shown again, which leaves its scroll
  // position alone.
  void Choose(const Unit_& unit) {
    if (unit.isLocked) return;
    if (IsSelected(unit)) {
      std::erase_if(_selected, [&](const Unit_& chosen) { return IsSameUnit(chosen, unit); });
    } else {
      _selected.insert(_selected.begin(), unit);
    }
    RefreshDisplayInfo();
    RefreshSelectedPanel();
    RefreshGrayoutPanel();
  }

  // Goes through all registered icons and not just the tapped one, since choosing one copy can
  // turn another copy of the same record into the last one left.
  void RefreshDisplayInfo() {
    for (ExchangeIconItem* icon : _selectableIcons) {
      const Unit_& unit = icon->GetOwnerItemDataSet();
      icon->SetDisplayInfo(IsSelected(unit), IsOneLeft(unit), unit.itemType == ItemType::Obje, unit.isLocked);
    }
  }

  void RefreshSelectedPanel() {
    _chosenList.Show(_selected, [this](ExchangeIconItem& icon, const Unit_& unit) {
      const UserItemInfo* held = GetUserItem(unit);
      if (!held) return;
      icon.SetOwnerItemDataSet(unit);
      icon.SetAvatarIcon(unit.ownerUserId);
      icon.SetGradeImage(*held);
      icon.SetIcon(*held);
      // Icons of the chosen list are never grey or blocked, since a tap on them must always take
      // the copy out again.
      icon.SetDisplayInfo(false, false, unit.itemType == ItemType::Obje, false);
      icon.SetOnClickAction([this, unit] {
        std::erase_if(_selected, [&](const Unit_& chosen) { return IsSameUnit(chosen, unit); });
        // The position is read before the list is shown again, because RefreshSelectedPanel
        // scrolls back to it at its end.
        _previousSelectedPosition = _chosenList->GetNormalizedPosition();
        RefreshDisplayInfo();
        RefreshSelectedPanel();
        RefreshGrayoutPanel();
      });
    });
    _chosenList->FocusSpecifiedPosition(0);
    _chosenList->FocusSpecifiedPosition(_previousSelectedPosition);
  }

  // Exchanging everything takes no notice of single choices, so its button is greyed over as long
  // as there are any.
  void RefreshGrayoutPanel() { _allExchangeButtonGrayoutPanel.SetActive(!_selected.empty()); }

  // The filter counts as on when at least one of the four stored lists has an entry. These are the
  // lists that CreateSelectableItemDataList reads, so a new filter has to be added in both places.
  void RefreshAvatarFilterButton() {
    const bool isActive = !Sort::ExchangeAvatarFilteredFavoriteTypeList.Get().empty() ||
                          !Sort::ExchangeAvatarFilteredGradeList.Get().empty() ||
                          !Sort::ExchangeAvatarFilteredBrandIdList.Get().empty() ||
                          !Sort::ExchangeAvatarFilteredTypeList.Get().empty();
    _avatarFilterActiveSprite.SetActive(isActive);
    _avatarFilterInactiveSprite.SetActive(!isActive);
    _avatarFilterText.SetText(Text(isActive ? "[FILTER_ON]" : "[FILTER_OFF]"));
    _avatarFilterText.SetColor(
        TextUtil::GetColorFromHex(TextColorTypeExtends::Color(isActive ? TextColorType::White : TextColorType::Gray)));
  }

  // The answer only tells whether the player agreed; the new filters are read from the preferences
  // when the list is rebuilt. The choice is kept, so a copy that the filter now hides stays in the
  // chosen list.
  Observable<Unit> OpenAvatarFilter() {
    const AvatarFilterDialogResponse answer =
        co_await AvatarFilterDialogFactory::Create({.filterTargetType = AvatarFilterTargetType::Exchange});
    if (!answer.IsYes()) co_return {};
    CreateSelectableItemDataList();
    RefreshSelectablePanel();
    RefreshAvatarFilterButton();
    co_return {};
  }

  Observable<Unit> ExchangeItemObservable() {
    // The confirmation and the request are both built from this one list, so what the player
    // agrees to is what is sent.
    const Units compressed = ItemUtil::GetCompressedList(_selected);
    if (compressed.empty()) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"),
                                                              Text("[EXCHANGE_FAILURE_REASON_1]", _itemTypeName));
      co_return {};
    }
    const ExchangeDialogResponse answer = co_await ExchangeDialogFactory::Create(
        {.isObjeExchange = !_isAvatar, .isEnabledSelection = false, .ownerItemDataSetList = compressed});
    if (!answer.IsYes()) co_return {};
    std::vector<ShopSellSetMI> lines;
    for (const Unit_& entry : compressed)
      lines.push_back({entry.userItemId, entry.itemType, entry.num, entry.ownerUserId});
    co_await SellItemObservable(std::move(lines), false);
    co_return {};
  }

  // Collects what can be exchanged without choosing copies one by one. An avatar item must have a
  // copy in the grid, so the filters hold here too, and more than one copy: num 1 is left out, num
  // 2 goes in. Locked records are left out for both kinds.
  std::vector<ShopSellSetMI> AllExchangeLines() const {
    const UserDataInfo& data = ApplicationContext::UserData();
    std::vector<ShopSellSetMI> lines;
    const auto append = [&](std::vector<ShopSellSetMI> more) { lines.insert(lines.end(), more.begin(), more.end()); };
    if (_isAvatar) {
      for (const UserAvatarEquipmentInfo& equipment : AvatarUtil::GetExchangeableEquipmentList(data)) {
        const bool isInGrid = std::ranges::any_of(_selectable, [&](const Unit_& unit) {
          return unit.itemType == ItemType::AvatarEquipment && unit.userItemId == equipment.id;
        });
        if (isInGrid && equipment.num > 1 && !equipment.isLocked) append(ItemUtil::CreateShopSellSet(data, equipment));
      }
      return lines;
    }
    for (const UserObjeInfo& obje : data.userObjeList) {
      if (ObjeUtil::CanExchange(obje) && !obje.isLocked) append(ItemUtil::CreateShopSellSet(data, obje));
    }
    return lines;
  }

  Observable<Unit> AllExchangeItemObservable() {
    std::vector<ShopSellSetMI> lines = AllExchangeLines();
    if (lines.empty()) {
      co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[NOTICE]"),
                                                              Text("[EXCHANGE_FAILURE_REASON_2]", _itemTypeName));
      co_return {};
    }
    // The dialog gets the same lines in its own form. The lines themselves are kept, to be cut
    // down to what the player leaves ticked.
    Units entries;
    for (const ShopSellSetMI& line : lines)
      entries.push_back({.userItemId = line.userItemId,
                         .ownerUserId = line.ownerUserId,
                         .num = line.num,
                         .itemType = _isAvatar ? ItemType::AvatarEquipment : ItemType::Obje});
    const ExchangeDialogResponse answer = co_await ExchangeDialogFactory::Create(
        {.isObjeExchange = !_isAvatar, .isEnabledSelection = true, .ownerItemDataSetList = entries});
    if (!answer.IsYes()) co_return {};
    // Record and giver are both compared, as one record can have lines for several givers. With
    // lines (5, 70) and (5, 80) and only the second ticked, the first is dropped. The kind needs
    // no test, since all lines here share it.
    std::erase_if(lines, [&](const ShopSellSetMI& line) {
      return std::ranges::none_of(answer.selectedOwnerItemDataSetList, [&](const Unit_& ticked) {
        return ticked.userItemId == line.userItemId && ticked.ownerUserId == line.ownerUserId;
      });
    });
    co_await SellItemObservable(std::move(lines), true);
    co_return {};
  }

  // The common end of both exchanges. The flag tells the server whether this is the exchange of
  // everything or of chosen copies.
  Observable<Unit> SellItemObservable(std::vector<ShopSellSetMI> lines, bool isOnlyDuplicates) {
    const ShopSellApiResponse sold = co_await APIConnection::SellItem(lines, false, isOnlyDuplicates);
    CommonReceiveDialogRequest receipt;
    receipt.type = CommonDialogInfo::DialogType::Information;
    receipt.userItemList = ItemUtil::CreateUserItemInfo(ItemUtil::PutTogetherItemMI(sold.rewardItemList));
    co_await CommonReceiveDialogFactory::Create(std::move(receipt));
    // The choice is emptied before anything is drawn again, because its units may name records
    // that the sale has used up.
    _selected.clear();
    CreateSelectableItemDataList();
    RefreshSelectablePanel();
    RefreshSelectedPanel();
    RefreshGrayoutPanel();
    co_return {};
  }

  // Set once in Init and unchanged afterwards. It decides which Mode, which held records and which
  // rules the dialog works with.
  bool _isAvatar = false;
  std::string _itemTypeName;
  OrderByType _order = OrderByType::getTime;
  bool _isAscending = false;
  Units _selectable;
  Units _selected;
  // Borrowed pointers to the grid's icons, which the list owns. They are valid only for the
  // current showing and are collected anew by RefreshSelectablePanel.
  std::vector<ExchangeIconItem*> _selectableIcons;
  float _previousSelectablePosition = 0;
  float _previousSelectedPosition = 0;

  Button _closeButton{this, "closeButton"};
  Button _exchangeButton{this, "exchangeButton"};
  Button _allExchangeButton{this, "allExchangeButton"};
  Widget _allExchangeButtonGrayoutPanel{this, "allExchangeButtonGrayoutPanel"};
  Button _avatarFilterButton{this, "avatarFilterButton"};
  Label _avatarFilterText{this, "avatarFilterText"};
  Widget _avatarFilterActiveSprite{this, "avatarFilterActiveSprite"};
  Widget _avatarFilterInactiveSprite{this, "avatarFilterInactiveSprite"};
  Button _filterButton{this, "filterButton"};
  Label _filterText{this, "filterText"};
  Toggle _isAscendingOrderToggle{this, "isAscendingOrderToggle"};
  Label _titleText{this, "titleText"};
  Label _headerText{this, "headerText"};
  Button _headerButton{this, "headerButton"};
  Widget _cautionTextPanel{this, "cautionTextPanel"};
  Widget _birdPanel{this, "birdPanel"};
  RecyclingList<ExchangeIconItem> _chosenList{this, "selectedItemInfiniteScroll"};
  RecyclingList<ExchangeIconItem> _grid{this, "selectableItemInfiniteScroll"};
};

}  // namespace

// Sets the property group from the kind of exchange, pipia for objes and rainbow otherwise, and so
// overrides whatever the caller put there.
Observable<ExchangeSelectItemDialogResponse> ExchangeSelectItemDialogFactory::Create(
    ExchangeSelectItemDialogRequest request) {
  request.propertyGroupType = request.dialogType == ExchangeSelectItemDialogType::ObjeExchange
                                  ? PropertyGroupType::Pipia
                                  : PropertyGroupType::Rainbow;
  return ShowDialog<ExchangeSelectItemDialogUIScript>(std::move(request));
}

}  // namespace velmora
