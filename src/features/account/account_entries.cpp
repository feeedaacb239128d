#include "features/account/account_entries.h"

#include "base/string_util.h"

namespace velmora {

void AccountEntries::Init(const Widget& nextGrayOut) {
  _nextGrayOut = nextGrayOut;
  _mailField.OnValue().Subscribe([this](const std::string&) { Check(); }).AddTo(bindings());
  _passwordField.OnValue().Subscribe([this](const std::string&) { Check(); }).AddTo(bindings());
  OnToggle(_showPasswordToggle, [this](bool isOn) { ShowPassword(isOn); });
}

void AccountEntries::Check() const {
  const bool isWellFormed = StringUtil::ValidateMailAddress(Mail()) && StringUtil::ValidatePassword(Password());
  _nextGrayOut.SetActive(!isWellFormed);
}

void AccountEntries::ShowPassword(bool isShow) const { _passwordField.Set("masked", !isShow); }

}  // namespace velmora
