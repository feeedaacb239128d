// The bonuses that wait at places of the app, each taken once.

#include "devserver/core/endpoint.h"
#include "devserver/core/user_data.h"
#include "devserver/services/items.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "records/endpoints/quest.h"
#include "rules/condition.h"
#include "rules/game_calendar.h"

namespace velmora::devserver {
namespace {

// Grants, in one request, every bonus of the asked type that is running, not yet taken and open to
// the player by its condition. What is taken is noted in the player's own list, which the next
// request checks.
SpotBonusReceiveApiResponse Receive(Call& call, const SpotBonusReceiveApiRequest& request) {
  Player player = call.player();
  std::vector<int64_t>& received = player.detail().receivedSpotBonusIdList;
  const DateTime now = QenEnv::Now();
  SpotBonusReceiveApiResponse response;
  for (const SpotBonusMB* row : GetMasterOf<SpotBonusMB>().FindAll(&SpotBonusMB::type, request.spotBonusType)) {
    if (row->startDate >= now || row->endDate < now || std::ranges::find(received, row->id) != received.end()) continue;
    // A condition id of 0 or less means that there is none to meet.
    if (row->conditionId > 0 &&
        !ConditionUtil::ValidateUserCondition({WholeUserData(call.shownGarden())}, row->conditionId)) {
      continue;
    }
    Grant(player, row->rewardItemList);
    for (const ItemMI& item : row->rewardItemList) AddReward(response.rewardItemList, item);
    // `received` refers to the list in the player's record, so this keeps the bonus from being
    // granted again.
    received.push_back(row->id);
  }
  return response;
}

const Endpoints kEndpoints{Receive};

}  // namespace
}  // namespace velmora::devserver
