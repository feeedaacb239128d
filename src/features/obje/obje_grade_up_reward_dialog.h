// The rewards for raising an obje's grade.
#pragma once

#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ObjeGradeUpRewardDialogRequest : GenericDialogParamBase {
  UserObjeInfo userObje;
  bool isShowReceiveButton = false;
};

struct ObjeGradeUpRewardDialogResponse {
  UserObjeInfo userObje;  // As the last receipt left it.
};

namespace ObjeGradeUpRewardDialogFactory {
Observable<ObjeGradeUpRewardDialogResponse> Create(ObjeGradeUpRewardDialogRequest request);
}

}  // namespace velmora
