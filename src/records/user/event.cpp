#include "records/user/event.h"

namespace velmora {

std::vector<int32_t> UserPopupQuestionnaireInfo::GetPopupQuestionnaireValueAsList() const {
  if (!popupQuestionnaireValueList.empty()) return popupQuestionnaireValueList;
  return {static_cast<int32_t>(popupQuestionnaireValue)};
}

void UserPopupQuestionnaireInfo::SetPopupQuestionnaireValueAsList(std::vector<int32_t> values, bool isOnCheckBox) {
  if (isOnCheckBox) {
    popupQuestionnaireValueList = std::move(values);
  } else {
    popupQuestionnaireValue = values.empty() ? 0 : values.front();
  }
}

}  // namespace velmora
