/*
 * Lets the user find items by id or by name, tick them and have the server grant a number of each;
 * a second tab holds presets. A search fills `_targetSelectableItemList`, `Narrow` picks the
 * indices to show, and the recycled cells draw through those indices. Ticks are written back into
 * the rows rather than kept in the cells, so they survive scrolling and narrowing but not a new
 * search. `Grant` gathers the ticked rows, sends them and then reloads the list.
 */
#include "shell/debug/tools/debug_increase_select_item_dialog.h"

#include <stdexcept>

#include "base/format.h"
#include "base/hold.h"
#include "server/api/endpoints/develop.h"
#include "shell/debug/tools/debug_increase_select_item_scroll_item.h"
#include "shell/debug/tools/debug_increase_select_item_state.h"
#include "shell/debug/tools/item_grant_presets.h"
#include "ui/cells/icon_item.h"
#include "ui/dialogs/common_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/dropdown.h"

namespace velmora {
namespace {

using namespace DebugIncreaseSelectItem;

constexpr int DEFAULT_ADD_NUM = 1;
constexpr auto kNotANumber = "数字を入力して下さい";

// Takes the message by value, because a coroutine can outlive the text that a reference parameter
// would point to.
Observable<Unit> ShowError(std::string message) {
  co_await CommonDialogFactory::CreateWithTitleAndContent("エラー", std::move(message));
  co_return {};
}

class DebugIncreaseSelectItemDialogUIScript
    : public GenericDialogBase<DebugIncreaseSelectItemDialogRequest, DebugIncreaseSelectItemDialogResponse> {
 public:
  static constexpr auto kTemplate = "debug_increase_select_item_dialog";

  void Init() override {
    ItemGrantPresets::Create(_presetContentPanel);
    OnTab(_tabList, [this](int value) { ChangePanel(value); });
    InitDropdowns();
    _idInputField.OnChange().Subscribe([this](const std::string& text) { OnIdChanged(text); }).AddTo(bindings());
    _numInputField.SetText(std::to_string(_addNum));
    _numInputField.OnChange().Subscribe([this](const std::string& text) { OnNumChanged(text); }).AddTo(bindings());
    OnTap(_addButton, [this] { return Grant(); });
    OnTap(_searchButton, [this] { RefreshSearchResultItemList(); });
    OnTap(_searchTypeToggleButton, [this] { SearchTypeToggle(); });
    // `_isNameSearch` starts as true, so this first toggle opens the dialog in ID search and fills
    // the list. It follows `InitDropdowns`, which sets the type to list.
    SearchTypeToggle();
    OnTap(_closeButton, [this] { CloseAndAnswer(); });
  }

 private:
  void InitDropdowns() {
    const auto& types = SearchItemTypes();
    _itemTypeDropdown->Init(
        std::ssize(types), 0, [this](int index) { OnItemTypeChosen(index); },
        [](int index, bool isOn, DropdownItemBase& item) {
          item.widget().Set("text", SearchItemTypes()[index].second);
          item.widget().Set("tone", isOn ? "leaf" : "cream");
        });
    const auto& labels = SearchSettingLabels();
    _searchSettingDropdown->Init(
        std::ssize(labels), 0,
        [this](int index) {
          if (index < 0) return;
          // The index is cast straight to the enum, so the labels must stand in the order of its
          // values: index 3 is `MoreThan`.
          _currentSearchSetting = static_cast<SearchSettingType>(index);
          // The setting changes only which rows are shown, so in ID search the rows and their
          // ticks are kept.
          RefreshSearchPanel(false);
        },
        [](int index, bool isOn, DropdownItemBase& item) {
          item.widget().Set("text", SearchSettingLabels()[index]);
          item.widget().Set("tone", isOn ? "leaf" : "cream");
        });
    _currentItemType = types.front().first;
  }

  void OnItemTypeChosen(int index) {
    if (index < 0) return;
    // The typed id goes before the refresh, so that the new type is listed in full.
    ClearIdInputField();
    _currentItemType = SearchItemTypes()[index].first;
    RefreshSearchPanel(true);
  }

  void ChangePanel(int value) {
    // Choosing the tab already shown must not rebuild the list, which would lose the ticks.
    if (value == _currentTabValue) return;
    _currentTabValue = value;
    _searchPanelBase.SetActive(value == 0);
    _presetPanelBase.SetActive(value != 0);
    if (value == 0) RefreshSearchPanel(true);
  }

  void SearchTypeToggle() {
    _isNameSearch = !_isNameSearch;
    _idSearchBase.SetActive(!_isNameSearch);
    _nameSearchBase.SetActive(_isNameSearch);
    _searchTypeToggleButton.SetText(_isNameSearch ? "名前検索" : "ID検索");
    if (!_isNameSearch) {
      ClearIdInputField();
      ClearNumInputField();
    }
    RefreshSearchPanel(true);
  }

  void ClearIdInputField() {
    // Emptied before the field, so the stored criterion is already clear if the field reports the
    // change at once.
    _currentSearchStr.clear();
    _idInputField.SetText("");
  }

  void ClearNumInputField() {
    _addNum = DEFAULT_ADD_NUM;
    _numInputField.SetText(std::to_string(_addNum));
  }

  void OnIdChanged(const std::string& text) {
    // A change that the field has already moved on from, such as the one that emptying it answers, is not news.
    if (text != _idInputField.GetText()) return;
    if (text.empty()) {
      _currentSearchStr.clear();
      return;
    }
    if (!ParseWhole(text)) {
      ClearIdInputField();
      ShowError(kNotANumber).Subscribe();
      return;
    }
    // The text is stored, not the parsed number, because three of the settings compare digits: as
    // a prefix, "12" finds 12, 120 and 1234.
    _currentSearchStr = text;
    RefreshSelectableItemPanel();
  }

  void OnNumChanged(const std::string& text) {
    // An empty field leaves `_addNum` at its last value, so the user can clear it and type another
    // number without an error.
    if (text.empty() || text != _numInputField.GetText()) return;
    const std::optional<int64_t> number = ParseWhole(text);
    // Checked before the cast: 3000000000 parses as 64 bits but does not fit an int. Zero and
    // negative numbers pass here and are refused by `Grant`.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
      ClearNumInputField();
      ShowError(kNotANumber).Subscribe();
      return;
    }
    _addNum = static_cast<int>(*number);
  }

  // With `rebuild` the rows are read anew, which drops all ticks; without it they are only
  // narrowed again. In name search both cases just empty the name field and the displayed list,
  // since rows come there from the search button.
  void RefreshSearchPanel(bool rebuild) {
    if (_isNameSearch) {
      _nameInputField.SetText("");
      _list.Show(0, {});
      return;
    }
    if (rebuild) _targetSelectableItemList = RowsOf(_currentItemType);
    RefreshSelectableItemPanel();
  }

  void RefreshSearchResultItemList() {
    const std::string name = _nameInputField.GetText();
    // An empty text is found in every name, so searching for it would list whole tables; the list
    // is emptied instead.
    if (name.empty()) return RefreshSearchPanel(true);
    _targetSelectableItemList = RowsNamed(name);
    RefreshSelectableItemPanel();
  }

  void RefreshSelectableItemPanel() {
    // `_visible` holds positions in `_targetSelectableItemList`, so it must be computed again
    // whenever that list is replaced.
    _visible = Narrow(_targetSelectableItemList, _currentSearchStr, _currentSearchSetting);
    _list.Show(std::ssize(_visible),
               [this](DebugIncreaseSelectItemScrollItem& cell, int index) { OnUpdateItem(index, cell); });
    _list->ChangeScrollPositionEdge(true);
  }

  void OnUpdateItem(int index, DebugIncreaseSelectItemScrollItem& cell) {
    if (index < 0 || index >= std::ssize(_visible)) return;
    const size_t row = _visible[index];
    const SelectableItem& item = _targetSelectableItemList[row];
    cell.SetIdText(item.itemId);
    cell.SetName(item.name);
    cell.SetNumText(Format("x{0}", item.num));
    cell.DropSwitchAction();
    cell.SetSelectValue(static_cast<int>(item.itemId));
    cell.selectToggle().SetOn(item.isSelected);
    // Captures the row's index, not a reference, because a new search replaces the vector while a
    // cell may still hold this action. The bounds test and the id comparison then turn away a
    // change that no longer fits.
    cell.SetOnSwitchAction([this, row](bool isOn, int value) {
      if (row >= _targetSelectableItemList.size()) return;
      SelectableItem& shown = _targetSelectableItemList[row];
      if (value == shown.itemId) shown.isSelected = isOn;
    });
    if (item.itemType == ItemType::Obje) {
      cell.iconItem().SetIconImage(Format("IconImage/Obje/{0}/Icon/first", item.itemId));
    } else {
      cell.iconItem().SetIconImage(item.itemType, item.itemId);
    }
  }

  // Goes through the whole row list, so a ticked row that the id criterion currently hides is
  // granted too.
  Observable<Unit> Grant() {
    std::vector<SelectableItem*> chosen;
    for (SelectableItem& row : _targetSelectableItemList) {
      if (row.isSelected) chosen.push_back(&row);
    }
    // A missing selection is reported before a bad number, so only one message appears at a time.
    const char* refusal = chosen.empty() ? "追加するアイテムを選択してください"
                          : _addNum <= 0 ? "個数を入力してください"
                                         : nullptr;
    if (refusal) {
      if (!_isNameSearch) {
        ClearIdInputField();
        ClearNumInputField();
      }
      co_await ShowError(refusal);
      co_return {};
    }
    std::vector<ItemMI> items;
    std::string content = Format("下記アイテムを{0}個追加しました", _addNum);
    // The pointers in `chosen` are used up here, before the request is awaited; a search during
    // the wait may replace the vector they point into. The names are copied into `content` for the
    // same reason.
    for (SelectableItem* row : chosen) {
      // Must precede `CreateItemMI`, so that the item sent carries the chosen number.
      row->num = _addNum;
      items.push_back(row->CreateItemMI());
      content += "\n・" + row->name;
    }
    // A refused grant leaves the ID search as a refusal of the dialog's own does.
    bool granted = false;
    // `granted` is captured by reference, so the action sees its value at the time it runs: still
    // false if the request below ends in an exception.
    const Hold resetOnFailure([this, &granted] {
      if (!granted && !_isNameSearch) {
        ClearIdInputField();
        ClearNumInputField();
      }
    });
    co_await APIConnection::DevelopIncreaseSetecledItemList(items);
    granted = true;
    co_await CommonDialogFactory::CreateWithTitleAndContent(Text("[CONFIRM]"), content);
    if (!_isNameSearch) {
      ClearIdInputField();
      ClearNumInputField();
    }
    // Rebuilding drops the ticks, so another tap on the add button does not grant the same items
    // again.
    RefreshSearchPanel(true);
    co_return {};
  }

  std::vector<Toggle> _tabList = All<Toggle>(this, "tab");
  Widget _searchPanelBase{this, "searchPanelBase"};
  Widget _presetPanelBase{this, "presetPanelBase"};
  Widget _idSearchBase{this, "idSearchBase"};
  Widget _nameSearchBase{this, "nameSearchBase"};
  Button _searchTypeToggleButton{this, "searchTypeToggleButton"};
  Child<Dropdown> _itemTypeDropdown{this, "itemTypeDropdown"};
  Child<Dropdown> _searchSettingDropdown{this, "searchSettingDropdown"};
  InputField _idInputField{this, "idInputField"};
  InputField _numInputField{this, "numInputField"};
  InputField _nameInputField{this, "nameInputField"};
  Button _searchButton{this, "searchButton"};
  Button _addButton{this, "addButton"};
  Button _closeButton{this, "closeButton"};
  RecyclingList<DebugIncreaseSelectItemScrollItem> _list{this, "infiniteScroll"};
  Widget _presetContentPanel{this, "presetContentPanel"};

  int _addNum = DEFAULT_ADD_NUM;
  ItemType _currentItemType = ItemType::Property;
  std::string _currentSearchStr;
  SearchSettingType _currentSearchSetting = SearchSettingType::ForwardMatch;
  // The rows of the last search with their ticks, including those that the criterion hides.
  std::vector<SelectableItem> _targetSelectableItemList;
  std::vector<size_t> _visible;
  bool _isNameSearch = true;
  int _currentTabValue = 0;
};

}  // namespace

Observable<DebugIncreaseSelectItemDialogResponse> DebugIncreaseSelectItemDialogFactory::Create(
    DebugIncreaseSelectItemDialogRequest request) {
  return ShowDialog<DebugIncreaseSelectItemDialogUIScript>(std::move(request), {.displayingOnDialog = false});
}

}  // namespace velmora
