#include "features/age_verification/age_verification_confirm_dialog.h"

#include "prefs/develop.h"
#include "services/core/config_data.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

class AgeVerificationConfirmDialogUIScript
    : public GenericDialogBase<AgeVerificationConfirmDialogRequest, AgeVerificationConfirmDialogResponse> {
 public:
  static constexpr auto kTemplate = "age_verification_confirm_dialog";

  void Init() override {
    // The developer's switch reads as verified, but still lets them try the upload.
    const bool isSwitchedOn = LocalPrefsUtil::Develop::AgeVerified.Get();
    const bool isVerified = param().isAgeVerified || isSwitchedOn;
    _descriptionText.SetText(
        Text(isVerified ? "[AGE_VERIFICATION_CONFIRM_CONTENT_1]" : "[AGE_VERIFICATION_CONFIRM_CONTENT_2]"));
    _okButton.SetActive(!param().isAgeVerified || isSwitchedOn);

    OnTap(_detailButton, [] {
      return WebViewDialogFactory::CreatePage("[AGE_VERIFICATION]", ConfigData::Instance().velmoraAgeVerifiedURL);
    });
    CloseOnTap(_okButton, {CommonDialogResultType::Yes});
    CloseOnTap(_closeButton, {CommonDialogResultType::No});
  }

 private:
  Label _descriptionText{this, "descriptionText"};
  Button _detailButton{this, "detailButton"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<AgeVerificationConfirmDialogResponse> AgeVerificationConfirmDialogFactory::Create(
    AgeVerificationConfirmDialogRequest request) {
  return ShowDialog<AgeVerificationConfirmDialogUIScript>(std::move(request));
}

}  // namespace velmora
