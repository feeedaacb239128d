// The histories that the app asks for while the garden loads.

#include "devserver/core/endpoint.h"
#include "server/records/endpoints/battle.h"
#include "server/records/endpoints/popup_questionnaire.h"

namespace velmora::devserver {
namespace {

template <class Row>
std::vector<Row> RowsOf(Call& call) {
  std::vector<Row> rows;
  for (const Row& row : call.player().All<Row>()) rows.push_back(row);
  return rows;
}

PopupQuestionnaireGetApiResponse GetQuestionnaires(Call& call, const PopupQuestionnaireGetApiRequest&) {
  return {.userPopupQuestionnaireList = RowsOf<UserPopupQuestionnaireInfo>(call)};
}

BattleGetUserBattleListApiResponse GetBattles(Call& call, const BattleGetUserBattleListApiRequest&) {
  return {.userBattleList = RowsOf<UserBattleInfo>(call)};
}

const Endpoints kEndpoints{GetQuestionnaires, GetBattles};

}  // namespace
}  // namespace velmora::devserver
