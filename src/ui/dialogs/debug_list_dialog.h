// What the developer tools' searchable list is asked and answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct DebugListDataSet {
  std::string title;
  std::string description;
  int64_t id = 0;
};

struct DebugListDialogRequest : GenericDialogParamBase {
  std::vector<DebugListDataSet> itemDataSetList;
  std::string title;
  // Empty hides the line.
  std::string content;
};

struct DebugListDialogResponse {
  // Absent when the list was closed.
  std::optional<DebugListDataSet> selectedDebugListDataSet;
};

}  // namespace velmora
