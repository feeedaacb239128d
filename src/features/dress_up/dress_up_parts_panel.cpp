/*
 * Lists the equipment of one avatar slot and lets the player try it on, adjust it, lock it and
 * mark it. The data narrows in steps: RefreshList puts the player's filtered equipment into
 * _avatarEquipmentList, SortList orders it, and Show copies one slot of it, cut down by a search
 * word if given, into _targetAvatarPartsList, which the cells read by index. A choice is written
 * into the working outfit of DressUpOutfit first; the avatar, the panels and the cells' selection
 * are then drawn from that outfit. _currentAvatarEquipmentType and _currentAvatarEquipmentId tell
 * the option, lock and mark handlers what they act on.
 */
#include "features/dress_up/dress_up_parts_panel.h"

#include "avatar/ui/avatar_equipment_list.h"
#include "avatar/ui/avatar_filter_dialog.h"
#include "base/lists.h"
#include "base/strings.h"
#include "master/constants/shop.h"
#include "master/enums/display_extends.h"
#include "master/master_record.h"
#include "prefs/sort.h"
#include "rules/avatar.h"
#include "server/api/endpoints/avatar.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/util/text_util.h"
#include "ui/dialogs/common_input_dialog.h"

namespace velmora {
namespace {

using ApplicationContext::UserData;
namespace List = AvatarEquipmentList;
namespace Sort = LocalPrefsUtil::Sort;

// The cells of a listing with nothing to show.
constexpr int kNoListScrollItemCount = 1;

// In the order of ItemFavoriteType, from Spade on.
constexpr const char* kFavoriteOnIcons[] = {"Icon/spade", "Icon/heart", "Icon/diamond", "Icon/club"};
// Read with the same index as kFavoriteOnIcons, whose length gives the dropdown its number of
// entries, so an icon added to one array needs its partner at the same place in the other.
constexpr const char* kFavoriteOffIcons[] = {"Icon/spade_off", "Icon/heart_off", "Icon/diamond_off", "Icon/club_off"};

}  // namespace

DressUpPartsPanel::DressUpPartsPanel(const WidgetScript* window, DressUpOutfit& outfit, DressUpHistory& history,
                                     Hooks hooks)
    : ScriptPart(window),
      _outfit(outfit),
      _history(history),
      _hooks(std::move(hooks)),
      _avatarPartsInfiniteScroll(window, "avatarPartsList"),
      _avatarFilterButton(window, "avatarFilterButton"),
      _avatarFilterButtonText(window, "avatarFilterButtonText"),
      _avatarSortButton(window, "avatarSortButton"),
      _isAscendingOrderToggle(window, "isAscendingOrderToggle"),
      _avatarSearchButton(window, "avatarSearchButton"),
      _avatarPartsInfoPanel(window, "avatarPartsInfoPanel"),
      _avatarPartsSelectPanel(window, "avatarPartsSelectPanel"),
      _lockToggle(window, "lockToggle"),
      _avatarLockToggleImage(window, "avatarLockToggleImage"),
      _itemFavoriteTypeDropdown(window, "itemFavoriteTypeDropdown"),
      _favoriteDropdown(window, "favoriteDropdown") {}

// Takes the id of the equipment's master row. The lock and mark requests send the id of the record
// found, which is another number.
const UserAvatarEquipmentInfo* DressUpPartsPanel::OwnedRecord(int64_t avatarEquipmentId) {
  return List::FindOwned(UserData().userAvatarEquipmentList, avatarEquipmentId);
}

// Loads the order into the fields before the controls are set, so that the button and the toggle
// show the order SortList will use.
void DressUpPartsPanel::Open(AvatarEquipmentType initialType, int64_t initialId) {
  _initialAvatarEquipmentType = initialType;
  _initialAvatarEquipmentId = initialId;
  _orderByType = static_cast<OrderByType>(Sort::AvatarOrderByType.Get());
  _isAscendingOrder = Sort::AvatarIsAscendingOrder.Get();
  _avatarSortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
  _isAscendingOrderToggle.SetOn(_isAscendingOrder);
}

// An id of 0 fails the test in Show, so from then on no listing looks for the initial item.
void DressUpPartsPanel::ForgetInitialItem() {
  _initialAvatarEquipmentType = AvatarEquipmentType::None;
  _initialAvatarEquipmentId = 0;
}

// Sorting changes only the fields; the preferences are written here. The order is stored as its
// enum number, which Open casts back, so renumbering OrderByType would change what a stored value
// means.
void DressUpPartsPanel::SaveOrder() const {
  Sort::AvatarOrderByType.Set(static_cast<int32_t>(_orderByType));
  Sort::AvatarIsAscendingOrder.Set(_isAscendingOrder);
}

void DressUpPartsPanel::BindOptionChoices() {
  _avatarPartsSelectPanel->SetOnClickAction(AvatarSelectType::Color, [this](int64_t index) {
    // The history is called on both sides of the change: here the working outfit still has the old
    // colour, and at Add it has the new one.
    _history.AddFirst();
    _outfit.SetColor(_currentAvatarEquipmentType, index);
    AfterOptionChoice();
    _history.Add();
  });
  _avatarPartsSelectPanel->SetOnClickAction(AvatarSelectType::Eyelash, [this](int64_t value) {
    // The choice arrives as a number: 0 turns the eyelashes off, 1 turns them on.
    _outfit.working().onEyelashes = value > 0;
    AfterOptionChoice();
  });
  _avatarPartsSelectPanel->SetOnClickAction(AvatarSelectType::Eyelids, [this](int64_t value) {
    _outfit.working().eyelidsIndex = value;
    AfterOptionChoice();
  });
  // The slot is read when the choice is made, not when it is bound, so this one binding serves
  // whichever slot is shown.
  for (const AvatarSelectType type : {AvatarSelectType::Size, AvatarSelectType::Position}) {
    _avatarPartsSelectPanel->SetOnClickAction(type, [this](int64_t value) {
      _outfit.SetSizeOrPosition(_currentAvatarEquipmentType, value);
      AfterOptionChoice();
    });
  }
}

// Expects the choice to be in the working outfit already. The option panel is redrawn from that
// outfit too, so it shows what was stored and not merely what was tapped.
void DressUpPartsPanel::AfterOptionChoice() {
  _outfit.Dress(_outfit.working());
  _outfit.SetChanged();
  _avatarPartsSelectPanel->ShowOutfit(_outfit.working());
}

// The list.

void DressUpPartsPanel::RefreshList() {
  // Replaces the list that was sorted before, so SortList has to run again for the chosen order to
  // hold, and the cells keep their items until Show copies from the new list.
  _avatarEquipmentList = List::Filtered(UserData().userAvatarEquipmentList, List::Filter::Stored(),
                                        ConstAvatar::IsEnabledOptimizedAvatarEquipmentFilter());
  ShowFilterButton();
}

void DressUpPartsPanel::ShowFilterButton() {
  const bool isActive = List::Filter::Stored().IsActive();
  _avatarFilterButton.Set("icon", isActive ? "Icon/filter_active" : "Icon/filter_inactive");
  _avatarFilterButtonText.SetText(Text(isActive ? "[FILTER_ON]" : "[FILTER_OFF]"));
  _avatarFilterButtonText.SetColor(
      TextUtil::GetColorFromHex(TextColorTypeExtends::Color(isActive ? TextColorType::White : TextColorType::Gray)));
  _avatarFilterButton.Set("tone", isActive ? "leaf" : "cream");
}

// Orders the filtered list of all slots in place. The cells read a separate copy for their slot,
// so a new order is seen only after Show has run again.
void DressUpPartsPanel::SortList() {
  List::Sort(_avatarEquipmentList, _orderByType, _isAscendingOrder, UserData().userAvatarEquipmentList);
}

// Lists the slot again without a word, so a search that was narrowing the list ends with the
// change of order.
void DressUpPartsPanel::SortNext() {
  _orderByType = NextInRing(FilterConfig::avatarPartsOrderList, _orderByType);
  _avatarSortButton.SetText(Text("[ORDER]", OrderByTypeExtends::Name(_orderByType)));
  SortList();
  Show(_currentAvatarEquipmentType);
}

void DressUpPartsPanel::SetAscending(bool isOn) {
  _isAscendingOrder = isOn;
  SortList();
  // Show brings the equipment list to the front, which would replace the poses or pets on tabs 2
  // and 3. The sort above is done in any case, so the next listing has the new direction.
  if (_hooks.tab() <= DressUpTabs::kFace && _currentAvatarEquipmentType != AvatarEquipmentType::None) {
    Show(_currentAvatarEquipmentType);
  }
}

void DressUpPartsPanel::Show(AvatarEquipmentType type, std::string_view word) {
  _currentAvatarEquipmentType = type;
  _hooks.hideItemPanels();
  // The face tab shares this list, so the list asked for is that of kFashion for both tabs.
  _hooks.showListOf(DressUpTabs::kFashion);
  _targetAvatarPartsList = List::ForSlot(_avatarEquipmentList, type, word);
  ShowCells();
  const auto initial = std::ranges::find(_targetAvatarPartsList, _initialAvatarEquipmentId, &AvatarEquipmentMB::id);
  // The focus needs the slot the window was opened at, an id, and the item still in the list after
  // filter and search; otherwise the list starts at its edge. An item at index 12, for example, is
  // in the row holding indexes 10 to 14.
  if (type == _initialAvatarEquipmentType && _initialAvatarEquipmentId > 0 && initial != _targetAvatarPartsList.end()) {
    // The list takes the item's index and starts at the row of five that holds it.
    _avatarPartsInfiniteScroll->FocusIndex(static_cast<int>(initial - _targetAvatarPartsList.begin()),
                                           {.enableAnimation = false});
  } else {
    _avatarPartsInfiniteScroll->ChangeScrollPositionEdge(true);
  }
  // The panels were hidden above and come back only when the slot wears something that has a
  // master row.
  if (const AvatarEquipmentMB* worn =
          GetMasterOf<AvatarEquipmentMB>().Get(AvatarUtil::GetSelectedPartsId(_outfit.working(), type))) {
    _currentAvatarEquipmentId = worn->id;
    ShowItemPanels(*worn);
  }
}

void DressUpPartsPanel::ShowCells() {
  const bool isNoItem = _targetAvatarPartsList.empty();
  // The two listings use different cell classes, and the fill below casts to NoAvatarPartsIconItem
  // without a check. Cells of one kind must therefore be gone before the other kind is listed;
  // between two listings of the same kind they can stay.
  if (isNoItem != _isListingNoItem) _avatarPartsInfiniteScroll->Clear();
  _isListingNoItem = isNoItem;
  if (!isNoItem) {
    _avatarPartsInfiniteScroll.Show(static_cast<int>(_targetAvatarPartsList.size()),
                                    [this](AvatarPartsIconItem& cell, int index) { FillCell(index, cell); });
    return;
  }
  _avatarPartsInfiniteScroll->Init(
      kNoListScrollItemCount,
      [](const Widget& parent) { return UIManager::CreateContent<NoAvatarPartsIconItem>(parent); },
      [](int, WidgetScript& cell) { static_cast<NoAvatarPartsIconItem&>(cell).SetName(Text("[NOT_APPLICABLE]")); });
}

void DressUpPartsPanel::FillCell(int index, AvatarPartsIconItem& cell) {
  // The list is replaced on every Show, so an index is checked against its present length before
  // it is used.
  if (index < 0 || index >= std::ssize(_targetAvatarPartsList)) return;
  const AvatarEquipmentMB& row = _targetAvatarPartsList[index];
  // Id 0 is the entry that empties the slot. It has a text in place of an icon and is never drawn
  // as selected, even if the id worn is 0 as well.
  const bool isRemove = row.id == 0;
  cell.SetGradeImage(row);
  cell.ShowIconImage(!isRemove);
  cell.SetRemoveText(isRemove);
  if (!isRemove) cell.SetIconImage(IconItemType::AvatarEquipment, row.id);
  cell.ShowPickUpMark(Contains(_oshamasBonusAvatarEquipmentIdList, row.id));
  cell.userAvatarEquipment = OwnedRecord(row.id);
  cell.SetSelectionState(!isRemove && row.id == AvatarUtil::GetSelectedPartsId(_outfit.working(), row.type));
  // The row is captured by value, because _targetAvatarPartsList may have been replaced by the
  // time the cell is tapped.
  cell.SetOnClickAction([this, row] { TryOn(row); });
}

Observable<Unit> DressUpPartsPanel::ChooseFilter() {
  const auto answer = co_await AvatarFilterDialogFactory::Create({.filterTargetType = AvatarFilterTargetType::Avatar});
  if (!answer.IsYes()) co_return {};
  // The answer carries no filter that is used here: RefreshList reads the stored one. The sort
  // comes before refreshPanel, since that lists the tab from the sorted list.
  RefreshList();
  SortList();
  _hooks.refreshPanel();
  co_return {};
}

Observable<Unit> DressUpPartsPanel::Search() {
  CommonInputDialogRequest request;
  request.type = CommonDialogInfo::DialogType::Confirm;
  request.title = Text("[AVATAR_SEARCH_DIALOG_TITLE]");
  request.content = Text("[AVATAR_SEARCH_DIALOG_CONTENT]");
  request.yesButtonText = Text("[SEARCH]");
  request.noButtonText = Text("[CLOSE]");
  const CommonInputDialogResponse answer = co_await CommonInputDialogFactory::Create(std::move(request));
  // The tab is asked for after the dialog has answered, and on the pose or pet tab the word is
  // dropped. An empty word lists the whole slot again.
  if (answer.IsYes() && _hooks.tab() <= DressUpTabs::kFace) Show(_currentAvatarEquipmentType, answer.input);
  co_return {};
}

// Trying on.

void DressUpPartsPanel::TryOn(AvatarEquipmentMB item) {
  // Called before the outfit changes, with Add at the end once the item is on. Nothing in between
  // waits, so the two calls enclose just this change.
  _history.AddFirst();
  // Tapping an item that is worn takes it off: the slot's default for the gender goes on instead,
  // or the remove entry when the default has no master row. With item 25 worn and 10 as the
  // default, a tap on 25 puts on 10, while a tap on 10 leaves 10 on.
  if (item.id > 0 && Contains(AvatarUtil::GetEquippedAvatarEquipmentIdList(_outfit.working()), item.id)) {
    const int64_t defaultId = AvatarUtil::GetDefaultAvatarEquipmentId(item.type, DressUpOutfit::Gender());
    if (defaultId != item.id) {
      const AvatarEquipmentMB* fallback = GetMasterOf<AvatarEquipmentMB>().Get(defaultId);
      item = fallback ? *fallback : AvatarEquipmentMB{.id = 0, .type = item.type};
    }
  }
  _outfit.Wear(item);
  // Set after the swap above, so that the lock and the mark go to the item now worn and not to the
  // one tapped off.
  _currentAvatarEquipmentId = item.id;
  _outfit.Dress(_outfit.working());
  _outfit.SetChanged();
  ShowItemPanels(item);
  // The cells take their selection from the working outfit, so they are redrawn only after Wear
  // has changed it.
  _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems();
  _history.Add();
}

// What is worn in the slot shown, or its remove entry.
AvatarEquipmentMB DressUpPartsPanel::CurrentTarget() const {
  const auto* worn = GetMasterOf<AvatarEquipmentMB>().Get(
      AvatarUtil::GetSelectedPartsId(_outfit.working(), _currentAvatarEquipmentType));
  // The remove entry keeps the slot's type, so the option panel can still tell which slot it is
  // for.
  return worn ? *worn : AvatarEquipmentMB{.id = 0, .type = _currentAvatarEquipmentType};
}

void DressUpPartsPanel::ShowWorn(bool isFaceTab) {
  const AvatarEquipmentMB target = CurrentTarget();
  // Has to come first: for an empty slot it hides the panels, which would undo the refresh below.
  ShowItemPanels(target);
  _avatarPartsInfiniteScroll->UpdateCurrentDisplayItems();
  // Also for an empty slot, whose eye, brow and mouth options stay on offer.
  if (isFaceTab) _avatarPartsSelectPanel->Refresh(_outfit.working(), target, true);
}

void DressUpPartsPanel::ShowItemPanels(const AvatarEquipmentMB& item) {
  if (item.id < 1) return _hooks.hideItemPanels();
  _avatarPartsInfoPanel->SetInfo(item);
  // The lock goes before the mark, because RefreshFavorite places its dropdown by the
  // _isShowLockToggle set here.
  RefreshLockToggle(item);
  RefreshFavorite(item);
  _avatarPartsSelectPanel->Refresh(_outfit.working(), item, false);
}

void DressUpPartsPanel::HideItemPanels() {
  _avatarPartsSelectPanel->widget().SetActive(false);
  _avatarPartsInfoPanel->widget().SetActive(false);
  _lockToggle.SetActive(false);
  _itemFavoriteTypeDropdown.SetActive(false);
}

// Marks and locks.

void DressUpPartsPanel::RefreshLockToggle(const AvatarEquipmentMB& item) {
  _isShowLockToggle = item.isPermittedPresent;
  _lockToggle.SetActive(_isShowLockToggle);
  if (!_isShowLockToggle) return;
  const UserAvatarEquipmentInfo* record = OwnedRecord(item.id);
  // An item without a record shows as unlocked.
  _lockToggle.SetOn(record && record->isLocked);
}

Observable<Unit> DressUpPartsPanel::OnLockChanged(bool isOn) {
  _avatarLockToggleImage.SetPicture(isOn ? "Icon/lock" : "Icon/unlock");
  // The toggle speaks for the item worn in the slot shown. When the remembered id is a different
  // one, no request is sent, so an item that is not worn there is not locked by it.
  if (_currentAvatarEquipmentId != AvatarUtil::GetSelectedPartsId(_outfit.working(), _currentAvatarEquipmentType)) {
    co_return {};
  }
  const UserAvatarEquipmentInfo* record = OwnedRecord(_currentAvatarEquipmentId);
  // A toggle set merely to show the record's own state, as RefreshLockToggle does, would end here
  // without a request.
  if (!record || record->isLocked == isOn) co_return {};
  co_await APIConnection::AvatarUpdateLockStatus({record->id}, isOn);
  co_return {};
}

// A record can hold several marks, of which the first is the one shown.
ItemFavoriteType DressUpPartsPanel::FavoriteOf(const UserAvatarEquipmentInfo* record) {
  return record && !record->itemFavoriteTypeList.empty() ? record->itemFavoriteTypeList.front()
                                                         : ItemFavoriteType::None;
}

void DressUpPartsPanel::InitFavorites() {
  const ItemFavoriteType selected = FavoriteOf(OwnedRecord(_currentAvatarEquipmentId));
  // Marks count from 1 at Spade, while the icons and the dropdown count from 0: mark 3 is entry 2.
  // OnFavoriteSelected adds the one back.
  _favoriteIndex = static_cast<int>(selected) - 1;
  _favoriteDropdown->Init(
      std::ssize(kFavoriteOnIcons), _favoriteIndex,
      [this](int index) { OnFavoriteSelected(index).Subscribe().AddTo(_hooks.bindings()); },
      [](int index, bool isOn, DropdownItemBase& item) {
        item.widget().Set("icon", isOn ? kFavoriteOnIcons[index] : kFavoriteOffIcons[index]);
      });
}

void DressUpPartsPanel::RefreshFavorite(const AvatarEquipmentMB& item) {
  const UserAvatarEquipmentInfo* record = OwnedRecord(item.id);
  _itemFavoriteTypeDropdown.SetActive(record && item.brandId != List::kNoBrandId);
  // The dropdown sits at 367 while the lock toggle is shown and at 241 when it is not.
  _itemFavoriteTypeDropdown.SetPosition({-452, _isShowLockToggle ? 367.0f : 241.0f});
  ShowFavorite(static_cast<int>(FavoriteOf(record)) - 1);
}

// The index is kept here as well, since OnFavoriteSelected needs it when the dropdown reports no
// choice.
void DressUpPartsPanel::ShowFavorite(int index) {
  _favoriteIndex = index;
  _favoriteDropdown->UpdateSelectedIndex(index);
}

// Choosing the mark that is shown sends it again, which the dropdown reports as no choice: there is no way to take
// a mark off here.
Observable<Unit> DressUpPartsPanel::OnFavoriteSelected(int index) {
  const UserAvatarEquipmentInfo* record = OwnedRecord(_currentAvatarEquipmentId);
  // With entry 1 shown, a second tap on it arrives as a negative index, falls back to 1 and is
  // sent as mark 2.
  if (index < 0) index = _favoriteIndex;
  ShowFavorite(index);
  // An index still below 0 means that no mark was shown before either, so there is nothing to
  // send.
  if (!record || index < 0) co_return {};
  const auto chosen = static_cast<ItemFavoriteType>(index + 1);
  co_await APIConnection::AvatarUpdateFavoriteStatus({record->id}, {chosen});
  co_return {};
}

}  // namespace velmora
