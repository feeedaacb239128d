#include "features/age_verification/age_verification_result_dialog.h"

#include "services/util/text_util.h"
#include "ui/framework/factory.h"
#include "ui/framework/stackable_dialog_manager.h"

namespace velmora {
namespace {

constexpr auto kNoticeKey = "AgeVerificationResultDialogUIScript";

class AgeVerificationResultDialogUIScript
    : public GenericDialogBase<AgeVerificationResultDialogRequest, AgeVerificationResultDialogResponse> {
 public:
  static constexpr auto kTemplate = "age_verification_result_dialog";

  void Init() override {
    const bool hasPassed = param().certImageStatus == CertImageStatusType::DoneOK;
    _resultImage.SetPicture(hasPassed ? "Icon/done" : "Icon/warning");
    _contentText.SetText(hasPassed ? Text("[AGE_VERIFICATION_RESULT_CONTENT_1]")
                                   : TextUtil::GetAgeVerificationNGReason(param().ngReason));
    CloseOnTap(_okButton);
  }

 private:
  Image _resultImage{this, "resultImage"};
  Label _contentText{this, "contentText"};
  Button _okButton{this, "okButton"};
};

}  // namespace

Observable<AgeVerificationResultDialogResponse> AgeVerificationResultDialogFactory::Create(
    AgeVerificationResultDialogRequest request) {
  return ShowDialog<AgeVerificationResultDialogUIScript>(std::move(request));
}

Observable<AgeVerificationResultDialogResponse> AgeVerificationResultDialogFactory::Push(
    AgeVerificationResultDialogRequest request) {
  return StackableDialogManager::Push(Create(std::move(request)), NoticePriority::AgeVerificationResult, kNoticeKey);
}

bool AgeVerificationResultDialogFactory::IsStacked() { return StackableDialogManager::IsStacked(kNoticeKey); }

}  // namespace velmora
