// The calls for the pop-up questionnaires.
#pragma once

#include <string>
#include <vector>

#include "base/observable.h"
#include "records/endpoints/popup_questionnaire.h"

namespace velmora::APIConnection {

Observable<PopupQuestionnaireGetApiResponse> PopupQuestionnaireGet();
// All answer forms travel in one request, and the caller must supply each of them, even those the
// question does not use.
Observable<PopupQuestionnairePutApiResponse> PopupQuestionnairePut(
    int64_t popupQuestionnaireId, int64_t popupQuestionnaireValue,
    const std::vector<int32_t>& popupQuestionnaireValueList, const std::string& popupQuestionnaireValueString);
// For answers that consist of a list alone; the single value is then sent as 0.
Observable<PopupQuestionnairePutApiResponse> PopupQuestionnairePut(
    int64_t popupQuestionnaireId, const std::vector<int32_t>& popupQuestionnaireValueList);

}  // namespace velmora::APIConnection
