// The full profile of a matching candidate.
#pragma once

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ProfileDetailDialogRequest : GenericDialogParamBase {
  UserDataInfo userDataProfile;
};

struct ProfileDetailDialogResponse {};

namespace ProfileDetailDialogFactory {
Observable<ProfileDetailDialogResponse> Create(ProfileDetailDialogRequest request);
}

}  // namespace velmora
