#include "features/profile/private_question_dialog.h"

#include "features/pair/partner_notice.h"
#include "prefs/stackable_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t shareUserId, int64_t privateQuestionId) {
  return NoticeKey("PrivateQuestionDialogUIScript", shareUserId, privateQuestionId);
}

Observable<PrivateQuestionDialogResponse> ShowIfDue(PrivateQuestionDialogRequest request) {
  if (PartnerNotice::IsDue(request.shareUserId)) co_return co_await PrivateQuestionDialogFactory::Create(request);
  LocalPrefsUtil::StackableDialog::PrivateQuestionIdList(request.shareUserId).Remove(request.privateQuestionId);
  co_return {};
}

}  // namespace

Observable<PrivateQuestionDialogResponse> PrivateQuestionDialogFactory::Create(PrivateQuestionDialogRequest) {
  return ViewNotBuiltYet("PrivateQuestionDialogUIScript");
}

Observable<PrivateQuestionDialogResponse> PrivateQuestionDialogFactory::Push(PrivateQuestionDialogRequest request) {
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::PrivateQuestion,
                                      Key(request.shareUserId, request.privateQuestionId));
}

bool PrivateQuestionDialogFactory::IsStacked(int64_t shareUserId, int64_t privateQuestionId) {
  return StackableDialogManager::IsStacked(Key(shareUserId, privateQuestionId));
}

}  // namespace velmora
