// Announces that the partner has answered a private question. The queued notice is dropped when the partner is gone.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct PrivateQuestionOpenedDialogRequest : GenericDialogParamBase {
  int64_t privateQuestionId = 0;
  int64_t shareUserId = 0;
};

struct PrivateQuestionedOpenedDialogResponse {};

namespace PrivateQuestionOpenedDialogFactory {
Observable<PrivateQuestionedOpenedDialogResponse> Create(PrivateQuestionOpenedDialogRequest request);
Observable<PrivateQuestionedOpenedDialogResponse> Push(PrivateQuestionOpenedDialogRequest request);
bool IsStacked(int64_t shareUserId, int64_t privateQuestionId);
}  // namespace PrivateQuestionOpenedDialogFactory

}  // namespace velmora
