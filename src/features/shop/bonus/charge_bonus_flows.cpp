/*
 * Connects the charge bonus dialog with the server and keeps the stored values behind the shop's
 * badge up to date. Opening fetches the status, shows the dialog with it and then handles each
 * response in Serve. A wish to receive is sent to the server, the rewards are shown, and the
 * dialog gets the new lists through its callback before the response is passed on. The badge flag
 * is written after each fetch of the status.
 */
#include "features/shop/bonus/charge_bonus_flows.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "master/tables/bonus.h"
#include "prefs/collection_event.h"
#include "rules/game_calendar.h"
#include "rules/item.h"
#include "rules/shop.h"
#include "server/api/endpoints/campaign.h"
#include "server/context/locale/text.h"
#include "ui/dialogs/common_receive_dialog.h"

namespace velmora::ChargeBonusUtil {

namespace Stored = LocalPrefsUtil::CollectionEvent;
using Response = ChargeBonusDialogResponse;

namespace {

const ChargeBonusMB* FindRunningBonus() { return ShopUtil::FindRunningChargeBonus(); }

// Both stored values come from the same reply. The orb amount saved here decides whether
// RefreshReceivableChargeBonusRewardObservable asks the server next time.
Observable<ChargeBonusGetApiResponse> FetchStatus(int64_t bonusId) {
  const auto status = co_await APIConnection::ChargeBonusGet(bonusId);
  Stored::PaidOrbToday.Set(status.paidOrb);
  Stored::IsReceivableChargeBonusReward.Set(!status.receivableChargeBonusRewardIdList.empty());
  co_return status;
}

// The response is taken by value, so the coroutine keeps its own copy, callback included, across
// the waits.
Observable<Response> Serve(int64_t bonusId, Response response) {
  // A closing response carries no callback, and calling an empty std::function throws, so it must
  // leave here.
  if (response.result == ChargeBonusDialogResultType::Close) co_return response;
  const auto received = co_await APIConnection::ChargeBonusReceive(response.receiveRewardIdList);
  co_await CommonReceiveDialogFactory::Create(ItemUtil::PutTogetherItemMI(received.rewardItemList), Text("[REWARD]"),
                                              Text("[REWARD_RECEIVED_CONTENT]"));
  // The status is asked for again only after the receipt, so that the lists no longer offer what
  // was just taken.
  const auto status = co_await APIConnection::ChargeBonusGet(bonusId);
  Stored::IsReceivableChargeBonusReward.Set(!status.receivableChargeBonusRewardIdList.empty());
  response.refreshRewardListAction(status.receivedChargeBonusRewardIdList, status.receivableChargeBonusRewardIdList);
  co_return response;
}

Observable<Response> OpenDialog(const ChargeBonusGetApiResponse& status) {
  return ChargeBonusDialogFactory::Create(
      {.paidOrb = status.paidOrb,
       .receivedChargeBonusRewardIdList = status.receivedChargeBonusRewardIdList,
       .receivableChargeBonusRewardIdList = status.receivableChargeBonusRewardIdList});
}

}  // namespace

Observable<Response> OpenChargeBonusDialogObservable() {
  const ChargeBonusMB* bonus = FindRunningBonus();
  if (!bonus) return Observable<Response>::Empty();
  return FetchStatus(bonus->id).SelectMany(OpenDialog).SelectMany([bonus](const Response& response) {
    return Serve(bonus->id, response);
  });
}

ChargeBonusRewardState GetChargeBonusRewardState(int64_t rewardId, const std::vector<int64_t>& receivableIdList,
                                                 const std::vector<int64_t>& receivedIdList) {
  // Received is tested first, so an id found in both lists counts as received.
  if (Contains(receivedIdList, rewardId)) return ChargeBonusRewardState::Received;
  return Contains(receivableIdList, rewardId) ? ChargeBonusRewardState::CanReceive
                                              : ChargeBonusRewardState::NotReceived;
}

Observable<Unit> RefreshReceivableChargeBonusRewardObservable() {
  const ChargeBonusMB* bonus = FindRunningBonus();
  if (bonus && Stored::PaidOrbToday.Get() > 0) {
    co_await FetchStatus(bonus->id);
  } else {
    // With no campaign, or a stored amount of zero, the flag is cleared without a request;
    // otherwise a badge lit earlier would stay on.
    Stored::IsReceivableChargeBonusReward.Set(false);
  }
  co_return {};
}

}  // namespace velmora::ChargeBonusUtil
