// The rewards for building an obje up.
#pragma once

#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ObjeBuildUpRewardDialogRequest : GenericDialogParamBase {
  UserObjeInfo userObje;
  bool isShowReceiveButton = false;
};

struct ObjeBuildUpRewardDialogResponse {
  UserObjeInfo userObje;  // As the last receipt left it.
};

namespace ObjeBuildUpRewardDialogFactory {
Observable<ObjeBuildUpRewardDialogResponse> Create(ObjeBuildUpRewardDialogRequest request);
}

}  // namespace velmora
