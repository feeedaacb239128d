// Asks for a new name, which costs orbs.
#pragma once

#include "ui/dialogs/common_dialog.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct UserNameChangeDialogRequest : GenericDialogParamBase {};

struct UserNameChangeDialogResponse : CommonDialogResponse {
  std::string name;
};

namespace UserNameChangeDialogFactory {
Observable<UserNameChangeDialogResponse> Create(UserNameChangeDialogRequest request);
}  // namespace UserNameChangeDialogFactory

}  // namespace velmora
