// A newcomer's name, gender and consent.
#pragma once

#include "master/enums/user.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct UserRegistrationDialogRequest : GenericDialogParamBase {
  bool isJapaneseVersion = false;
};

struct UserRegistrationDialogResponse {
  // Empty when the form was closed.
  std::string name;
  GenderType gender{};
};

namespace UserRegistrationDialogFactory {
Observable<UserRegistrationDialogResponse> Create(UserRegistrationDialogRequest request);
}  // namespace UserRegistrationDialogFactory

}  // namespace velmora
