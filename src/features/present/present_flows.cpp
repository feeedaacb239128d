#include "features/present/present_flows.h"

#include "base/not_built_yet.h"
#include "core/application_context.h"
#include "rules/presents.h"
#include "server/api/endpoints/present.h"

namespace velmora {

Observable<Unit> PresentUtil::ReceiveHeartObservable() {
  const std::vector<int64_t> ids = GetSharedHeartIdList(ApplicationContext::UserData());
  if (!ids.empty()) co_await APIConnection::PresentReceiveList(ids);
  co_return {};
}

Observable<Unit> ItemUtil::GetUnreceivedPresentObservable(int64_t shareUserId,
                                                          [[maybe_unused]] DateTime pairWithdrawnDateTime) {
  const std::vector<int64_t> ids = PresentUtil::GetUnreceivedPresentIdList(ApplicationContext::UserData(), shareUserId);
  if (ids.empty()) co_return {};

  const auto received = co_await APIConnection::PresentReceiveList(ids);
  NotBuiltYet("PresentReceiveDialogFactory::Create");
  co_return {};
}

}  // namespace velmora
