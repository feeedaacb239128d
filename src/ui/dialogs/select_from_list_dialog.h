// Picks one or several of a list of labelled values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct ChoicesValueAndTextSet {
  int value = 0;
  std::string text;
};

struct SelectFromListDialogRequest : GenericDialogParamBase {
  std::vector<ChoicesValueAndTextSet> choicesValueAndTextSetList;
  // Positions in the list, not values. The first is scrolled into view.
  std::vector<int> initialValueList;
  // Several may be picked.
  bool isOnCheckBox = false;
  // Empty reads "Select".
  std::string title;
  bool isShowCloseButton = false;
  // Picking nothing is an answer too.
  bool isAllowSwitchOff = false;
};

struct SelectFromListDialogResponse {
  // In ascending order; absent when the dialog was closed.
  std::optional<std::vector<int>> toggleValueList;
};

namespace SelectFromListDialogFactory {

Observable<SelectFromListDialogResponse> Create(SelectFromListDialogRequest request);
// The position of the text that was picked; absent when the dialog was closed. The dialog that asks stays in view
// beneath.
Observable<std::optional<int>> ChooseOne(std::string title, const std::vector<std::string>& texts,
                                         int initialIndex = -1, bool isShowCloseButton = true);

}  // namespace SelectFromListDialogFactory

}  // namespace velmora
