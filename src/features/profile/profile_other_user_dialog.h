// The profile of a user who was found in a ranking.
#pragma once

#include "records/user/user_data.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ProfileOtherUserDialogRequest : GenericDialogParamBase {
  UserDataInfo userDataProfile;
  bool isShowOfferButton = false;
};

struct ProfileOtherUserDialogResponse {};

namespace ProfileOtherUserDialogFactory {
Observable<ProfileOtherUserDialogResponse> Create(ProfileOtherUserDialogRequest request);
}

}  // namespace velmora
