// The rows of an obje's skills, and the effect lines of the skill detail dialog.
#pragma once

#include "master/tables/obje.h"
#include "ui/cells/scroll_item.h"

namespace velmora {

class SkillItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "skill_item";

  void SetNameAndDescription(const ObjeSkillMI& skill);
  void SetSkillLevel(int64_t level) { _skillLevelText.SetText(std::to_string(level)); }
  // At the level that the signed-in player's skill record has, or 1.
  void Init(const ObjeSkillMI& skill);

 private:
  Label _skillLevelText{this, "skillLevelText"};
  Label _levelText{this, "levelText"};
};

class SkillListItem : public ScrollItem {
 public:
  static constexpr auto kTemplate = "skill_list_item";
};

}  // namespace velmora
