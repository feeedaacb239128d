// Questionnaires that pop up in the garden, and the rewards of the offer wall.

#include "devserver/core/endpoint.h"
#include "devserver/core/master_rows.h"
#include "devserver/services/items.h"
#include "devserver/services/notifications.h"
#include "master/master_record.h"
#include "master/tables/campaign.h"
#include "records/endpoints/develop.h"
#include "records/endpoints/popup_questionnaire.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Each choice is a position in the row's list; a questionnaire is answered and paid once.
PopupQuestionnairePutApiResponse Answer(Call& call, const PopupQuestionnairePutApiRequest& request) {
  const PopupQuestionnaireMB& row = RequireMasterRow<PopupQuestionnaireMB>(request.popupQuestionnaireId);
  // All checks come before the record is added, so a refused answer leaves nothing stored and can
  // be sent again.
  if (!DateTimeUtil::IsInSession(row.startDate, row.endDate, QenEnv::Now())) Refuse("Not open");
  const auto& values = request.popupQuestionnaireValueList;
  const int choiceCount = static_cast<int>(row.choicesList.Base().size());
  // The record below takes `values.front()`, which needs at least one value.
  if (values.empty()) Refuse("No choice");
  if (row.inputType != 2 && values.size() > 1) Refuse("One choice only");
  // Positions count from 0: with three choices, 0 to 2 pass and 3 is refused.
  for (const int32_t value : values) {
    if (value < 0 || value >= choiceCount) Refuse("Choice out of range");
  }
  const Player player = call.player();
  // The stored record is the only mark that a questionnaire was answered, so it is also what
  // prevents a second payment.
  for (const UserPopupQuestionnaireInfo& answered : player.All<UserPopupQuestionnaireInfo>()) {
    if (answered.popupQuestionnaireId == row.id) Refuse("Already answered");
  }
  // The single value repeats the first of the list: for {2, 0} it holds 2, and the list keeps
  // both.
  player.All<UserPopupQuestionnaireInfo>().Add({.userId = player.id(),
                                                .popupQuestionnaireId = row.id,
                                                .popupQuestionnaireValue = values.front(),
                                                .popupQuestionnaireValueList = values,
                                                .answerTime = QenEnv::Now()});
  Grant(player, row.rewardItemList);
  return {.rewardItemList = row.rewardItemList};
}

// Grants the items just as the request names them and keeps no record here, so the same request
// sent twice pays twice. The notice carries the items themselves, with 0 in place of a record's
// id.
void GrantOfferWallReward(Call& call, const DevelopGrantOfferWallRewardApiRequest& request) {
  if (request.itemList.empty()) Refuse("No items");
  Grant(call.player(), request.itemList);
  Notify(call.player(), NotificationNoticeEventType::OfferWallRewardReceived, 0, ToJson(request.itemList));
}

// "popupQuestionnaire/get" lies with the garden's start.
const Endpoints kEndpoints{Answer, GrantOfferWallReward};

}  // namespace
}  // namespace velmora::devserver
