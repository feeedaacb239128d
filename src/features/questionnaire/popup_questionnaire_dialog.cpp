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

Observable<PopupQuestionnaireDialogResponse> PopupQuestionnaireDialogFactory::Push(
    PopupQuestionnaireDialogRequest request) {
  return StackableDialogManager::Push(Create(request), NoticePriority::PopupQuestionnaire,
                                      Key(request.popupQuestionnaireId));
}

bool PopupQuestionnaireDialogFactory::IsStacked(int64_t popupQuestionnaireId) {
  return StackableDialogManager::IsStacked(Key(popupQuestionnaireId));
}

}  // namespace velmora
