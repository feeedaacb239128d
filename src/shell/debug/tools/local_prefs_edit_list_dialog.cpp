#include "shell/debug/tools/local_prefs_edit_list_dialog.h"

#include "base/format.h"
#include "base/strings.h"
#include "ui/cells/scroll_items.h"
#include "ui/dialogs/common_input_dialog.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

class LocalPrefsEditListDialogUIScript
    : public GenericDialogBase<LocalPrefsEditListDialogRequest, LocalPrefsEditListDialogResponse> {
 public:
  static constexpr auto kTemplate = "local_prefs_edit_list_dialog";

  void Init() override {
    _titleText.SetText(param().title);
    RefreshPanel();
    OnTapOnce(_closeButton, [this] { CloseAndAnswer({.isUpdated = _isUpdated}); });
    _deleteButton.OnClick().Subscribe([this] { DeleteData(); }).AddTo(bindings());
    _addButton.OnClick().Subscribe([this] { return AskForItem(); }).AddTo(bindings());
  }

 private:
  std::vector<std::string>& items() const { return *param().localPrefsData->valueList; }

  void RefreshPanel() {
    _choiceValueList.clear();
    const std::vector<std::string> shown = param().localPrefsData->valueList.value_or(std::vector<std::string>{});
    std::vector<int> indices(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) indices[i] = static_cast<int>(i);
    _list.Show(indices, [this, shown](ToggleScrollItem& cell, int index) {
      cell.SetIsOn(false);
      cell.iconItem().widget().SetActive(false);
      cell.SetName(shown[index]);
      cell.SetOnValueChangedAction([this, index](bool isOn) { Choose(index, isOn); });
    });
  }

  void Choose(int index, bool isOn) {
    const auto at = std::ranges::find(_choiceValueList, index);
    if (isOn && at == _choiceValueList.end()) _choiceValueList.push_back(index);
    if (!isOn && at != _choiceValueList.end()) _choiceValueList.erase(at);
  }

  void DeleteData() {
    if (_choiceValueList.empty() || !param().localPrefsData->valueList) return;
    std::vector<std::string> chosen;
    for (const int index : _choiceValueList) chosen.push_back(items()[index]);
    for (const std::string& text : chosen) {
      if (const auto at = std::ranges::find(items(), text); at != items().end()) items().erase(at);
    }
    WriteBack();
    RefreshPanel();
  }

  Observable<Unit> AskForItem() {
    const std::string example = items().empty() ? "" : items().front();
    const CommonInputDialogResponse answer =
        co_await CommonInputDialogFactory::Create({{.type = CommonDialogInfo::DialogType::Confirm,
                                                    .title = "パラメータ追加",
                                                    .content = Format("例){0}", example),
                                                    .yesButtonText = "追加",
                                                    .noButtonText = "とじる"}});
    if (!answer.IsYes() || answer.input.empty()) co_return {};
    items().push_back(answer.input);
    WriteBack();
    RefreshPanel();
    co_return {};
  }

  void WriteBack() {
    param().localPrefsData->SetValue(Join(",", items()));
    _isUpdated = true;
  }

  Label _titleText{this, "titleText"};
  Button _closeButton{this, "closeButton"};
  Button _deleteButton{this, "deleteButton"};
  Button _addButton{this, "addButton"};
  RecyclingList<ToggleScrollItem> _list{this, "list"};
  std::vector<int> _choiceValueList;
  bool _isUpdated = false;
};

}  // namespace

Observable<LocalPrefsEditListDialogResponse> LocalPrefsEditListDialogFactory::Create(
    LocalPrefsEditListDialogRequest request) {
  return ShowDialog<LocalPrefsEditListDialogUIScript>(std::move(request));
}

}  // namespace velmora
