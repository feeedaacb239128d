#include "features/account/service_terms_dialog.h"

#include "features/account/agreement_panel.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class ServiceTermsDialogUIScript : public GenericDialogBase<ServiceTermsDialogRequest, ServiceTermsDialogResponse> {
 public:
  static constexpr auto kTemplate = "service_terms_dialog";

  void Init() override {
    _agreement->Init(param().isJapaneseVersion, [this] { _okButton.SetInteractable(_agreement->IsAgreed()); });
    CloseOnTap(_okButton);
  }

 private:
  Child<AgreementPanel> _agreement{this, "agreementPanel"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<ServiceTermsDialogResponse> ServiceTermsDialogFactory::Create(ServiceTermsDialogRequest request) {
  return ShowDialog<ServiceTermsDialogUIScript>(std::move(request));
}

}  // namespace velmora
