// A question from the service, with options to tick.
#pragma once

#include <vector>

#include "master/tables/campaign.h"
#include "ui/framework/view_params.h"

namespace velmora {

namespace PopupQuestionnaireUtil {
// Asked from its start, inclusive, to its end, exclusive: a row whose end is not set is never asked.
bool IsInPeriod(const PopupQuestionnaireMB& questionnaire, DateTime now);
}  // namespace PopupQuestionnaireUtil

struct PopupQuestionnaireDialogRequest : GenericDialogParamBase {
  int64_t popupQuestionnaireId = 0;
};

struct PopupQuestionnaireDialogResponse {
  std::vector<int> toggleValueList;  // Empty when the dialog was closed.
};

namespace PopupQuestionnaireDialogFactory {
Observable<PopupQuestionnaireDialogResponse> Create(PopupQuestionnaireDialogRequest request);
Observable<PopupQuestionnaireDialogResponse> Push(PopupQuestionnaireDialogRequest request);
bool IsStacked(int64_t popupQuestionnaireId);
}  // namespace PopupQuestionnaireDialogFactory

}  // namespace velmora
