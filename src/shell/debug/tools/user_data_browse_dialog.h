// Browses the signed-in user's data, record by record.
#pragma once

#include "ui/framework/view_params.h"

namespace velmora {

struct UserDataBrowseDialogRequest : GenericDialogParamBase {};

struct UserDataBrowseDialogResponse {};

namespace UserDataBrowseDialogFactory {
Observable<UserDataBrowseDialogResponse> Create(UserDataBrowseDialogRequest request);
}

}  // namespace velmora
