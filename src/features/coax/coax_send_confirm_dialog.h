// Confirms a request to the partner, to give or to wear.
#pragma once

#include <string>
#include <vector>

#include "master/enums/pair.h"
#include "records/endpoints/gacha.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct AvatarEquipmentMB;

struct CoaxSendConfirmDialogRequest : GenericDialogParamBase {
  int64_t shareUserId = 0;
  std::string shareUserName;
  GachaBoxInfo gachaBox;
  std::vector<const AvatarEquipmentMB*> avatarEquimpentList;
  CoaxType type{};  // None leaves the choice to the player.
};

struct CoaxSendConfirmDialogResponse {
  CoaxType coaxType{};  // None when the dialog was closed.
};

namespace CoaxSendConfirmDialogFactory {
Observable<CoaxSendConfirmDialogResponse> Create(CoaxSendConfirmDialogRequest request);
}

}  // namespace velmora
