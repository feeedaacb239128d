// Asks for the birthday, and stays until it is an adult's.
#pragma once

#include "records/user/account.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct BirthdayDialogRequest : GenericDialogParamBase {
  UserOptionSettingsInfo userOptionSettings;
  bool isJapaneseVersion = false;
};

struct BirthdayDialogResponse {
  DateTime birthday;
  UserOptionSettingsInfo userOptionSettings;
};

namespace BirthdayDialogFactory {
Observable<BirthdayDialogResponse> Create(BirthdayDialogRequest request);
}  // namespace BirthdayDialogFactory

}  // namespace velmora
