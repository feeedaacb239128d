// The figures and skills of an obje.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "records/user/garden.h"
#include "records/user/item.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct ObjeStatusDialogRequest : GenericDialogParamBase {
  int64_t objeId = 0;  // Shown when there is no `userObje`.
  std::optional<UserObjeInfo> userObje;
  std::vector<UserObjeSkillInfo> userObjeSkillList;
  std::function<void(UserObjeInfo)> onClickGradeUpReward;  // If set, these hear of the obje after its reward dialog.
  std::function<void(UserObjeInfo)> onClickBuildUpReward;
};

struct ObjeStatusDialogResponse {};

namespace ObjeStatusDialogFactory {
Observable<ObjeStatusDialogResponse> Create(ObjeStatusDialogRequest request);
}

}  // namespace velmora
