/*
 * Fills a skill row with the name and description of its master row, both empty if there is none,
 * and with the level of a record found by skill id alone, whichever obje it belongs to.
 */
#include "features/obje/cells/skill_item.h"

#include "base/lists.h"
#include "master/master_record.h"
#include "server/context/application_context.h"

namespace velmora {

void SkillItem::SetNameAndDescription(const ObjeSkillMI& skill) {
  const SkillMB* row = GetMasterOf<SkillMB>().Get(skill.skillId);
  SetName(row ? row->name() : std::string());
  SetDescription(row ? row->description() : std::string());
}

void SkillItem::Init(const ObjeSkillMI& skill) {
  SetNameAndDescription(skill);
  const UserObjeSkillInfo* held =
      FindBy(ApplicationContext::UserData().userObjeSkillList, &UserObjeSkillInfo::skillId, skill.skillId);
  SetSkillLevel(held ? held->level : 1);
}

}  // namespace velmora
