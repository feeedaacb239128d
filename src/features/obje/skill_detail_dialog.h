// Explains one skill of an obje.
#pragma once

#include <optional>

#include "master/tables/obje.h"
#include "records/user/garden.h"
#include "ui/framework/view_params.h"

namespace velmora {

struct SkillDetailDialogRequest : GenericDialogParamBase {
  ObjeSkillMI objeSkillMI;
  std::optional<UserObjeSkillInfo> userObjeSkill;
  int64_t level = 0;
};

struct SkillDetailDialogResponse {};

// Signed, and "0" (or "0%") for what rounds to nothing.
std::string SkillEffectValueText(const SkillSubsetMI& subset, int64_t level);

namespace SkillDetailDialogFactory {
Observable<SkillDetailDialogResponse> Create(SkillDetailDialogRequest request);
}

}  // namespace velmora
