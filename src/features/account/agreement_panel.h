// The boxes that a player ticks to accept the terms, with the buttons that show them.
#pragma once

#include <functional>

#include "platform/ui/controls.h"
#include "ui/framework/ui_script.h"

namespace velmora {

class AgreementPanel : public UIScript {
 public:
  // Calls `onChange` at once, then whenever a box is ticked or cleared.
  void Init(bool isJapaneseVersion, const std::function<void()>& onChange);
  bool IsAgreed() const;

 private:
  std::vector<Toggle> _required;
  Toggle _agreementToggle{this, "agreementToggle"};
  Toggle _unmarriedToggle{this, "unmarriedToggle"};
  std::vector<Toggle> _foreignAgreementToggleList = All<Toggle>(this, "foreignAgreementToggle");
  Button _termsButton{this, "termsButton"};
  Button _privacyPolicyButton{this, "privacyPolicyButton"};
};

}  // namespace velmora
