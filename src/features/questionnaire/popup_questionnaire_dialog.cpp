#include "features/questionnaire/popup_questionnaire_dialog.h"

#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

std::string Key(int64_t popupQuestionnaireId) {
  return NoticeKey("PopupQuestionnaireDialogUIScript", popupQuestionnaireId);
}

}  // namespace

Observable<PopupQuestionnaireDialogResponse> PopupQuestionnaireDialogFactory::Create(PopupQuestionnaireDialogRequest) {
  return ViewNotBuiltYet("PopupQuestionnaireDialogUIScript", DialogOptions{.displayingOnDialog = false});
}

// The questionnaire comes unasked, each time the queued notices are shown until it is answered: while it is not built,
// it waits without telling the player so.
Observable<PopupQuestionnaireDialogResponse> PopupQuestionnaireDialogFactory::Push(
    PopupQuestionnaireDialogRequest request) {
  const Observable<PopupQuestionnaireDialogResponse> unasked =
      ViewNotBuiltYet("PopupQuestionnaireDialogUIScript", TellPlayer::No);
  return StackableDialogManager::Push(unasked, NoticePriority::PopupQuestionnaire, Key(request.popupQuestionnaireId));
}

bool PopupQuestionnaireDialogFactory::IsStacked(int64_t popupQuestionnaireId) {
  return StackableDialogManager::IsStacked(Key(popupQuestionnaireId));
}

}  // namespace velmora
