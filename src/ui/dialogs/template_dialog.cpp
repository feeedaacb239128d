#include "ui/dialogs/template_dialog.h"

#include "base/log.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class TemplateDialogUIScript : public GenericDialogBase<TemplateDialogRequest> {
 public:
  static constexpr auto kTemplate = "template_dialog";

  void Init() override {
    OnTapOnce(_okButton, [this] {
      Log("OK");
      CloseAndAnswer();
    });
    OnTapOnce(_closeButton, [this] {
      Log("Close");
      CloseAndAnswer();
    });
  }

 private:
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<Unit> TemplateDialogFactory::Create(TemplateDialogRequest request) {
  return ShowDialog<TemplateDialogUIScript>(request);
}

}  // namespace velmora
