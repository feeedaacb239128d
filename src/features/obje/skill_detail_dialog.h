// Explains one skill of an obje.
#pragma once

#include <optional>

#include "master/tables/obje.h"
#include "server/records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct SkillDetailDialogRequest : GenericDialogParamBase {
  ObjeSkillMI objeSkillMI;
  std::optional<UserObjeSkillInfo> userObjeSkill;
  int64_t level = 0;
};

struct SkillDetailDialogResponse {};

namespace SkillDetailDialogFactory {
Observable<SkillDetailDialogResponse> Create(SkillDetailDialogRequest request);
}

}  // namespace velmora
