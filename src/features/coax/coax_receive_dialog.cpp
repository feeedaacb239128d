#include "features/coax/coax_receive_dialog.h"

#include "base/lists.h"
#include "context/application_context.h"
#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "rules/heartplot.h"
#include "server/api/endpoints/coax.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId) { return NoticeKey("CoaxReceiveDialogUIScript", shareUserId); }

Observable<CoaxReceiveDialogResponse> ShowIfDue(CoaxReceiveDialogRequest request) {
  if (!PartnerNotice::IsDue(request.shareUserId)) co_return {};
  const int64_t userGardenId =
      GardenUtil::FindGardenSharedWith(ApplicationContext::UserData(), request.shareUserId)->id;
  const CoaxGetApiResponse response = co_await APIConnection::CoaxGet(userGardenId);

  const auto stored = LocalPrefsUtil::StackableDialog::CoaxPresentReceivedUserCoaxIdList(request.shareUserId);
  const std::vector<int64_t> newIds = stored.Get();
  const auto coaxes =
      Filter(response.userCoaxList, [&](const UserCoaxInfo& coax) { return Contains(newIds, coax.id); });
  if (coaxes.empty()) co_return {};

  request.avatarEquipmentIdList = Map(coaxes, &UserCoaxInfo::itemId);
  co_await CoaxReceiveDialogFactory::Create(request);
  stored.RemoveEach(newIds);
  co_return {};
}

}  // namespace

Observable<CoaxReceiveDialogResponse> CoaxReceiveDialogFactory::Create(CoaxReceiveDialogRequest) {
  return ViewNotBuiltYet("CoaxReceiveDialogUIScript", DialogOptions{.displayingOnDialog = false});
}

Observable<CoaxReceiveDialogResponse> CoaxReceiveDialogFactory::Push(CoaxReceiveDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::CoaxReceive, Key(request.shareUserId));
}

bool CoaxReceiveDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
