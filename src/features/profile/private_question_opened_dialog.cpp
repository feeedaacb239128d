/*
 * Shows a private question with the player's own name in it, and a line that names the partner,
 * until the player taps the button. Create opens the dialog directly. Push queues it through
 * ShowIfDue, which opens it only while the partner's notice is due and otherwise removes the
 * stored id. Push and IsStacked agree on a key made from the partner and the question.
 */
#include "features/profile/private_question_opened_dialog.h"

#include "base/string_util.h"
#include "features/pair/partner_notice.h"
#include "features/profile/private_questions.h"
#include "master/master_record.h"
#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"
#include "services/core/other_users.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// The question as the partner was asked it, with the player's name in it.
class PrivateQuestionOpenedDialogUIScript
    : public GenericDialogBase<PrivateQuestionOpenedDialogRequest, PrivateQuestionedOpenedDialogResponse> {
 public:
  static constexpr auto kTemplate = "private_question_opened_dialog";

  void Init() override {
    CloseOnTap(_okButton);
    const int64_t partner = param().shareUserId;
    ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, partner);
    // The player's own details come from data already held, so the question can be shown without
    // waiting. If they are missing, the name is filled in as empty text.
    const auto& own = ApplicationContext::UserData().userDetail;
    // An id without a master question leaves this text unset, while the thumbnails and the
    // partner's name are still shown.
    if (const auto* question = GetMasterOf<PrivateQuestionMB>().Get(param().privateQuestionId)) {
      _privateQuestionText.SetText(
          StringUtil::ReplaceDefinedWord(PrivateQuestions::WordingFor(*question, partner), own ? own->name : ""));
    }
    // The partner's name may have to be fetched, so it is filled in later and the dialog does not
    // wait for it.
    ShowPartnerName(partner).Subscribe().AddTo(bindings());
  }

 private:
  Observable<Unit> ShowPartnerName(int64_t partner) {
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner);
    // Without user data or details the label is left as it is.
    if (user && user->userDetail) {
      _nameQuestionText.SetText(Text("[PRIVATE_QUESTION_CHECK_CONTENT]", user->userDetail->name));
    }
    co_return {};
  }

  Button _okButton{this, "okButton"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
  Label _privateQuestionText{this, "privateQuestionText"};
  Label _nameQuestionText{this, "nameQuestionText"};
};

// The first part differs from the key of the dialog that asks the question, so both notices can be
// queued for the same partner and question.
std::string Key(int64_t shareUserId, int64_t privateQuestionId) {
  return NoticeKey("PrivateQuestionOpenedDialogUIScript", shareUserId, privateQuestionId);
}

Observable<PrivateQuestionedOpenedDialogResponse> ShowIfDue(PrivateQuestionOpenedDialogRequest request) {
  if (PartnerNotice::IsDue(request.shareUserId)) co_return co_await PrivateQuestionOpenedDialogFactory::Create(request);
  // Clears the id from the list of opened questions, which is separate from the list that the
  // asking dialog uses.
  LocalPrefsUtil::StackableDialog::PrivateQuestionOpenedIdList(request.shareUserId).Remove(request.privateQuestionId);
  co_return {};
}

}  // namespace

Observable<PrivateQuestionedOpenedDialogResponse> PrivateQuestionOpenedDialogFactory::Create(
    PrivateQuestionOpenedDialogRequest request) {
  return ShowDialog<PrivateQuestionOpenedDialogUIScript>(std::move(request));
}

Observable<PrivateQuestionedOpenedDialogResponse> PrivateQuestionOpenedDialogFactory::Push(
    PrivateQuestionOpenedDialogRequest request) {
  // The request is copied into ShowIfDue, not moved, because Key still reads both ids from it.
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::PrivateQuestionOpened,
                                      Key(request.shareUserId, request.privateQuestionId));
}

bool PrivateQuestionOpenedDialogFactory::IsStacked(int64_t shareUserId, int64_t privateQuestionId) {
  return StackableDialogManager::IsStacked(Key(shareUserId, privateQuestionId));
}

}  // namespace velmora
