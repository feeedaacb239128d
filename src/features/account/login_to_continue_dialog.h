// Takes over an account from another device.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct LoginToContinueDialogRequest : GenericDialogParamBase {};

struct LoginToContinueDialogResponse {
  bool isMigrated = false;
};

namespace LoginToContinueDialogFactory {
Observable<LoginToContinueDialogResponse> Create(LoginToContinueDialogRequest request);
}  // namespace LoginToContinueDialogFactory

}  // namespace velmora
