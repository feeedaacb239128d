// Takes the player's answer to a private question. The queued notice is dropped when the partner is gone.
#pragma once

#include "ui/dialogs/input_dialog.h"

namespace velmora {

struct PrivateQuestionDialogRequest : InputDialogRequest {
  int64_t privateQuestionId = 0;
  int64_t shareUserId = 0;
};

struct PrivateQuestionDialogResponse : InputDialogResponse {};

namespace PrivateQuestionDialogFactory {
Observable<PrivateQuestionDialogResponse> Create(PrivateQuestionDialogRequest request);
Observable<PrivateQuestionDialogResponse> Push(PrivateQuestionDialogRequest request);
bool IsStacked(int64_t shareUserId, int64_t privateQuestionId);
}  // namespace PrivateQuestionDialogFactory

}  // namespace velmora
