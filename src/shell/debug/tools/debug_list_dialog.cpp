#include "shell/debug/tools/debug_list_dialog.h"

#include "ui/cells/scroll_item.h"
#include "ui/framework/factory.h"
#include "ui/lists/recycling_list.h"

namespace velmora {
namespace {

bool Holds(const std::optional<std::string>& text, std::string_view part) {
  return text && text->find(part) != std::string::npos;
}

class DebugListDialogUIScript : public GenericDialogBase<DebugListDialogRequest, DebugListDialogResponse> {
 public:
  static constexpr auto kTemplate = "debug_list_dialog";

  void Init() override {
    _titleText.SetText(param().title);
    _contentText.SetText(param().content);
    _contentText.SetActive(!param().content.empty());
    OnTapOnce(_closeButton, [this] { CloseAndAnswer(); });
    OnTap(_searchButton, [this] { Refresh(); });
    Refresh();
  }

 private:
  void Refresh() {
    _targetItemDataSetList = FilterDebugList(param().itemDataSetList, _searchField.GetText());
    _list.Show(_targetItemDataSetList, [this](ScrollItem& cell, const DebugListDataSet& row) {
      cell.iconItem().widget().SetActive(false);
      cell.SetName(row.title.value_or(""));
      cell.SetDescription(row.description.value_or(""));
      cell.SetButtonText("選択");
      cell.SetOnClickAction([this, row] { CloseAndAnswer({.selectedDebugListDataSet = row}); });
    });
  }

  Label _titleText{this, "titleText"};
  Label _contentText{this, "contentText"};
  Button _closeButton{this, "closeButton"};
  Button _searchButton{this, "searchButton"};
  InputField _searchField{this, "searchField"};
  RecyclingList<ScrollItem> _list{this, "list"};
  std::vector<DebugListDataSet> _targetItemDataSetList;
};

}  // namespace

std::vector<DebugListDataSet> FilterDebugList(const std::vector<DebugListDataSet>& rows, std::string_view text) {
  std::vector<DebugListDataSet> kept;
  for (const DebugListDataSet& row : rows) {
    if (text.empty() || Holds(row.title, text) || Holds(row.description, text)) kept.push_back(row);
  }
  return kept;
}

Observable<DebugListDialogResponse> DebugListDialogFactory::Create(DebugListDialogRequest request) {
  return ShowDialog<DebugListDialogUIScript>(std::move(request));
}

}  // namespace velmora
