#include "ui/dialogs/input_dialog.h"

#include "ui/dialogs/input_dialog_base.h"

namespace velmora {
namespace {

// The frame is of one height with the reward's row and of a lower one without it.
constexpr float LARGE_DIALOG_HEIGHT = 720;
constexpr float SMALL_DIALOG_HEIGHT = 600;

class InputDialogUIScript : public InputDialogUIScriptBase<InputDialogRequest> {
 public:
  static constexpr auto kTemplate = "input_dialog";

  void Init() override {
    InputDialogUIScriptBase::Init();
    widget().Set("frameHeight", param().rewardItem ? LARGE_DIALOG_HEIGHT : SMALL_DIALOG_HEIGHT);
  }
};

}  // namespace

Observable<InputDialogResponse> InputDialogFactory::Create(InputDialogRequest request) {
  return ShowDialog<InputDialogUIScript>(std::move(request));
}

}  // namespace velmora
