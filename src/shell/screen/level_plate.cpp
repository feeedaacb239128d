/*
 * Fills the level text, the remaining experience and the progress bar from the current user data
 * and the level table, keeping no state between calls.
 */
#include "shell/screen/level_plate.h"

#include "master/master_record.h"
#include "master/tables/system.h"
#include "rules/item.h"
#include "server/context/application_context.h"
#include "server/context/locale/text.h"

namespace velmora {

void LevelPlate::Sync() {
  const UserDataInfo& data = ApplicationContext::UserData();
  const int level = data.userDetail.value().level;
  _userLevelText.SetText(Text("[LEVEL_NUM]", level));
  if (level < 1) return;

  const LevelUpTableMB* row = GetMasterOf<LevelUpTableMB>().Get(level);
  const int64_t remaining = row ? row->total - ItemUtil::GetPossessionNum(data, PropertyType::Exp) : -1;
  if (remaining < 0) {
    _nextUserLevelText.SetText("");
    _progressBar.Set("value", 1.0);
    return;
  }
  _nextUserLevelText.SetText(Text("[REMAINING_EXP]", remaining));
  // With num 100 and 30 remaining the bar shows 0.7. A num of 0 never reaches the division, as
  // remaining is at least 0 here.
  _progressBar.Set("value", row->num > remaining ? static_cast<double>(row->num - remaining) / row->num : 0.0);
}

}  // namespace velmora
