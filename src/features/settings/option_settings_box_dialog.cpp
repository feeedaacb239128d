/*
 * Shows the settings menu as a dialog that holds one tall row of buttons. The dialog binds its
 * close button, then has the row bind its own, applies the request's four flags to the optional
 * buttons and sizes the row to match. A tap leads from the row to another settings dialog, an
 * account or settings flow, a web page or the title scene. Visibility and height are worked out
 * separately from the same flags, so the two must be changed together.
 */
#include "features/settings/option_settings_box_dialog.h"

#include "features/account/account_flows.h"
#include "features/settings/option_settings_dialog.h"
#include "features/settings/option_settings_flows.h"
#include "services/core/config_data.h"
#include "services/core/scenes/scene_loader.h"
#include "ui/dialogs/web_view_dialog.h"
#include "ui/framework/factory.h"

namespace velmora {
namespace {

// The one row of the menu: a button for each setting or page, four of them optional.
class OptionSettingsBoxScrollItem : public UIScript {
 public:
  void Init() {
    OpenOptionSettings(_systemButton, OptionSettingsDialogType::System);
    OpenOptionSettings(_pushNotificationButton, OptionSettingsDialogType::Notification);
    OpenOptionSettings(_accountResisterButton, OptionSettingsDialogType::AccountResister);
    // The flow is passed by address, so it starts at the tap and not while the row is being set
    // up.
    OnTap(_ageVerificationButton, &OptionSettingsFlows::VerifyAgeObservable);
    OnTap(_residenceAreaButton, &OptionSettingsFlows::ChangeResidenceObservable);
    OnTap(_changeUserNameButton, &AccountFlows::ChangeUserNameObservable);
    // Alone among these buttons it narrows the display types; the others take the default of
    // DisplayType::All.
    OpenOptionSettings(_matchingSettingButton, OptionSettingsDialogType::MatchingSetting,
                       {DisplayType::MatchingSetting});
    OpenOptionSettings(_statusButton, OptionSettingsDialogType::Status);
    OnTap(_languageButton, &OptionSettingsFlows::ChangeLanguageObservable);
    OpenPage(_helpButton, "[HELP]", &ConfigData::velmoraHelpURL);
    OpenPage(_contactUsButton, "[CONTACT_US]", &ConfigData::velmoraContactURL);
    OpenPage(_termsOfServiceButton, "[TERMS_OF_SERVICE]", &ConfigData::velmoraEulaURL);
    OpenPage(_guidLineButton, "[GUIDELINES]", &ConfigData::velmoraGuidelinesURL);
    OpenPage(_privacyPolicyButton, "[PRIVACY_POLICY]", &ConfigData::velmoraPrivacyPolicyURL);
    OnTap(_accountDeleteButton, &AccountFlows::DeleteAccountObservable);
    OnTap(_returnToTitleButton, [] { SceneLoader::ChangeScene(SceneType::Title); });
  }

  // This and the next three switch the base widget, not the button inside the name pair, so the
  // tap binding made in Init is left alone.
  void ShowAgeVerificationButton(bool isShow) const { _ageVerificationButtonBase.SetActive(isShow); }
  void ShowResidenceAreaButton(bool isShow) const { _residenceAreaButtonBase.SetActive(isShow); }
  void ShowLanguageButton(bool isShow) const { _languageButtonBase.SetActive(isShow); }
  void ShowAccountDeleteButton(bool isShow) const { _accountDeleteButtonBase.SetActive(isShow); }

 private:
  // The type and the list are copied into the handler because the tap comes after this method has
  // returned, when references to its parameters would dangle. AsUnit drops the dialog's answer,
  // which the menu does not use.
  void OpenOptionSettings(const Button& button, OptionSettingsDialogType type,
                          std::vector<DisplayType> displayTypes = {DisplayType::All}) {
    OnTap(button, [type, displayTypes] {
      return OptionSettingsDialogFactory::Create({.dialogType = type, .displayTypeList = displayTypes}).AsUnit();
    });
  }

  // Takes a pointer to a ConfigData member instead of the address text, so the value is read at
  // the moment of the tap and a later change to the configuration is picked up. The title key is
  // kept as a bare pointer and must outlive the row, which the string literals passed in Init do.
  void OpenPage(const Button& button, const char* titleKey, std::string ConfigData::* path) {
    OnTap(button,
          [titleKey, path] { return WebViewDialogFactory::CreatePage(titleKey, ConfigData::Instance().*path); });
  }

  Button _systemButton{this, "systemButton"};
  Button _pushNotificationButton{this, "pushNotificationButton"};
  Button _accountResisterButton{this, "accountResisterButton"};
  // Each optional button is a pair: the base is shown or hidden, and the button takes the tap.
  Widget _ageVerificationButtonBase{this, "ageVerificationButtonBase"};
  Button _ageVerificationButton{this, "ageVerificationButton"};
  Widget _residenceAreaButtonBase{this, "residenceAreaButtonBase"};
  Button _residenceAreaButton{this, "residenceAreaButton"};
  Button _changeUserNameButton{this, "changeUserNameButton"};
  Button _matchingSettingButton{this, "matchingSettingButton"};
  Button _statusButton{this, "statusButton"};
  Widget _languageButtonBase{this, "languageButtonBase"};
  Button _languageButton{this, "languageButton"};
  Button _helpButton{this, "helpButton"};
  Button _contactUsButton{this, "contactUsButton"};
  Button _termsOfServiceButton{this, "termsOfServiceButton"};
  Button _guidLineButton{this, "guidLineButton"};
  Button _privacyPolicyButton{this, "privacyPolicyButton"};
  Widget _accountDeleteButtonBase{this, "accountDeleteButtonBase"};
  Button _accountDeleteButton{this, "accountDeleteButton"};
  Button _returnToTitleButton{this, "returnToTitleButton"};
};

class OptionSettingsBoxDialogUIScript
    : public GenericDialogBase<OptionSettingsBoxDialogRequest, OptionSettingsBoxDialogResponse> {
 public:
  static constexpr auto kTemplate = "option_settings_box_dialog";

  void Init() override {
    CloseOnTap(_closeButton, {});
    CreateScrollItem();
  }

 private:
  // The flags reach the row only through these calls. A new optional button needs a flag in the
  // request, a call here and a place in the sum of GetScrollItemHeight.
  void CreateScrollItem() {
    const OptionSettingsBoxDialogRequest& flags = param();
    _row->Init();
    _row->ShowAgeVerificationButton(flags.isShowAgeVerificationButton);
    _row->ShowResidenceAreaButton(flags.isShowResidenceAreaButton);
    _row->ShowLanguageButton(flags.isShowLanguageButton);
    _row->ShowAccountDeleteButton(flags.isShowAccountDeleteButton);
    _row->widget().SetHeight(GetScrollItemHeight());
  }

  // Each flag adds 1 when true, so age verification and language alone give a count of 2.
  float GetScrollItemHeight() const {
    const OptionSettingsBoxDialogRequest& flags = param();
    const int shown = flags.isShowAgeVerificationButton + flags.isShowResidenceAreaButton + flags.isShowLanguageButton +
                      flags.isShowAccountDeleteButton;
    return OptionSettingsBoxRowHeight(shown);
  }

  Child<OptionSettingsBoxScrollItem> _row{this, "row"};
  Button _closeButton{this, "closeButton"};
};

}  // namespace

// The base height covers the row with no optional button, and each one shown adds the same amount:
// 0 gives 1215.6, 2 give 1412.2 and all 4 give 1608.8. The count is not clamped, so the caller
// must keep it from 0 to 4, as a sum of four flags does.
float OptionSettingsBoxRowHeight(int shownOptionalButtons) {
  constexpr float kBaseHeight = 1215.6f;
  constexpr float kButtonHeight = 98.3f;
  return kBaseHeight + kButtonHeight * static_cast<float>(shownOptionalButtons);
}

Observable<OptionSettingsBoxDialogResponse> OptionSettingsBoxDialogFactory::Create(
    OptionSettingsBoxDialogRequest request) {
  return ShowDialog<OptionSettingsBoxDialogUIScript>(std::move(request),
                                                     {.propertyGroupType = PropertyGroupType::None});
}

}  // namespace velmora
