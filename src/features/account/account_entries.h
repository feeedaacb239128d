// The mail address and password that an account is registered and taken over with: their fields, the rule that
// they are well-formed and the switch that shows the password.
#pragma once

#include "ui/framework/ui_script.h"

namespace velmora {

class AccountEntries : public UIScript {
 public:
  // Shows `nextGrayOut`, which blocks the way on, while the entries are not well-formed, and the password while
  // the toggle is on.
  void Init(const Widget& nextGrayOut);

  std::string Mail() const { return _mailField.GetText(); }
  std::string Password() const { return _passwordField.GetText(); }
  bool IsFilled() const { return !Mail().empty() && !Password().empty(); }

  void Dispose() { bindings().Clear(); }
  void Check() const;
  void ShowPassword(bool isShow) const;

 private:
  Widget _nextGrayOut;
  InputField _mailField{this, "mailField"};
  InputField _passwordField{this, "passwordField"};
  Toggle _showPasswordToggle{this, "showPasswordToggle"};
};

}  // namespace velmora
