/*
 * Lists the stored preferences whose key contains the search text and lets each be edited or
 * deleted. A new search, a reset, a deletion and a successful edit all end in RefreshData, which
 * stores the search text, reads the keys again and rebuilds the rows, so no row is patched in
 * place. The search text is itself a stored preference, which is how it survives until the dialog
 * is next opened.
 */
#include "shell/debug/tools/local_prefs_dialog.h"

#include "base/format.h"
#include "base/string_util.h"
#include "base/strings.h"
#include "platform/device/device_info.h"
#include "prefs/develop.h"
#include "shell/debug/tools/local_prefs_edit_list_dialog.h"
#include "shell/debug/tools/local_prefs_paramater_scroll_item.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

namespace Stored = LocalPrefsUtil::Develop;

// In the small letters of the device's language, as the search compares keys.
std::string Lower(std::string_view text) { return StringUtil::ToLowerInLocale(text, Device::SystemLocale()); }

// A list is represented by its first element; an empty list falls back to Value, as a row without
// a list does.
std::string ShownValue(const LocalPrefsData& row) {
  return row.valueList && !row.valueList->empty() ? row.valueList->front() : row.Value;
}

class LocalPrefsDialogUIScript : public GenericDialogBase<LocalPrefsDialogRequest, LocalPrefsDialogResponse> {
 public:
  static constexpr auto kTemplate = "local_prefs_dialog";

  void Init() override {
    // A key given by the caller wins over the remembered one, and the refresh at the end of Init
    // then stores it in its place.
    _searchKey = param().initialSearchKey.empty() ? Stored::LocalPrefsSearchKeyHistory.Get() : param().initialSearchKey;
    if (!_searchKey.empty()) _searchField.SetText(_searchKey);
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    // Typed text counts only from this tap on. Until then a refresh after an edit or deletion
    // still filters by the last applied _searchKey.
    OnTap(_searchButton, [this] {
      _searchKey = _searchField.GetText();
      RefreshData();
    });
    OnTap(_resetButton, [this] {
      _searchKey.clear();
      _searchField.SetText("");
      RefreshData();
    });
    RefreshData();
  }

 private:
  void RefreshData() {
    Stored::LocalPrefsSearchKeyHistory.Set(_searchKey);
    LoadLocalPrefs();
    _list.Show(_localPrefsDataList, [this](LocalPrefsParamaterScrollItem& cell, std::shared_ptr<LocalPrefsData> row) {
      cell.SetKeyValueText(row->ParameterName, ShownValue(*row));
      cell.SetOnClickAction([this, row] { return Edit(row); });
      cell.SetOnDeleteAction([this, row] {
        row->Delete();
        RefreshData();
      });
    });
  }

  void LoadLocalPrefs() {
    _localPrefsDataList.clear();
    std::vector<std::string> keys;
    LocalPrefsTools::GetAllLocalPrefKeys(keys);
    StringUtil::SortInLocale(keys, Device::SystemLocale());
    // Both sides are lowered, so "VOL" finds "bgmVolume"; an empty search text lets every key
    // through.
    const std::string wanted = Lower(_searchKey);
    const std::string history = Stored::LocalPrefsSearchKeyHistory.Name();
    bool isHistorySkipped = false;
    for (const std::string& key : keys) {
      if (!wanted.empty() && Lower(key).find(wanted) == std::string::npos) continue;
      // Keeps the dialog's own search entry out of the list. The flag limits this to one key.
      if (!isHistorySkipped && key == history) {
        isHistorySkipped = true;
        continue;
      }
      _localPrefsDataList.push_back(std::make_shared<LocalPrefsData>(key));
    }
  }

  // Takes the row as a shared pointer, so it stays valid while a dialog is open even if a refresh
  // clears _localPrefsDataList.
  Observable<Unit> Edit(std::shared_ptr<LocalPrefsData> row) {
    // An empty list also goes to the list dialog, although its cell shows Value.
    if (row->valueList) {
      const auto answer =
          co_await LocalPrefsEditListDialogFactory::Create({.title = row->ParameterName, .localPrefsData = row});
      if (answer.isUpdated) RefreshData();
      co_return {};
    }
    const std::string shown = ShownValue(*row);
    const CommonInputDialogResponse answer =
        co_await CommonInputDialogFactory::Create({{.type = CommonDialogInfo::DialogType::Confirm,
                                                    .title = row->ParameterName,
                                                    .content = Format("現在：{0}", shown),
                                                    .yesButtonText = "修正",
                                                    .noButtonText = "とじる"}});
    // SetValue is reached only with a confirmed, non-empty and changed text: with "5" shown,
    // entering "5" or nothing leaves the preference alone, while "7" is tried. When SetValue
    // answers false, the list is not rebuilt.
    if (answer.IsYes() && !answer.input.empty() && answer.input != shown && row->SetValue(answer.input)) RefreshData();
    co_return {};
  }

  Button _closeButton{this, "closeButton"};
  Button _searchButton{this, "searchButton"};
  Button _resetButton{this, "resetButton"};
  InputField _searchField{this, "searchField"};
  RecyclingList<LocalPrefsParamaterScrollItem> _list{this, "list"};
  std::vector<std::shared_ptr<LocalPrefsData>> _localPrefsDataList;
  std::string _searchKey;
};

}  // namespace

Observable<LocalPrefsDialogResponse> LocalPrefsDialogFactory::Create(LocalPrefsDialogRequest request) {
  return ShowDialog<LocalPrefsDialogUIScript>(std::move(request));
}

}  // namespace velmora
