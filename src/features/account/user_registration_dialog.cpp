#include "features/account/user_registration_dialog.h"

#include "features/account/agreement_panel.h"
#include "master/constants/user.h"
#include "ui/framework/factory.h"
#include "ui/widgets/text_input.h"

namespace velmora {
namespace {

constexpr float DEFAULT_DIALOG_HEIGHT = 1300;
constexpr float JAPANESE_ADD_CONFIRM_DIALOG_HEIGHT = 1390;
constexpr float FOREIGN_DIALOG_HEIGHT = 1600;

class UserRegistrationDialogUIScript
    : public GenericDialogBase<UserRegistrationDialogRequest, UserRegistrationDialogResponse> {
 public:
  static constexpr auto kTemplate = "user_registration_dialog";

  void Init() override {
    const bool isJapaneseVersion = param().isJapaneseVersion;
    const bool isNeededToConfirmUnmarried = isJapaneseVersion && ConstUser::IsNeededToConfirmUnmarried();
    widget().Set("frameHeight", !isJapaneseVersion           ? FOREIGN_DIALOG_HEIGHT
                                : isNeededToConfirmUnmarried ? JAPANESE_ADD_CONFIRM_DIALOG_HEIGHT
                                                             : DEFAULT_DIALOG_HEIGHT);
    _genderToggleList.back().SetActive(!isJapaneseVersion);
    OnTab(_genderToggleList, [this](int value) {
      _genderType = static_cast<GenderType>(value);
      Refresh();
    });
    _agreement->Init(param().isJapaneseVersion, [this] { Refresh(); });
    _nameField.OnValue().Subscribe([this] { Refresh(); }).AddTo(bindings());
    CloseOnTap(_closeButton);
    OnTap(_okButton, [this] { return Submit(); });
  }

 private:
  // The gender is not asked for here: a form sent without one answers None, and the title then registers nobody.
  void Refresh() { _okButton.SetInteractable(!_nameField.GetText().empty() && _agreement->IsAgreed()); }

  Observable<Unit> Submit() {
    const std::string name = _nameField.GetText();
    if (co_await TextUtil::ValidateInpuTextObservable(name, PlayerText::Name)) {
      CloseAndAnswer({.name = name, .gender = _genderType});
    } else {
      _nameField.Focus();
    }
    co_return {};
  }

  GenderType _genderType = GenderType::None;
  InputField _nameField{this, "nameField"};
  // The last one, non-binary, is offered only abroad.
  std::vector<Toggle> _genderToggleList = All<Toggle>(this, "genderToggle");
  Child<AgreementPanel> _agreement{this, "agreementPanel"};
  Button _okButton{this, "okButton"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

Observable<UserRegistrationDialogResponse> UserRegistrationDialogFactory::Create(
    UserRegistrationDialogRequest request) {
  return ShowDialog<UserRegistrationDialogUIScript>(std::move(request));
}

}  // namespace velmora
