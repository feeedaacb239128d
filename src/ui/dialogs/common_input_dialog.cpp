/*
 * Adds a text field to the common dialog and answers Yes with the text it holds at that moment.
 */
#include "ui/dialogs/common_input_dialog.h"

#include "ui/dialogs/common_dialog_base.h"

namespace velmora {
namespace {

class CommonInputDialogUIScript : public CommonDialogUIScriptBase<CommonInputDialogRequest, CommonInputDialogResponse> {
 public:
  static constexpr auto kTemplate = "common_input_dialog";

  void Init() override {
    // Sets up the texts and buttons, which this override would otherwise leave out.
    CommonDialogUIScriptBase::Init();
    _inputField.SetText(param().input);
    _inputField.Set("placeholder", param().placeholder);
  }

 private:
  // The result is not named and so keeps its default, Yes. The text is passed on unchecked and may
  // be empty; No still comes from the base class.
  CommonInputDialogResponse ResponseFactoryYes() override { return {.input = _inputField.GetText()}; }

  InputField _inputField{this, "inputField"};
};

}  // namespace

Observable<CommonInputDialogResponse> CommonInputDialogFactory::Create(CommonInputDialogRequest request) {
  return ShowDialog<CommonInputDialogUIScript>(std::move(request));
}

}  // namespace velmora
