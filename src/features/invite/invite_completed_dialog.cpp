/*
 * Tells the player by name that an invited user has joined, either directly through Create or
 * queued through Push. The dialog opens at once and its text follows when the user's data has been
 * fetched. Push and IsStacked build the same key from the user id, so a caller can ask whether a
 * notice for that user is already waiting.
 */
#include "features/invite/invite_completed_dialog.h"

#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

// The user id is part of the key, so notices for two different invited users do not count as the
// same one.
std::string Key(int64_t invitedUserId) { return NoticeKey("InviteCompletedDialogUIScript", invitedUserId); }

class InviteCompletedDialogUIScript
    : public GenericDialogBase<InviteCompletedDialogRequest, InviteCompletedDialogResponse> {
 public:
  static constexpr auto kTemplate = "invite_completed_dialog";

  void Init() override {
    OnTap(_okButton, [this] { CloseAndAnswer({}); });
    ShowName(param().invitedUserId).Subscribe();
  }

 private:
  Observable<Unit> ShowName(int64_t invitedUserId) {
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, invitedUserId);
    // Falls back to a general wording when the user or the detail record is absent, so the
    // sentence is never left without a name.
    const std::string name = user && user->userDetail ? user->userDetail->name : Text("[OTHER_PERSON]");
    _contentText.SetText(Text("[INVITE_SUCCESS_CONTENT]", name));
    co_return {};
  }

  Label _contentText{this, "contentText"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<InviteCompletedDialogResponse> InviteCompletedDialogFactory::Create(InviteCompletedDialogRequest request) {
  return ShowDialog<InviteCompletedDialogUIScript>(std::move(request));
}

Observable<InviteCompletedDialogResponse> InviteCompletedDialogFactory::Push(InviteCompletedDialogRequest request) {
  // The request is copied into Create, not moved, because its id is read in the same call and the
  // order in which arguments are evaluated is not fixed.
  return StackableDialogManager::Push(Create(request), NoticePriority::InviteCompleted, Key(request.invitedUserId));
}

bool InviteCompletedDialogFactory::IsStacked(int64_t invitedUserId) {
  return StackableDialogManager::IsStacked(Key(invitedUserId));
}

}  // namespace velmora
