#include "features/account/login_to_continue_dialog.h"

#include "ui/framework/factory.h"

namespace velmora {

Observable<LoginToContinueDialogResponse> LoginToContinueDialogFactory::Create(LoginToContinueDialogRequest) {
  return ViewNotBuiltYet("LoginToContinueDialogUIScript");
}

}  // namespace velmora
