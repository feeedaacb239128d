// The histories that the app asks for while the garden loads.

#include "devserver/core/endpoint.h"
#include "records/endpoints/battle.h"
#include "records/endpoints/popup_questionnaire.h"

namespace velmora::devserver {
namespace {

PopupQuestionnaireGetApiResponse GetQuestionnaires(Call& call, const PopupQuestionnaireGetApiRequest&) {
  return {.userPopupQuestionnaireList = call.player().All<UserPopupQuestionnaireInfo>().ToVector()};
}

BattleGetUserBattleListApiResponse GetBattles(Call& call, const BattleGetUserBattleListApiRequest&) {
  return {.userBattleList = call.player().All<UserBattleInfo>().ToVector()};
}

const Endpoints kEndpoints{GetQuestionnaires, GetBattles};

}  // namespace
}  // namespace velmora::devserver
