#include "ui/dialogs/template_dialog.h"

#include "base/log.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class TemplateDialogUIScript : public GenericDialogBase<TemplateDialogRequest> {
 public:
  static constexpr auto kTemplate = "template_dialog";

  void Init() override {
    OnTapOnce(_okButton, [this] { return CloseLogAndAnswer("OK"); });
    OnTapOnce(_closeButton, [this] { return CloseLogAndAnswer("Close"); });
  }

 private:
  // The button is named in the log once the dialog has gone, as its answer is given.
  Observable<Unit> CloseLogAndAnswer(std::string button) {
    const auto self = shared_from_this();
    co_await CloseObservable();
    Log(button);
    Answer();
    co_return {};
  }

  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<Unit> TemplateDialogFactory::Create(TemplateDialogRequest request) {
  return ShowDialog<TemplateDialogUIScript>(request);
}

}  // namespace velmora
