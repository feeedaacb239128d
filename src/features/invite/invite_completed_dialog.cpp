#include "features/invite/invite_completed_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t invitedUserId) { return NoticeKey("InviteCompletedDialogUIScript", invitedUserId); }

}  // namespace

Observable<InviteCompletedDialogResponse> InviteCompletedDialogFactory::Create(InviteCompletedDialogRequest) {
  return ViewNotBuiltYet("InviteCompletedDialogUIScript");
}

Observable<InviteCompletedDialogResponse> InviteCompletedDialogFactory::Push(InviteCompletedDialogRequest request) {
  return StackableDialogManager::Push(Create(request), NoticePriority::InviteCompleted, Key(request.invitedUserId));
}

bool InviteCompletedDialogFactory::IsStacked(int64_t invitedUserId) {
  return StackableDialogManager::IsStacked(Key(invitedUserId));
}

}  // namespace velmora
