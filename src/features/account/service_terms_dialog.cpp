#include "features/account/service_terms_dialog.h"

#include "features/account/agreement_panel.h"
#include "master/constants/user.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

constexpr float DEFAULT_DIALOG_HEIGHT = 540;
constexpr float JAPANESE_ADD_CONFIRM_DIALOG_HEIGHT = 630;
constexpr float FOREIGN_DIALOG_HEIGHT = 684;

class ServiceTermsDialogUIScript : public GenericDialogBase<ServiceTermsDialogRequest, ServiceTermsDialogResponse> {
 public:
  static constexpr auto kTemplate = "service_terms_dialog";

  void Init() override {
    const bool isJapaneseVersion = param().isJapaneseVersion;
    const bool isNeededToConfirmUnmarried = isJapaneseVersion && ConstUser::IsNeededToConfirmUnmarried();
    widget().Set("frameHeight", !isJapaneseVersion           ? FOREIGN_DIALOG_HEIGHT
                                : isNeededToConfirmUnmarried ? JAPANESE_ADD_CONFIRM_DIALOG_HEIGHT
                                                             : DEFAULT_DIALOG_HEIGHT);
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
