#include "features/account/agreement_panel.h"

#include <algorithm>

#include "master/constants/user.h"
#include "services/core/config_data.h"
#include "ui/dialogs/web_view_dialog.h"

namespace velmora {

void AgreementPanel::Init(bool isJapaneseVersion, const std::function<void()>& onChange) {
  _required = isJapaneseVersion ? std::vector{_agreementToggle} : _foreignAgreementToggleList;
  if (isJapaneseVersion && ConstUser::IsNeededToConfirmUnmarried()) _required.push_back(_unmarriedToggle);
  for (const Toggle& toggle : _required) {
    toggle.SetActive(true);
    OnToggle(toggle, [onChange](bool) { onChange(); });
  }
  const ConfigData& config = ConfigData::Instance();
  OnTap(_termsButton, [&] { return WebViewDialogFactory::CreatePage("[TERMS_OF_SERVICE]", config.velmoraEulaURL); });
  OnTap(_privacyPolicyButton,
        [&] { return WebViewDialogFactory::CreatePage("[PRIVACY_POLICY]", config.velmoraPrivacyPolicyURL); });
}

bool AgreementPanel::IsAgreed() const { return std::ranges::all_of(_required, &Toggle::IsOn); }

}  // namespace velmora
