/*
 * Lets the player pick one or several entries from a list and answers with their values. The picks
 * are kept as positions in _picked, which the cells, the OK button and the answer all read. A tap
 * changes that set first and then redraws the visible cells and the button. ChooseOne wraps this
 * for plain texts by using each position as its value.
 */
#include "ui/dialogs/select_from_list_dialog.h"
#include "ui/cells/toggle_item.h"

#include <set>

#include "ui/framework/factory.h"
#include "ui/framework/locked_ui.h"
#include "ui/lists/recycling_list.h"
#include "ui/widgets/click_binding.h"

namespace velmora {
namespace {

class SelectFromListDialogUIScript
    : public DialogWithLockedUIBase<SelectFromListDialogRequest, SelectFromListDialogResponse> {
 public:
  static constexpr auto kTemplate = "select_from_list_dialog";

  void Init() override {
    WithLockedUI::Init();
    UpdateLockStateUIByTutorialId();
    if (!param().title.empty()) _titleText.SetText(param().title);
    _closeButton.SetActive(param().isShowCloseButton);
    CloseOnTap(_closeButton);
    OnTap(_okButton, [this] { CloseAndAnswer({.toggleValueList = PickedValues()}); });

    for (const int index : param().initialValueList) {
      // Positions out of range are dropped, so -1 can stand for no initial choice. Picking comes
      // before ShowChoices and RefreshOkButton because both read the result.
      if (index >= 0 && index < ChoiceCount()) Pick(index);
    }
    ShowChoices();
    RefreshOkButton();
  }

 private:
  int ChoiceCount() const { return static_cast<int>(param().choicesValueAndTextSetList.size()); }

  void ShowChoices() {
    _list->widget().Set("rowCount", ChoiceCount());
    // The layout is settled with the new row count before the list is filled and scrolled.
    widget().ResolveLayout();
    _list.Show(ChoiceCount(), [this](ToggleItem& cell, int index) {
      cell.Show(param().choicesValueAndTextSetList[index].text, _picked.contains(index), !param().isOnCheckBox,
                [this, index] { OnTapChoice(index); });
    });
    // The first entry picked at the start is the first in sight, the margin above the list scrolled past.
    if (!param().initialValueList.empty()) {
      _list->FocusIndex(param().initialValueList.front(), {.offset = _list->widget().GetFloat("firstItemMargin")});
    }
  }

  void Pick(int index) {
    // Without check boxes there is at most one pick, so a new one replaces the old; of several
    // initial values the last valid one stays.
    if (!param().isOnCheckBox) _picked.clear();
    _picked.insert(index);
  }

  void OnTapChoice(int index) {
    // With a single choice and position 2 picked, a tap on 4 moves the pick there. A second tap on
    // 4 clears it only if isAllowSwitchOff is set; check boxes can always be cleared.
    if (!_picked.contains(index)) {
      Pick(index);
    } else if (param().isOnCheckBox || param().isAllowSwitchOff) {
      _picked.erase(index);
    }
    // All visible cells are updated, not just the tapped one, since a single choice also unmarks
    // another cell.
    _list->UpdateCurrentDisplayItems();
    RefreshOkButton();
  }

  // An empty answer can be confirmed only where switching off is allowed.
  void RefreshOkButton() { _okButton.SetInteractable(param().isAllowSwitchOff || !_picked.empty()); }

  std::vector<int> PickedValues() const {
    // The set merges equal values and sorts them, so the answer is in order of value, not of
    // position or tapping: positions 0 and 3 with values 5 and 2 answer {2, 5}.
    std::set<int> values;
    for (const int index : _picked) values.insert(param().choicesValueAndTextSetList[index].value);
    return {values.begin(), values.end()};
  }

  Label _titleText{this, "titleText"};
  RecyclingList<ToggleItem> _list{this, "choiceList"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
  // Positions.
  std::set<int> _picked;
};

}  // namespace

Observable<SelectFromListDialogResponse> SelectFromListDialogFactory::Create(SelectFromListDialogRequest request) {
  return ShowDialog<SelectFromListDialogUIScript>(std::move(request), {.displayingOnDialog = true});
}

Observable<std::optional<int>> SelectFromListDialogFactory::ChooseOne(std::string title,
                                                                      const std::vector<std::string>& texts,
                                                                      int initialIndex, bool isShowCloseButton) {
  SelectFromListDialogRequest request{
      .initialValueList = {initialIndex}, .title = std::move(title), .isShowCloseButton = isShowCloseButton};
  for (int index = 0; index < std::ssize(texts); ++index) {
    // The position is the value, so the answer can index the caller's own list directly.
    request.choicesValueAndTextSetList.push_back({index, texts[index]});
  }
  return Create(std::move(request)).Select([](const SelectFromListDialogResponse& response) {
    // An absent list means that nothing was confirmed and becomes nullopt.
    return response.toggleValueList ? std::optional(response.toggleValueList->front()) : std::nullopt;
  });
}

}  // namespace velmora
