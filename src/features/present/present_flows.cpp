/*
 * Both flows gather the ids of waiting presents from the application's user data and claim them
 * with a single call to the server, which is skipped when there are no ids. The heart flow ends
 * there in silence. The partner flow goes on to show what was received and finishes only after
 * that dialog has ended.
 */
#include "features/present/present_flows.h"

#include "features/present/present_receive_dialog.h"
#include "rules/presents.h"
#include "server/api/endpoints/present.h"
#include "server/context/application_context.h"

namespace velmora {

Observable<Unit> PresentUtil::ReceiveHeartObservable() {
  const std::vector<int64_t> ids = GetSharedHeartIdList(ApplicationContext::UserData());
  if (!ids.empty()) co_await APIConnection::PresentReceiveList(ids);
  co_return {};
}

Observable<Unit> ItemUtil::GetUnreceivedPresentObservable(int64_t shareUserId, DateTime pairWithdrawnDateTime) {
  const std::vector<int64_t> ids = PresentUtil::GetUnreceivedPresentIdList(ApplicationContext::UserData(), shareUserId);
  if (ids.empty()) co_return {};

  // The dialog is filled from the server's answer rather than from the ids sent, so it lists what
  // was actually granted.
  const auto received = co_await APIConnection::PresentReceiveList(ids);
  co_await PresentReceiveDialogFactory::Create({.shareUserId = shareUserId,
                                                .rewardItemList = received.rewardItemList,
                                                .isForcePick = true,
                                                .pairWithdrawnDateTime = pairWithdrawnDateTime});
  co_return {};
}

}  // namespace velmora
