/*
 * Puts one private question to the player and returns what the input dialog collects. Create shows
 * it at once, while Push queues it under a key made from the partner and the question, which
 * IsStacked looks up. A queued notice runs through ShowIfDue, which either opens the dialog or
 * removes the stored question id and answers with an empty response.
 */
#include "features/profile/private_question_dialog.h"

#include "base/string_util.h"
#include "features/pair/partner_notice.h"
#include "features/profile/private_questions.h"
#include "master/master_record.h"
#include "prefs/stackable_dialog.h"
#include "server/context/application_context.h"
#include "services/core/other_users.h"
#include "ui/dialogs/input_dialog_base.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"
#include "ui/widgets/thumbnail_icon_button.h"

namespace velmora {
namespace {

// Puts a question to the player, with the partner's name in it, and takes the answer.
class PrivateQuestionDialogUIScript : public InputDialogUIScriptBase<PrivateQuestionDialogRequest> {
 public:
  static constexpr auto kTemplate = "private_question_dialog";

  void Init() override {
    const PrivateQuestionMB* question = GetMasterOf<PrivateQuestionMB>().Get(param().privateQuestionId);
    // The reward goes into the request before the base Init, so it is already there when that
    // runs.
    if (question && !question->rewardItemList.empty()) param().rewardItem = question->rewardItemList.front();
    InputDialogUIScriptBase::Init();
    const int64_t partner = param().shareUserId;
    ShowPairThumbnails(*_myThumbnailIcon, *_shareUserThumbnailIcon, partner);
    if (question) ShowQuestion(*question, partner).Subscribe().AddTo(bindings());
  }

 private:
  // Takes the question by value, since the coroutine can go on after Init has returned. Without
  // the partner's details the label is left alone, as the wording needs the name.
  Observable<Unit> ShowQuestion(PrivateQuestionMB question, int64_t partner) {
    const auto user = co_await ApplicationContext::FetchUserDataInfoFromCache(UserDataView::Common, partner);
    if (!user || !user->userDetail) co_return {};
    _questionText.SetText(
        StringUtil::ReplaceDefinedWord(PrivateQuestions::WordingFor(question, partner), user->userDetail->name));
    co_return {};
  }

  Label _questionText{this, "questionText"};
  Child<ThumbnailIconButton> _myThumbnailIcon{this, "myThumbnailIcon"};
  Child<ThumbnailIconButton> _shareUserThumbnailIcon{this, "shareUserThumbnailIcon"};
};

// Push and IsStacked must share this key, or a queued notice would not be found.
std::string Key(int64_t shareUserId, int64_t privateQuestionId) {
  return NoticeKey("PrivateQuestionDialogUIScript", shareUserId, privateQuestionId);
}

Observable<PrivateQuestionDialogResponse> ShowIfDue(PrivateQuestionDialogRequest request) {
  if (PartnerNotice::IsDue(request.shareUserId)) co_return co_await PrivateQuestionDialogFactory::Create(request);
  // Only a notice that is not shown removes its id here; a shown one leaves the list to other
  // code.
  LocalPrefsUtil::StackableDialog::PrivateQuestionIdList(request.shareUserId).Remove(request.privateQuestionId);
  co_return {};
}

}  // namespace

Observable<PrivateQuestionDialogResponse> PrivateQuestionDialogFactory::Create(PrivateQuestionDialogRequest request) {
  // The dialog answers with the base response, which is wrapped here into this factory's own type.
  return ShowDialog<PrivateQuestionDialogUIScript>(std::move(request)).Select([](const InputDialogResponse& response) {
    return PrivateQuestionDialogResponse{response};
  });
}

Observable<PrivateQuestionDialogResponse> PrivateQuestionDialogFactory::Push(PrivateQuestionDialogRequest request) {
  // ShowIfDue receives a copy, so the request is still whole for Key whichever argument is
  // evaluated first.
  return StackableDialogManager::Push(ShowIfDue(request), NoticePriority::PrivateQuestion,
                                      Key(request.shareUserId, request.privateQuestionId));
}

bool PrivateQuestionDialogFactory::IsStacked(int64_t shareUserId, int64_t privateQuestionId) {
  return StackableDialogManager::IsStacked(Key(shareUserId, privateQuestionId));
}

}  // namespace velmora
