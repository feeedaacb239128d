#include "features/profile/private_question_opened_dialog.h"

#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId, int64_t privateQuestionId) {
  return NoticeKey("PrivateQuestionOpenedDialogUIScript", shareUserId, privateQuestionId);
}

Observable<PrivateQuestionedOpenedDialogResponse> ShowIfDue(PrivateQuestionOpenedDialogRequest request) {
  if (PartnerNotice::IsDue(request.shareUserId)) co_return co_await PrivateQuestionOpenedDialogFactory::Create(request);
  LocalPrefsUtil::StackableDialog::PrivateQuestionOpenedIdList(request.shareUserId).Remove(request.privateQuestionId);
  co_return {};
}

}  // namespace

Observable<PrivateQuestionedOpenedDialogResponse> PrivateQuestionOpenedDialogFactory::Create(
    PrivateQuestionOpenedDialogRequest) {
  return ViewNotBuiltYet("PrivateQuestionOpenedDialogUIScript");
}

Observable<PrivateQuestionedOpenedDialogResponse> PrivateQuestionOpenedDialogFactory::Push(
    PrivateQuestionOpenedDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::PrivateQuestionOpened,
                                      Key(request.shareUserId, request.privateQuestionId));
}

bool PrivateQuestionOpenedDialogFactory::IsStacked(int64_t shareUserId, int64_t privateQuestionId) {
  return StackableDialogManager::IsStacked(Key(shareUserId, privateQuestionId));
}

}  // namespace velmora
