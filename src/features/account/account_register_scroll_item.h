// The row of the settings in which the player registers a mail address and a password, to take the account to
// another device later.
#pragma once

#include <functional>

#include "features/account/account_entries.h"

namespace velmora {

class AccountRegisterScrollItem : public UIScript {
 public:
  static constexpr auto kTemplate = "account_register_scroll_item";

  // `closeAction` runs once after a registration, when the settings dialog has closed.
  void SetItem(std::function<void()> closeAction);
  void Dispose();

 private:
  Observable<Unit> Register();

  std::function<void()> _closeAction;
  Child<AccountEntries> _entries{this, "entries"};
  Toggle _adMailToggle{this, "adMailToggle"};
  Widget _registerGrayOut{this, "registerGrayOut"};
  Button _registerButton{this, "registerButton"};
};

}  // namespace velmora
