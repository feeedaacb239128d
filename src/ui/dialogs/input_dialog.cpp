/*
 * Opens the checked text input on its own template; the fields, the check and the answer all come
 * from the shared base.
 */
#include "ui/dialogs/input_dialog.h"

#include "ui/dialogs/input_dialog_base.h"

namespace velmora {
namespace {

class InputDialogUIScript : public InputDialogUIScriptBase<InputDialogRequest> {
 public:
  static constexpr auto kTemplate = "input_dialog";
};

}  // namespace

Observable<InputDialogResponse> InputDialogFactory::Create(InputDialogRequest request) {
  return ShowDialog<InputDialogUIScript>(std::move(request));
}

}  // namespace velmora
