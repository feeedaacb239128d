#include "features/task/task_clear_dialog.h"

#include "core/application_context.h"
#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId) { return NoticeKey("TaskClearDialogUIScript", shareUserId); }

Observable<TaskClearDialogResponse> ShowIfDue(TaskClearDialogRequest request) {
  const int64_t partner = request.shareUserId;
  request.taskIdList = LocalPrefsUtil::StackableDialog::ClearedTaskIdList(partner).Get();
  if (request.taskIdList.empty() || PartnerNotice::HasWithdrawn(partner)) co_return {};
  if (!PartnerNotice::SharesGarden(ApplicationContext::UserData().userGardenList, partner)) co_return {};
  co_return co_await TaskClearDialogFactory::Create(request);
}

}  // namespace

Observable<TaskClearDialogResponse> TaskClearDialogFactory::Create(TaskClearDialogRequest) {
  return ViewNotBuiltYet("TaskClearDialogUIScript", DialogOptions{.displayingOnDialog = false});
}

Observable<TaskClearDialogResponse> TaskClearDialogFactory::Push(TaskClearDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::TaskClear, Key(request.shareUserId));
}

bool TaskClearDialogFactory::IsStacked(int64_t shareUserId) {
  return StackableDialogManager::IsStacked(Key(shareUserId));
}

}  // namespace velmora
