// The pop-up questionnaires.
#pragma once

#include <string>
#include <vector>

#include "master/item.h"
#include "records/api_base.h"
#include "records/user/event.h"

namespace velmora {

// Fetches the user's questionnaires, then sends back one answer, which may earn items. An answer
// carries the id of its questionnaire and has room for a number, a list of numbers and a text.
struct PopupQuestionnaireGetApiResponse : VelmoraApiResponse {
  std::vector<UserPopupQuestionnaireInfo> userPopupQuestionnaireList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, userPopupQuestionnaireList)
};

struct PopupQuestionnaireGetApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "popupQuestionnaire/get";
  using Response = PopupQuestionnaireGetApiResponse;
};

struct PopupQuestionnairePutApiResponse : VelmoraApiResponse {
  std::vector<ItemMI> rewardItemList;
  VELMORA_FIELDS_AFTER(VelmoraApiResponse, rewardItemList)
};

struct PopupQuestionnairePutApiRequest : VelmoraApiRequest {
  static constexpr std::string_view kEndpoint = "popupQuestionnaire/put";
  using Response = PopupQuestionnairePutApiResponse;

  // Of the fields after the id, none is optional, so a form of answer that isn't used stays at 0
  // or empty and can't be told from a real 0 or empty answer.
  int64_t popupQuestionnaireId = 0;
  int64_t popupQuestionnaireValue = 0;
  std::vector<int32_t> popupQuestionnaireValueList;
  std::string popupQuestionnaireValueString;
  VELMORA_FIELDS_AFTER(VelmoraApiRequest, popupQuestionnaireId, popupQuestionnaireValue, popupQuestionnaireValueList,
                       popupQuestionnaireValueString)
};

}  // namespace velmora
