// A searchable list of titled rows, from which a developer tool lets one be chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/view_params.h"

namespace velmora {

struct DebugListDataSet {
  std::optional<std::string> title;
  std::optional<std::string> description;
  int64_t id = 0;
};

struct DebugListDialogRequest : GenericDialogParamBase {
  std::string title;
  std::string content;
  std::vector<DebugListDataSet> itemDataSetList;
};

struct DebugListDialogResponse {
  // Absent when the list was closed without a choice.
  std::optional<DebugListDataSet> selectedDebugListDataSet;
};

// The rows, in order, whose title holds the text or else whose description does; an empty text keeps them all.
std::vector<DebugListDataSet> FilterDebugList(const std::vector<DebugListDataSet>& rows, std::string_view text);

namespace DebugListDialogFactory {
Observable<DebugListDialogResponse> Create(DebugListDialogRequest request);
}

}  // namespace velmora
