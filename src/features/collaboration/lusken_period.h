// How long a collaboration runs, as its dialogs name it: its own dates, or a span from the player's registration.
#pragma once

#include <string>

#include "master/tables/campaign.h"
#include "records/user/user_data.h"

namespace velmora::LuskenCollaborationUtil {

struct PeriodTexts {
  std::string name;
  std::string period;
};

PeriodTexts GetPeriodTexts(const LuskenCollaborationMB& collaboration, const UserDataInfo& data);
// Empty for a personal period whose end is not known yet.
std::string GetQuestExpirationText(const LuskenCollaborationMB& collaboration, DateTime storedExpireDate);

}  // namespace velmora::LuskenCollaborationUtil
