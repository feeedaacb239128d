#include "features/account/user_name_change_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<UserNameChangeDialogResponse> UserNameChangeDialogFactory::Create(UserNameChangeDialogRequest) {
  return ViewNotBuiltYet("UserNameChangeDialogUIScript");
}

}  // namespace velmora
