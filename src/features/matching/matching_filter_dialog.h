// Edits the filter of the candidates, or that of the received offers.
#pragma once

#include <optional>

#include "records/user/pair.h"
#include "ui/framework/view_params.h"

namespace velmora {

enum class MatchingFilterDialogType { PairOfferFilter, ReceivedOfferFilter };

struct MatchingFilterDialogRequest : GenericDialogParamBase {
  UserMatchingFilterInfo userMatchingFilter;
  bool isJapaneseVersion = false;
  MatchingFilterDialogType dialogType{};
};

struct MatchingFilterDialogResponse {
  std::optional<UserMatchingFilterInfo> userMatchingFilter;  // Absent when the dialog was closed.
};

namespace MatchingFilterLayout {
// The height of a section with so many rows of conditions: 90 for none, else 54 a row, 24 between and around them
// and the header's 90.
float GetScrollItemHeight(int conditionInfoCount);
}  // namespace MatchingFilterLayout

namespace MatchingFilterDialogFactory {
Observable<MatchingFilterDialogResponse> Create(MatchingFilterDialogRequest request);
}

}  // namespace velmora
