#include "features/account/warning_dialog.h"

#include "services/core/config_data.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

class WarningDialogUIScript : public GenericDialogBase<WarningDialogRequest, WarningDialogResponse> {
 public:
  static constexpr auto kTemplate = "warning_dialog";

  void Init() override {
    const ConfigData& config = ConfigData::Instance();
    OnTap(_guidelinesButton,
          [&] { return WebViewDialogFactory::CreatePage("[GUIDELINES]", config.velmoraGuidelinesURL); });
    OnTap(_termsButton, [&] { return WebViewDialogFactory::CreatePage("[TERMS_OF_SERVICE]", config.velmoraEulaURL); });
    CloseOnTap(_okButton);
  }

 private:
  Button _guidelinesButton{this, "guidelinesButton"};
  Button _termsButton{this, "termsButton"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<WarningDialogResponse> WarningDialogFactory::Create(WarningDialogRequest request) {
  return ShowDialog<WarningDialogUIScript>(std::move(request));
}

Observable<WarningDialogResponse> WarningDialogFactory::Push(WarningDialogRequest request) {
  return StackableDialogManager::Push(Create(request), NoticePriority::Warning,
                                      NoticeKey("WarningDialogUIScript", request.type));
}

bool WarningDialogFactory::IsStacked(SuspiciousActivityType type) {
  return StackableDialogManager::IsStacked(NoticeKey("WarningDialogUIScript", type));
}

}  // namespace velmora
