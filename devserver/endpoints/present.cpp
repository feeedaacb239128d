// Receiving what waits in the present box.

#include "server/records/endpoints/present.h"
#include "base/lists.h"
#include "devserver/core/endpoint.h"
#include "devserver/services/items.h"

namespace velmora::devserver {
namespace {

bool IsWaiting(const UserPresentBoxInfo& entry) {
  const bool hasLimit = entry.receiveDateLimit && *entry.receiveDateLimit > QenEnv::Epoch();
  return !entry.isDeleted && !(hasLimit && *entry.receiveDateLimit < QenEnv::Now());
}

PresentReceiveListApiResponse ReceiveList(Call& call, const PresentReceiveListApiRequest& request) {
  const Player player = call.player();
  PresentReceiveListApiResponse response;
  for (UserPresentBoxInfo& entry : player.All<UserPresentBoxInfo>()) {
    const bool isAskedFor =
        request.receivingType != ReceivingType::Each || Contains(request.userPresentBoxIdList, entry.id);
    if (!isAskedFor || !IsWaiting(entry)) continue;
    entry.isDeleted = 1;
    entry.receivedTime = QenEnv::Now();
    AddReward(response.rewardItemList, {.itemType = entry.itemType,
                                        .itemId = entry.itemId,
                                        .num = entry.num,
                                        .extendedParameters = entry.extendedParameters});
  }
  if (response.rewardItemList.empty()) Refuse("not found available items");
  Grant(player, response.rewardItemList);
  return response;
}

const Endpoints kEndpoints{ReceiveList};

}  // namespace
}  // namespace velmora::devserver
