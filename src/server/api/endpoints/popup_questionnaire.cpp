/*
 * Fetches a questionnaire and sends the answers to one, with both forms of the put call ending in
 * the same request.
 */
#include "server/api/endpoints/popup_questionnaire.h"

#include "server/api/request.h"

namespace velmora::APIConnection {

Observable<PopupQuestionnaireGetApiResponse> PopupQuestionnaireGet() { return Send(PopupQuestionnaireGetApiRequest{}); }

Observable<PopupQuestionnairePutApiResponse> PopupQuestionnairePut(
    int64_t popupQuestionnaireId, int64_t popupQuestionnaireValue,
    const std::vector<int32_t>& popupQuestionnaireValueList, const std::string& popupQuestionnaireValueString) {
  PopupQuestionnairePutApiRequest request;
  request.popupQuestionnaireId = popupQuestionnaireId;
  request.popupQuestionnaireValue = popupQuestionnaireValue;
  request.popupQuestionnaireValueList = popupQuestionnaireValueList;
  request.popupQuestionnaireValueString = popupQuestionnaireValueString;
  return Send(request);
}

// Forwards to the full form, so there is one place that fills the request.
// PopupQuestionnairePut(7, {1, 3}) sends id 7, the list {1, 3} and 0 as the single value.
Observable<PopupQuestionnairePutApiResponse> PopupQuestionnairePut(
    int64_t popupQuestionnaireId, const std::vector<int32_t>& popupQuestionnaireValueList) {
  return PopupQuestionnairePut(popupQuestionnaireId, 0, popupQuestionnaireValueList, "");
}

}  // namespace velmora::APIConnection
